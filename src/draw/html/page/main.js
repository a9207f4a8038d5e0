// The viewer: reads the data quorvel-html wrote into the page, and joins the
// state, the renderer, the panel, the inputs and the scripting interface.
import { KIND_CORNER, decodePage, framePositions, kindShown } from './decode.js';
import { bounds, cellVectors } from './cell.js';
import { cameraFrame, turnOfView } from './view.js';
import { pick, screenOf } from './picking.js';
import { modesOf, playRange, stepFrom } from './frames.js';
import { crossSticks, repeatMasks, repeatTotal, repeatedBalls, repeatedBounds, repeatedSticks } from './repeat.js';
import { amplitudeOf, arrowEnds, modeMotion, swungPositions } from './vibration.js';
import { colourOf, styleOf } from './styles.js';
import { frameEnergies } from './energy.js';
import { changer, initialState, refreshAll } from './state.js';
import { createRenderer } from './renderer.js';
import { createPanel } from './panel.js';
import { createNotebook } from './notebook.js';
import { recordMovie } from './movie.js';
import { listen } from './input.js';
import { scriptingInterface } from './scripting.js';

performance.mark('quorvel-script-start');
const page = decodePage(JSON.parse(document.getElementById('quorvel-data').textContent));
performance.mark('quorvel-data-read');

const geometry = bounds(page);
let cameras = cameraFrame(geometry.reach, page.width, page.height);
const stage = document.getElementById('stage');
let drawer = null;
try {
  drawer = createRenderer(page, geometry, cameras, stage);
} catch (error) {
  stage.textContent = 'This browser cannot draw the scene: WebGL is not available.';
  window.quorvel = { ready: Promise.reject(error) };
}
if (drawer) start(drawer);

// The cell the repeats follow: the converter's where the page carries it,
// else the one the box shows; and whether the structure is a slab (its box
// cut down from the cell along c), which repeats along a and b only.
function repeatCell() {
  const boxCell = cellVectors(page);
  const given = page.cell;
  if (!given) return { cell: boxCell, slab: false };
  const cell = [given.slice(0, 3), given.slice(3, 6), given.slice(6, 9)];
  const slab = boxCell !== null && Math.hypot(...boxCell[2]) < 0.99 * Math.hypot(...cell[2]);
  return { cell, slab };
}

function start(renderer) {
  const modes = modesOf(page.movie.headers);
  // The converter's frequencies, where the page carries them, in the modes' order in the file.
  const frequencies = page.movie.modeFrequencies;
  if (Array.isArray(frequencies) && frequencies.length === modes.size) {
    [...modes.values()].forEach((mode, k) => { mode.frequency = frequencies[k]; });
  }
  const context = { frames: page.movie.frames, modes, startTurn: turnOfView(page.view) };
  const state = initialState({ turn: context.startTurn });
  const positions = new Float32Array(page.positions);
  const isShown = (atom) => kindShown(page.atomKind[atom], state);
  const { cell, slab } = repeatCell();
  const energies = frameEnergies(page.movie);

  // What repeats need, found when first asked for, from the scene's
  // positions: the sticks between repeats, and the atoms' repeat masks for
  // the atoms shown (a face copy is hidden only where its twin shows).
  let acrossRepeats = null;
  const masksOfShown = new Map();
  const repeated = () => cell !== null && repeatTotal(state.repeat) > 1;
  function repeatParts() {
    acrossRepeats ??= crossSticks(page, page.positions, cell, 16 * page.drawnAtoms.length + 1024);
    const key = `${state.images} ${state.surface}`;
    if (!masksOfShown.has(key)) masksOfShown.set(key, repeatMasks(page, page.positions, cell, isShown));
    return { masks: masksOfShown.get(key), cross: acrossRepeats };
  }
  const noCross = { pairs: new Uint32Array(0), codes: new Uint8Array(0) };

  // The motion of each mode, recovered from its frames when first played.
  const motions = new Map();
  function motionOf(mode) {
    if (!motions.has(mode)) {
      const frames = modes.get(mode).frames.map((k) => framePositions(page, k, new Float32Array(page.positions.length)));
      const amplitudes = modes.get(mode).frames.map((k) => amplitudeOf(page.movie.headers[k - 1]));
      motions.set(mode, modeMotion(frames, amplitudes));
    }
    return motions.get(mode);
  }
  const swinging = () => state.mode !== null && modes.has(state.mode) && state.smooth && state.phase !== null;

  // Each species' thickest stick, the joints of the sticks style.
  const stickRadius = new Float32Array(page.species.length);
  for (const rule of page.rules) {
    for (const s of rule.species) stickRadius[s] = Math.max(stickRadius[s], rule.radius);
  }
  const style = () => styleOf(state.style, page.unit);
  const ballRadius = (atom) => style().ballRadius(page.speciesOf(atom), stickRadius[page.atomSpecies[atom]]);
  const colourOfAtom = (atom) => colourOf(state.colours[page.speciesOf(atom).name]) ?? page.speciesOf(atom).colour;

  // Drawing: a change requests one picture at the next animation frame,
  // which is skipped when a script has drawn the same state meanwhile.
  let stale = false;
  let drawPending = false;
  function drawNow(finish) {
    stale = false;
    renderer.draw(state, finish);
  }
  function requestDraw() {
    stale = true;
    if (drawPending) return;
    drawPending = true;
    requestAnimationFrame(() => {
      drawPending = false;
      if (stale) drawNow(false);
    });
  }

  // The refreshers of the picture's parts; the panel adds its own below.
  const stickSetOf = (k) => (k === 0 ? 0 : page.movie.stickSet[k - 1]);
  const refresh = {
    positions() {
      if (swinging()) {
        const motion = motionOf(state.mode);
        swungPositions(motion, state.amplitude * motion.largest * Math.sin(state.phase), positions);
      } else {
        framePositions(page, state.frame, positions);
      }
      renderer.setPositions(positions);
    },
    repeat() {
      const counts = cell ? state.repeat : [1, 1, 1];
      const masks = repeated() ? repeatParts().masks : null;
      const extent = repeatedBounds(geometry, cell, counts);
      cameras = cameraFrame(extent.reach, page.width, page.height);
      renderer.setRepeat(cell, counts, masks, extent, cameras);
    },
    balls: () => renderer.setBalls((atom) => (isShown(atom) ? ballRadius(atom) : 0), colourOfAtom),
    sticks() {
      const set = stickSetOf(state.frame);
      const cross = repeated() ? repeatParts().cross : noCross;
      const { sticks, lines } = style();
      renderer.setLines(lines);
      renderer.setSticks(2 * set + (repeated() ? 1 : 0), page.stickSets[set], cross, isShown, sticks ? 1 : 0,
        `${state.cell} ${state.images} ${state.surface} ${sticks}`);
    },
    box: () => renderer.setBox(state.cell),
    arrows() {
      if (!state.arrows || state.mode === null || !modes.has(state.mode)) {
        renderer.setArrows(null);
        return;
      }
      const motion = motionOf(state.mode);
      const atoms = page.drawnAtoms.filter((i) => page.atomKind[i] !== KIND_CORNER && isShown(i));
      renderer.setArrows(arrowEnds(atoms, positions, motion.vector, state.arrowScale * state.amplitude * motion.largest));
    },
  };
  const change = changer(state, refresh, requestDraw);

  // Playing: one frame on each tick that `speed` allows, drawn at once.
  let ticking = false;
  let lastStep = 0;
  function tick(now) {
    if (!state.playing) {
      ticking = false;
      return;
    }
    if (state.mode !== null && modes.has(state.mode) && state.smooth) {
      // One swing takes as long as the mode's frames at `speed` frames a second.
      const period = modes.get(state.mode).frames.length / state.speed * 1000;
      const step = lastStep > 0 ? now - lastStep : 0;
      lastStep = now;
      change({ phase: ((state.phase ?? 0) + 2 * Math.PI * step / period) % (2 * Math.PI) });
      if (stale) drawNow(false);
    } else if (now - lastStep >= 1000 / state.speed) {
      lastStep = now;
      const next = stepFrom(playRange(context.frames, context.modes, state.mode), state.frame, 1, state.loop);
      change(next === null ? { playing: false } : { frame: next });
      if (stale) drawNow(false);
    }
    requestAnimationFrame(tick);
  }
  function playing(on) {
    if (!on || ticking) return;
    ticking = true;
    lastStep = 0;
    requestAnimationFrame(tick);
  }

  const canvasSize = () => ({ width: page.width, height: page.height, orthographic: !state.perspective });
  const shownAtoms = () => page.drawnAtoms.filter(isShown);
  const pickRadius = (i) => ballRadius(i) || stickRadius[page.atomSpecies[i]] || page.speciesOf(i).radius;
  // What the panel, the inputs and the scripting interface share.
  const viewer = {
    page, state, change, context, positions, drawNow, playing, shownAtoms, energies, slab,
    get cameras() { return cameras; },
    cell: cellVectors(page),
    repeatCell: cell,
    // The balls and sticks drawn, in every repeat.
    ballCount() {
      if (state.style === 'wireframe') return 0;
      return repeated() ? repeatedBalls(shownAtoms(), repeatParts().masks, state.repeat) : shownAtoms().length;
    },
    stickCount() {
      if (!style().sticks) return 0;
      const pairs = page.stickSets[stickSetOf(state.frame)];
      const counts = repeated() ? state.repeat : [1, 1, 1];
      const parts = repeated() ? repeatParts() : { masks: new Uint8Array(page.atomCount), cross: noCross };
      return repeatedSticks(pairs, parts.cross, parts.masks, counts, isShown);
    },
    // The motion of the mode playing, or null.
    motion: () => (state.mode !== null && modes.has(state.mode) ? motionOf(state.mode) : null),
    pixels: () => renderer.pixels(state),
    canvas: renderer.canvas,
    screenOf(i) {
      const { view, projection } = renderer.matrices(state);
      return screenOf(positions, i, view, projection, canvasSize());
    },
    pick(x, y) {
      const { view, projection } = renderer.matrices(state);
      return pick(x, y, shownAtoms(), pickRadius, positions, view, projection, canvasSize());
    },
    snapshot: (scale) => renderer.snapshot(state, scale),
    savePicture(scale) {
      const link = document.createElement('a');
      link.href = renderer.snapshot(state, scale);
      link.download = 'quorvel.png';
      link.click();
    },
  };
  viewer.record = (options) => recordMovie(viewer, options);
  Object.assign(refresh, createPanel(viewer), createNotebook(viewer));
  listen(viewer, stage);

  let resolveReady;
  const ready = new Promise((resolve) => { resolveReady = resolve; });
  window.quorvel = scriptingInterface(viewer, ready);

  refreshAll(state, refresh);
  performance.mark('quorvel-scene-built');
  requestAnimationFrame(() => {
    drawNow(true);
    performance.mark('quorvel-first-picture');
    resolveReady();
  });
}
