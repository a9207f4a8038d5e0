// The panel over the picture: a header with the title and buttons that
// fold it and fill the screen, and sections that fold one by one. Its
// controls ask for changes of the state (state.js), and its refreshers show
// the state. `viewer` has the decoded page, the state, change, the cell,
// the modes and the context of the actions (actions.js).
import { KIND_IMAGE, KIND_SURFACE, hasKind } from './decode.js';
import { frameHeaderText, modeChoices, playRange } from './frames.js';
import { describe, picksText } from './picking.js';
import { UNITS, UNKNOWN_UNIT, measurementsText } from './measure.js';
import { ACTIONS } from './actions.js';
import { directionOf, turnToward } from './view.js';
import { classColours, surfaceText } from './surface.js';
import { cssColour } from './theme.js';

const $ = (id) => document.getElementById(id);
const NARROW = 600;  // pixels: a window narrower than this opens with the panel folded

// The check boxes of the panel and the state fields they switch.
const TOGGLES = [
  { id: 'show-cell', field: 'cell' },
  { id: 'show-images', field: 'images' },
  { id: 'show-surface', field: 'surface' },
  { id: 'perspective', field: 'perspective' },
  { id: 'loop', field: 'loop' },
  { id: 'labels', field: 'labels' },
  { id: 'transparent', field: 'transparent' },
];

export function createPanel(viewer) {
  const { page, state, change, context } = viewer;
  const { movie } = page;
  const frameSlider = $('frame');
  const frameNumber = $('frame-number');
  const frameHeader = $('frame-header');
  const playButton = $('play');
  const speed = $('speed');
  const modeList = $('modes');
  const hoverText = $('hover');
  const picksLines = $('picks');
  const measuresLines = $('measures');
  const nameOf = (i) => page.speciesOf(i).name;
  const panel = $('panel');
  const fold = $('fold');

  const setFolded = (folded) => {
    panel.classList.toggle('folded', folded);
    fold.setAttribute('aria-expanded', String(!folded));
  };
  setFolded(window.innerWidth < NARROW);
  fold.addEventListener('click', () => setFolded(!panel.classList.contains('folded')));
  const fullscreen = $('fullscreen');
  fullscreen.hidden = !document.fullscreenEnabled;
  fullscreen.addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen();
  });
  $('theme').addEventListener('change', (event) => change({ theme: event.target.value }));
  $('unit-note').textContent = UNITS[page.unit] ? `lengths in ${UNITS[page.unit].symbol}` : `lengths ${UNKNOWN_UNIT}`;
  const listText = () => measurementsText(state.measures, nameOf, page.unit);
  // Copies the list; where the browser gives no clipboard, selects it to copy by hand.
  const copy = $('copy-measures');
  copy.addEventListener('click', () => {
    const said = () => {
      copy.textContent = 'Copied';
      setTimeout(() => { copy.textContent = 'Copy'; }, 1500);
    };
    const select = () => window.getSelection().selectAllChildren(measuresLines);
    if (navigator.clipboard) navigator.clipboard.writeText(listText()).then(said, select);
    else select();
  });
  $('clear-measures').addEventListener('click', () => change(ACTIONS.clearMeasures(state, context)));

  $('title').textContent = page.title;
  document.title = page.title;
  if (!viewer.cellFrame?.vectors) document.querySelectorAll('.cell').forEach((e) => { e.hidden = true; });
  $('images-toggle').hidden = !hasKind(page, KIND_IMAGE);
  $('surface-toggle').hidden = !hasKind(page, KIND_SURFACE);
  $('show-section').hidden = !viewer.cellFrame?.vectors && !hasKind(page, KIND_IMAGE) && !hasKind(page, KIND_SURFACE);
  // The surface points' colour scale, from the classes' own colours.
  const classes = classColours(page.species);
  if (hasKind(page, KIND_SURFACE) && classes.length > 1) {
    $('surface-colours').style.background = `linear-gradient(to right, ${classes.map((c) => cssColour(c.colour)).join(', ')})`;
    $('surface-low').textContent = `class ${classes[0].k}: negative`;
    $('surface-high').textContent = `class ${classes[classes.length - 1].k}: positive charge density`;
    $('surface-scale').hidden = false;
  }

  for (const { id, field } of TOGGLES) {
    $(id).addEventListener('change', (event) => change({ [field]: event.target.checked }));
  }
  $('reset').addEventListener('click', () => change(ACTIONS.reset(state, context)));
  document.querySelectorAll('[data-view]').forEach((button) => button.addEventListener('click', () => {
    const direction = directionOf(button.dataset.view, viewer.cellFrame?.vectors);
    if (direction) change({ turn: turnToward(direction) ?? undefined });
  }));
  $('png1').addEventListener('click', () => viewer.savePicture(1));
  $('png2').addEventListener('click', () => viewer.savePicture(2));

  if (movie.frames > 0) {
    $('movie').hidden = false;
    frameSlider.max = String(movie.frames);
    frameSlider.addEventListener('input', () => change({ frame: Number(frameSlider.value), phase: null }));
    playButton.addEventListener('click', () => change(ACTIONS.playOrPause(state, context)));
    speed.addEventListener('change', () => change({ speed: Number(speed.value) }));
    if (context.modes.size > 0) {
      modeList.add(new Option('all frames', ''));
      for (const [number, text] of modeChoices(context.modes)) modeList.add(new Option(text, number));
      modeList.addEventListener('change', () => {
        const mode = modeList.value === '' ? null : modeList.value;
        change({ mode, frame: playRange(movie.frames, context.modes, mode)[0], phase: null });
      });
      $('modes-row').hidden = false;
    }
  }

  // The refreshers of the panel's parts (state.js's PARTS).
  return {
    frameText() {
      const k = state.frame;
      frameSlider.value = String(k);
      frameNumber.textContent = k === 0 ? 'scene' : `${k} / ${movie.frames}`;
      frameHeader.textContent = k === 0 ? '' : frameHeaderText(movie, k - 1);
    },
    picksText() {
      picksLines.textContent = picksText(state.picks, nameOf, viewer.positions, page.unit);
    },
    measures() {
      measuresLines.textContent = listText();
    },
    hoverText() {
      const i = state.hover;
      if (i < 0) hoverText.textContent = '';
      else if (page.atomKind[i] === KIND_SURFACE) hoverText.textContent = surfaceText(i, nameOf(i), page.surfaceForm);
      else hoverText.textContent = describe(i, nameOf(i), viewer.positions);
    },
    movie() {
      playButton.textContent = state.playing ? 'Pause' : 'Play';
      speed.value = String(state.speed);
      modeList.value = state.mode ?? '';
      viewer.playing(state.playing);
    },
    toggles() {
      for (const { id, field } of TOGGLES) $(id).checked = state[field];
      $('theme').value = state.theme;
    },
  };
}
