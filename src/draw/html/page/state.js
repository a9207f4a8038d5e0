// The viewer's state: every value that the user or a script can change, in
// one object, and the one function that changes it. Each field is a row of
// FIELDS: its value at the start and the parts of the page that show it.
// A change sets the fields, refreshes each part that shows a changed field
// once, in the order of PARTS, and requests one drawing when a drawn part
// changed. A new feature adds its fields here and its part's refresher.

// The parts of the page, in the order they are refreshed (a part may read
// what an earlier one has set: the picks' text reads the frame's positions).
export const PARTS = [
  'positions',  // the atoms' positions in the frame shown, or in a mode's swing
  'repeat',     // the repeats of the cell and the extent they give the scene
  'balls',      // which balls are shown, their size and colour
  'sticks',     // the frame's sticks, those between repeats, and which are shown
  'box',        // the cell box's lines
  'arrows',     // the arrows along a vibration mode's displacement
  'camera',     // the turn, shift, zoom and kind of camera
  'frameText',  // the frame slider, number and header
  'theme',      // the colours of the page and the picture
  'picksText',  // the picked atoms and their measurement
  'measures',   // the list of measurements
  'hoverText',  // the atom under the pointer
  'movie',      // the play button, speed, loop and mode list
  'toggles',    // the check boxes of the panel
  'notebook',   // the panel's repeat, style, colour, vibration and movie controls
  'energyPlot', // the energy plot's mark of the frame shown
  'overlay',    // what is drawn over the balls: picks, measurements, labels
  'address',    // the page's URL fragment, which keeps the view
];
// The parts that the picture shows: a change of one of them is drawn.
export const DRAWN = new Set(['positions', 'repeat', 'balls', 'sticks', 'box', 'arrows', 'camera', 'theme', 'overlay']);

// The themes the user can choose: auto follows the system's light or dark scheme.
export const THEME_CHOICES = ['auto', 'dark', 'light'];

// A field with `kept` is kept in the page's URL fragment, written and read
// as fragment.js's reader of that name says; a change of one refreshes the
// address part too.

export const FIELDS = {
  frame: { initial: () => 0, kept: 'frame', parts: ['positions', 'sticks', 'arrows', 'frameText', 'picksText', 'hoverText',
    'energyPlot', 'overlay'] },  // 0: the scene
  mode: { initial: () => null, kept: 'mode', parts: ['positions', 'arrows', 'movie', 'notebook', 'overlay'] },  // the
  // mode that plays (its number as text); null: all frames
  playing: { initial: () => false, parts: ['movie'] },
  loop: { initial: () => true, kept: 'flag', parts: ['toggles'] },
  speed: { initial: () => 10, kept: 'speed', parts: ['movie'] },  // frames a second
  cell: { initial: () => true, kept: 'flag', parts: ['balls', 'sticks', 'box', 'toggles', 'overlay'] },  // the cell's corners and box
  images: { initial: () => true, kept: 'flag', parts: ['repeat', 'balls', 'sticks', 'toggles', 'overlay'] },  // image atoms
  surface: { initial: () => true, kept: 'flag', parts: ['repeat', 'balls', 'sticks', 'toggles', 'overlay'] },  // surface points
  perspective: { initial: () => false, kept: 'flag', parts: ['camera', 'toggles', 'overlay'] },
  zoom: { initial: () => 1, kept: 'zoom', parts: ['camera', 'overlay'] },
  turn: { initial: (start) => start.turn, kept: 'turn', parts: ['camera', 'overlay'] },  // quaternion, see view.js
  shift: { initial: () => [0, 0], kept: 'shift', parts: ['camera', 'overlay'] },  // the scene's move across the screen
  labels: { initial: () => false, kept: 'flag', parts: ['toggles', 'overlay'] },  // element and number on the atoms
  theme: { initial: () => 'auto', kept: 'theme', parts: ['theme', 'toggles', 'overlay'] },  // one of THEME_CHOICES
  transparent: { initial: () => false, kept: 'flag', parts: ['toggles'] },  // PNG pictures without background
  picks: { initial: () => [], parts: ['picksText', 'overlay'] },  // up to four atoms
  measures: { initial: () => [], parts: ['measures', 'overlay'] },  // measure.js's measurements, with their frame
  hover: { initial: () => -1, parts: ['hoverText'] },  // the atom under the pointer, or -1
  repeat: { initial: () => [1, 1, 1], kept: 'repeat', parts: ['repeat', 'balls', 'sticks', 'camera', 'notebook',
    'overlay'] },  // along a, b, c
  style: { initial: () => 'ball-and-stick', kept: 'style', parts: ['balls', 'sticks', 'notebook', 'overlay'] },  // STYLES
  colours: { initial: () => ({}), kept: 'colours', parts: ['balls', 'notebook'] },  // species name -> "#rrggbb"
  // A mode played smoothly swings each atom by its displacement times
  // `amplitude` (1: as far as the file's frames) times sin(phase); a null
  // phase shows the frame instead.
  smooth: { initial: () => true, kept: 'flag', parts: ['positions', 'arrows', 'notebook', 'overlay'] },
  amplitude: { initial: () => 1, kept: 'amplitude', parts: ['positions', 'arrows', 'notebook', 'overlay'] },
  phase: { initial: () => null, parts: ['positions', 'arrows', 'picksText', 'hoverText', 'overlay'] },
  arrows: { initial: () => false, kept: 'flag', parts: ['arrows', 'notebook'] },  // arrows along the mode's displacement
  arrowScale: { initial: () => 2, kept: 'arrowScale', parts: ['arrows', 'notebook'] },  // their length per displacement
  recordFps: { initial: () => 10, kept: 'recordFps', parts: ['notebook'] },  // the movie's frames a second
  recordLoops: { initial: () => 0, kept: 'recordLoops', parts: ['notebook'] },  // its plays (animated PNG); 0: for ever
};

// The state at the start; `start` gives what the page's data sets (the turn).
export function initialState(start) {
  const state = {};
  for (const [name, field] of Object.entries(FIELDS)) state[name] = field.initial(start);
  return state;
}

const same = (a, b) => a === b ||
  (Array.isArray(a) && Array.isArray(b) && a.length === b.length && a.every((x, k) => Object.is(x, b[k])));

// The change function over `state`: change(patch) sets the fields the patch
// names (undefined: unchanged), calls refresh[part](state) for each part
// that shows a changed field, and then requestDraw(parts) once with the
// drawn ones among them, if any. Returns the set of fields that changed. A name that is no field
// is a fault of the caller's and throws.
export function changer(state, refresh, requestDraw) {
  return function change(patch) {
    const changed = new Set();
    const dirty = new Set();
    for (const [name, value] of Object.entries(patch)) {
      if (!Object.hasOwn(FIELDS, name)) throw new Error(`no state field "${name}"`);
      if (value === undefined || same(state[name], value)) continue;
      state[name] = value;
      changed.add(name);
      for (const part of FIELDS[name].parts) dirty.add(part);
      if (FIELDS[name].kept) dirty.add('address');
    }
    for (const part of PARTS) if (dirty.has(part) && refresh[part]) refresh[part](state);
    const drawn = [...dirty].filter((part) => DRAWN.has(part));
    if (drawn.length > 0) requestDraw(new Set(drawn));
    return changed;
  };
}

// Shows the whole state: every part's refresher once, as at the start.
export function refreshAll(state, refresh) {
  for (const part of PARTS) if (refresh[part]) refresh[part](state);
}
