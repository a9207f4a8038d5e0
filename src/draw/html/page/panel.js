// The panel beside the picture: its controls ask for changes of the state
// (state.js), and its refreshers show the state. `viewer` has the decoded
// page, the state, change, the cell, the modes and the context of the
// actions (actions.js).
import { KIND_IMAGE, KIND_SURFACE, hasKind } from './decode.js';
import { frameHeaderText, modeChoices, playRange } from './frames.js';
import { describe, picksText } from './picking.js';
import { ACTIONS } from './actions.js';
import { directionOf, turnToward } from './view.js';

const $ = (id) => document.getElementById(id);

// The check boxes of the panel and the state fields they switch.
const TOGGLES = [
  { id: 'show-cell', field: 'cell' },
  { id: 'show-images', field: 'images' },
  { id: 'show-surface', field: 'surface' },
  { id: 'perspective', field: 'perspective' },
  { id: 'loop', field: 'loop' },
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
  const nameOf = (i) => page.speciesOf(i).name;

  $('title').textContent = page.title;
  document.title = page.title;
  if (!viewer.cell) document.querySelectorAll('.cell').forEach((e) => { e.hidden = true; });
  $('images-toggle').hidden = !hasKind(page, KIND_IMAGE);
  $('surface-toggle').hidden = !hasKind(page, KIND_SURFACE);

  for (const { id, field } of TOGGLES) {
    $(id).addEventListener('change', (event) => change({ [field]: event.target.checked }));
  }
  $('reset').addEventListener('click', () => change(ACTIONS.reset(state, context)));
  document.querySelectorAll('[data-view]').forEach((button) => button.addEventListener('click', () => {
    const direction = directionOf(button.dataset.view, viewer.cell);
    if (direction) change({ turn: turnToward(direction) ?? undefined });
  }));
  $('png1').addEventListener('click', () => viewer.savePicture(1));
  $('png2').addEventListener('click', () => viewer.savePicture(2));

  if (movie.frames > 0) {
    $('movie').hidden = false;
    frameSlider.max = String(movie.frames);
    frameSlider.addEventListener('input', () => change({ frame: Number(frameSlider.value) }));
    playButton.addEventListener('click', () => change(ACTIONS.playOrPause(state, context)));
    speed.addEventListener('change', () => change({ speed: Number(speed.value) }));
    if (context.modes.size > 0) {
      modeList.add(new Option('all frames', ''));
      for (const [number, text] of modeChoices(context.modes)) modeList.add(new Option(text, number));
      modeList.addEventListener('change', () => {
        const mode = modeList.value === '' ? null : modeList.value;
        change({ mode, frame: playRange(movie.frames, context.modes, mode)[0] });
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
    hoverText() {
      hoverText.textContent = state.hover >= 0 ? describe(state.hover, nameOf(state.hover), viewer.positions) : '';
    },
    movie() {
      playButton.textContent = state.playing ? 'Pause' : 'Play';
      speed.value = String(state.speed);
      modeList.value = state.mode ?? '';
      viewer.playing(state.playing);
    },
    toggles() {
      for (const { id, field } of TOGGLES) $(id).checked = state[field];
    },
  };
}
