// What the mouse, touch and keys do: each row of the tables names an input
// and an action, and each action is a function from the state, the viewer's
// context and the input's detail to the change it asks for (state.js). A new
// key or gesture is one row; a new action is one entry of ACTIONS.
import { ZOOM_MAX, ZOOM_MIN, clampZoom, turned } from './view.js';
import { nextPicks } from './picking.js';
import { measurement } from './measure.js';
import { playRange, stepFrom } from './frames.js';

const KEY_TURN = 5 * Math.PI / 180;  // radians per arrow key
const DRAG_TURN = 0.01;              // radians per pixel dragged
const KEY_ZOOM = 1.2;
const WHEEL_ZOOM = 0.0015;           // per unit of the wheel's deltaY
const MEASURES_KEPT = 100;           // the list keeps the latest measurements

// The picks after a click on `atom`, and with two to four picks their
// measurement added to the list. `context.positions` are the frame's.
function picked(state, context, atom) {
  const picks = nextPicks(state.picks, atom);
  if (picks.length < 2) return { picks };
  const taken = { ...measurement(picks, context.positions), frame: state.frame };
  return { picks, measures: [...state.measures, taken].slice(-MEASURES_KEPT) };
}

// A step of the frames, which stops the play. `context` has { frames, modes }.
function stepped(state, context, by) {
  const range = playRange(context.frames, context.modes, state.mode);
  const frame = stepFrom(range, state.frame, by, state.loop);
  return { playing: false, frame: frame ?? undefined, phase: null };
}

export const ACTIONS = {
  turnLeft: (state) => ({ turn: turned(state.turn, 0, -KEY_TURN) }),
  turnRight: (state) => ({ turn: turned(state.turn, 0, KEY_TURN) }),
  turnUp: (state) => ({ turn: turned(state.turn, -KEY_TURN, 0) }),
  turnDown: (state) => ({ turn: turned(state.turn, KEY_TURN, 0) }),
  zoomIn: (state) => ({ zoom: Math.min(state.zoom * KEY_ZOOM, ZOOM_MAX) }),
  zoomOut: (state) => ({ zoom: Math.max(state.zoom / KEY_ZOOM, ZOOM_MIN) }),
  playOrPause: (state, context) => (context.frames > 0 ? { playing: !state.playing } : {}),
  stepBack: (state, context) => stepped(state, context, -1),
  stepOn: (state, context) => stepped(state, context, 1),
  reset: (state, context) => ({ turn: context.startTurn, shift: [0, 0], zoom: 1 }),
  toggleLabels: (state) => ({ labels: !state.labels }),
  clearMeasures: () => ({ picks: [], measures: [] }),
  // Gestures: `detail` has the pointer's move { dx, dy } in pixels, and
  // the scene length per pixel (worldPerPixel) or the pinch's spread ratio.
  drag: (state, context, { dx, dy }) => ({ turn: turned(state.turn, dy * DRAG_TURN, dx * DRAG_TURN) }),
  move: (state, context, { dx, dy, perPixel }) => ({ shift: [state.shift[0] + dx * perPixel,
    state.shift[1] - dy * perPixel] }),
  pinch: (state, context, { ratio }) => ({ zoom: clampZoom(state.zoom * ratio) }),
  wheel: (state, context, { deltaY }) => ({ zoom: clampZoom(state.zoom * Math.exp(-deltaY * WHEEL_ZOOM)) }),
  // A click that did not drag: `atom` is the ball under it, or -1.
  click: (state, context, { atom }) => picked(state, context, atom),
  hover: (state, context, { atom }) => ({ hover: atom }),
};

// Keys, by KeyboardEvent.key; Ctrl, Alt or Meta with a key is left to the browser.
export const KEYS = [
  { keys: ['ArrowLeft'], action: 'turnLeft' },
  { keys: ['ArrowRight'], action: 'turnRight' },
  { keys: ['ArrowUp'], action: 'turnUp' },
  { keys: ['ArrowDown'], action: 'turnDown' },
  { keys: ['+', '='], action: 'zoomIn' },
  { keys: ['-', '_'], action: 'zoomOut' },
  { keys: [' '], action: 'playOrPause' },
  { keys: ['['], action: 'stepBack' },
  { keys: [']'], action: 'stepOn' },
  { keys: ['r', 'R'], action: 'reset' },
  { keys: ['l', 'L'], action: 'toggleLabels' },
  { keys: ['Escape'], action: 'clearMeasures' },
];

// What a moving pointer does, the first row that fits: `pointer` has the
// number of pointers down and the button and Shift of the pointer's press.
export const POINTER_MOVES = [
  { when: (pointer) => pointer.count === 2, action: 'pinch' },
  { when: (pointer) => pointer.button === 2 || pointer.shiftKey, action: 'move' },
  { when: () => true, action: 'drag' },
];

// The action of a key, or null.
export function keyAction(key, modifiers = {}) {
  if (modifiers.ctrlKey || modifiers.metaKey || modifiers.altKey) return null;
  const row = KEYS.find((k) => k.keys.includes(key));
  return row ? row.action : null;
}

export const pointerAction = (pointer) => POINTER_MOVES.find((row) => row.when(pointer)).action;
