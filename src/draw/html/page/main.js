// The viewer: reads the data quorvel-html wrote into the page, and joins the
// state, the renderer, the overlay, the panel, the inputs and the scripting
// interface; keeps the picture the size of the window and the view in the
// page's URL fragment.
import { KIND_CORNER, decodePage, framePositions, kindShown } from './decode.js';
import { bounds, cellFrame } from './cell.js';
import { cameraFrame, turnOfView } from './view.js';
import { pick, screenOf } from './picking.js';
import { modesOf, playRange, stepFrom } from './frames.js';
import { crossSticks, repeatMasks, repeatTotal, repeatedBalls, repeatedBounds, repeatedSticks } from './repeat.js';
import { amplitudeOf, arrowEnds, modeChosen, modeMotion, swingsSmoothly, swungPositions } from './vibration.js';
import { colourOf, styleOf } from './styles.js';
import { frameEnergies } from './energy.js';
import { changer, initialState, refreshAll } from './state.js';
import { changeOf, fragmentOf } from './fragment.js';
import { THEMES, themeShown } from './theme.js';
import { createRenderer } from './renderer.js';
import { overlayShows, paintOverlay } from './overlay.js';
import { createPanel } from './panel.js';
import { createNotebook } from './notebook.js';
import { recordMovie } from './movie.js';
import { listen } from './input.js';
import { scriptingInterface } from './scripting.js';
import { pictureName } from './names.js';

const ADDRESS_DELAY = 250;  // ms after the last change before the URL fragment is written

performance.mark('quorvel-script-start');
const page = decodePage(JSON.parse(document.getElementById('quorvel-data').textContent));
performance.mark('quorvel-data-read');

const geometry = bounds(page);
const boxFrame = cellFrame(page);  // the cell box's corner and vectors, null for a molecule
const stage = document.getElementById('stage');
// The picture's size on the page: the window's, or the size of the saved
// pictures where the page has no layout (as in some test runners).
const stageSize = () => ({ width: stage.clientWidth || page.width, height: stage.clientHeight || page.height });
let cameras = cameraFrame(geometry.reach, stageSize().width, stageSize().height);
const prefersDark = window.matchMedia('(prefers-color-scheme: dark)');
const context = { frames: page.movie.frames, modes: modesOf(page.movie.headers), startTurn: turnOfView(page.view),
  positions: new Float32Array(page.positions) };
// The converter's frequencies, where the page carries them, in the modes' order in the file.
const frequencies = page.movie.modeFrequencies;
if (Array.isArray(frequencies) && frequencies.length === context.modes.size) {
  [...context.modes.values()].forEach((mode, k) => { mode.frequency = frequencies[k]; });
}
const initial = initialState({ turn: context.startTurn });
const state = { ...initial, ...changeOf(window.location.hash, context) };
const themeOf = () => THEMES[themeShown(state.theme, prefersDark.matches)];
let drawer = null;
try {
  drawer = createRenderer(page, geometry, cameras, stage, themeOf());
} catch (error) {
  stage.textContent = 'This browser cannot draw the scene: WebGL is not available.';
  window.quorvel = { ready: Promise.reject(error) };
}
if (drawer) start(drawer);

// The cell the repeats follow: the converter's where the page carries it,
// else the one the box shows; and whether the structure is a slab (its box
// cut down from the cell along c), which repeats along a and b only.
function repeatCell() {
  const boxCell = boxFrame?.vectors ?? null;
  const given = page.cell;
  if (!given) return { cell: boxCell, slab: false };
  const cell = [given.slice(0, 3), given.slice(3, 6), given.slice(6, 9)];
  const slab = boxCell !== null && Math.hypot(...boxCell[2]) < 0.99 * Math.hypot(...cell[2]);
  return { cell, slab };
}

function start(renderer) {
  const { positions, modes } = context;
  const isShown = (atom) => kindShown(page.atomKind[atom], state);
  const overlay = document.getElementById('overlay');
  stage.insertBefore(renderer.canvas, overlay);
  let overlayEmpty = true;

  const canvasSize = (frame) => ({ width: frame.width, height: frame.height, orthographic: !state.perspective });
  // picking.js's screenOf in the view the renderer is set for.
  function projector() {
    const { view, projection } = renderer.matrices(state);
    const size = canvasSize(renderer.frame());
    return (points, i) => screenOf(points, i, view, projection, size);
  }
  const { cell, slab } = repeatCell();
  let extent = geometry;  // the scene's centre and reach with its repeats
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
  // The drawn atoms shown, and those of them a mode moves (all but the
  // cell's corners), found once for each choice of the kinds shown.
  const shownOfKinds = new Map();
  function shownLists() {
    const key = `${state.cell} ${state.images} ${state.surface}`;
    if (!shownOfKinds.has(key)) {
      const all = page.drawnAtoms.filter(isShown);
      shownOfKinds.set(key, { all, moving: all.filter((i) => page.atomKind[i] !== KIND_CORNER) });
    }
    return shownOfKinds.get(key);
  }
  const swinging = () => swingsSmoothly(state, modes) && state.phase !== null;

  // Each species' thickest stick, the joints of the sticks style.
  const stickRadius = new Float32Array(page.species.length);
  for (const rule of page.rules) {
    for (const s of rule.species) stickRadius[s] = Math.max(stickRadius[s], rule.radius);
  }
  const style = () => styleOf(state.style, page.unit);
  // Each species' ball radius in each style, found when first drawn in it,
  // and each species' colour, found again when the colours change.
  const radiiOfStyle = new Map();
  function speciesRadii() {
    if (!radiiOfStyle.has(state.style)) {
      const { ballRadius: radiusOf } = style();
      radiiOfStyle.set(state.style, page.species.map((s, k) => radiusOf(s, stickRadius[k])));
    }
    return radiiOfStyle.get(state.style);
  }
  const ballRadius = (atom) => speciesRadii()[page.atomSpecies[atom]];

  // Drawing: a change requests one picture at the next animation frame,
  // which is skipped when a script has drawn the same state meanwhile; a
  // change of the overlay alone repaints only the overlay.
  let stale = false;
  let overlayStale = false;
  let drawPending = false;
  function drawNow(finish) {
    stale = false;
    overlayStale = false;
    renderer.draw(state, finish);
    paintOver();
  }
  function requestDraw(parts) {
    if (parts.size === 1 && parts.has('overlay')) overlayStale = true;
    else stale = true;
    if (drawPending) return;
    drawPending = true;
    requestAnimationFrame(() => {
      drawPending = false;
      if (stale) drawNow(false);
      else if (overlayStale) {
        overlayStale = false;
        paintOver();
      }
    });
  }

  // The URL fragment, written a moment after the last change.
  let addressTimer = 0;
  function writeAddress() {
    clearTimeout(addressTimer);
    addressTimer = setTimeout(() => {
      const fragment = fragmentOf(state, initial);
      const { pathname, search } = window.location;
      try {
        window.history.replaceState(null, '', fragment ? `#${fragment}` : `${pathname}${search}`);
      } catch {
        // A frame that may not change its address (sandboxed) keeps the view without it.
      }
    }, ADDRESS_DELAY);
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
      extent = repeatedBounds(geometry, cell, counts);
      renderer.setRepeat(cell, counts, masks, extent);
      cameras = cameraFrame(extent.reach, cameras.width, cameras.height, 2 * cameras.offset);
      renderer.setFrame(cameras, renderer.pixelRatio(), true);
    },
    balls() {
      const radii = speciesRadii();
      const colours = page.species.map((s) => colourOf(state.colours[s.name]) ?? s.colour);
      renderer.setBalls((atom) => (isShown(atom) ? radii[page.atomSpecies[atom]] : 0),
        (atom) => colours[page.atomSpecies[atom]]);
    },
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
      if (!state.arrows || !modeChosen(state, modes)) {
        renderer.setArrows(null);
        return;
      }
      const motion = motionOf(state.mode);
      const scale = state.arrowScale * state.amplitude * motion.largest;
      renderer.setArrows(arrowEnds(shownLists().moving, positions, motion.vector, scale));
    },
    theme: () => {
      document.documentElement.dataset.theme = themeShown(state.theme, prefersDark.matches);
      renderer.setTheme(themeOf());
    },
    address: writeAddress,
  };
  const change = changer(state, refresh, requestDraw);
  const shownAtoms = () => shownLists().all;
  const pickRadius = (i) => ballRadius(i) || stickRadius[page.atomSpecies[i]] || page.speciesOf(i).radius;
  // What the panel, the inputs and the scripting interface share.
  const viewer = {
    page, state, change, context, positions, drawNow, playing, shownAtoms, initial, energies, slab,
    get cameras() { return cameras; },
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
    pixels: () => renderer.pixels(state),
    cellFrame: boxFrame,
    canvas: renderer.canvas,
    screenOf(i) {
      return projector()(positions, i);
    },
    pick(x, y) {
      const { view, projection } = renderer.matrices(state);
      return pick(x, y, shownAtoms(), pickRadius, positions, view, projection, canvasSize(renderer.frame()));
    },
    snapshot,
    savePicture(scale) {
      const link = document.createElement('a');
      link.href = snapshot(scale);
      link.download = pictureName(page.title, state.frame);
      link.click();
    },
  };
  function paintOver() {
    if (!overlayShows(state) && overlayEmpty) return;
    const ctx = overlay.getContext('2d');
    const ratio = renderer.pixelRatio();
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    paintOverlay(ctx, cameras, projector(), viewer, themeOf());
    overlayEmpty = !overlayShows(state);
  }

  prefersDark.addEventListener('change', () => {
    refresh.theme();
    drawNow(false);
  });
  window.addEventListener('hashchange', () => change(changeOf(window.location.hash, context)));

  // Playing: one frame on each tick that `speed` allows, drawn at once.
  let ticking = false;
  let lastStep = 0;
  function tick(now) {
    if (!state.playing) {
      ticking = false;
      return;
    }
    if (swingsSmoothly(state, modes)) {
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

  // The picture drawn at `frame` and `ratio` pixels a CSS pixel with the
  // overlay over it, into a new 2D canvas; the page's own picture after.
  function pictureAt(frame, ratio, opaque) {
    const shown = renderer.frame();
    const shownRatio = renderer.pixelRatio();
    renderer.setFrame(frame, ratio, false);
    const at = projector();
    const picture = document.createElement('canvas');
    picture.width = Math.round(frame.width * ratio);
    picture.height = Math.round(frame.height * ratio);
    const ctx = picture.getContext('2d');
    renderer.drawInto(state, opaque ? 1 : 0, (canvas) => ctx.drawImage(canvas, 0, 0, picture.width, picture.height));
    if (overlayShows(state)) {
      // On a layer of its own, as the painter clears what it paints on.
      const layer = document.createElement('canvas');
      layer.width = picture.width;
      layer.height = picture.height;
      const layerCtx = layer.getContext('2d');
      layerCtx.setTransform(ratio, 0, 0, ratio, 0, 0);
      paintOverlay(layerCtx, frame, at, viewer, themeOf());
      ctx.drawImage(layer, 0, 0);
    }
    renderer.setFrame(shown, shownRatio, false);
    drawNow(false);
    return picture;
  }
  // A PNG data URL of the view at the page's picture size (--size) times `scale`.
  function snapshot(scale) {
    return pictureAt(cameraFrame(extent.reach, page.width, page.height), scale, !state.transparent)
      .toDataURL('image/png');
  }

  // Printing shows the picture as it stands, on a canvas the print shows
  // in place of the page's own (a WebGL canvas keeps no picture to print).
  let printed = -Infinity;
  function preparePrint() {
    // Browsers that both send beforeprint and switch to print media draw it once.
    if (performance.now() - printed < 1000) return;
    printed = performance.now();
    const picture = pictureAt(cameras, Math.max(2, renderer.pixelRatio()), true);
    const print = document.getElementById('print-picture');
    print.width = picture.width;
    print.height = picture.height;
    print.style.width = `${cameras.width}px`;
    print.getContext('2d').drawImage(picture, 0, 0);
  }
  window.addEventListener('beforeprint', preparePrint);
  window.matchMedia('print').addEventListener('change', (event) => {
    if (event.matches) preparePrint();
  });

  // The picture follows the stage's size, the window's, and where the
  // window is wide enough the scene fits beside the open panel.
  const panel = document.getElementById('panel');
  function covered(width) {
    if (panel.classList.contains('folded')) return 0;
    const box = panel.getBoundingClientRect();
    return width >= 2 * box.width ? Math.max(width - box.left, 0) : 0;
  }
  // Sets the cameras for the stage's size; false when it has not changed.
  function resize() {
    const { width, height } = stageSize();
    const ratio = window.devicePixelRatio || 1;
    const cover = covered(width);
    if (width === cameras.width && height === cameras.height && ratio === renderer.pixelRatio() &&
      cover === 2 * cameras.offset) return false;
    cameras = cameraFrame(extent.reach, width, height, cover);
    renderer.setFrame(cameras, ratio, true);
    sizeOverlay();
    return true;
  }
  const fit = () => resize() && drawNow(false);
  function sizeOverlay() {
    const ratio = renderer.pixelRatio();
    overlay.width = Math.round(cameras.width * ratio);
    overlay.height = Math.round(cameras.height * ratio);
    overlay.style.width = `${cameras.width}px`;
    overlay.style.height = `${cameras.height}px`;
    overlayEmpty = false;
  }

  viewer.record = (options) => recordMovie(viewer, options);
  Object.assign(refresh, createPanel(viewer), createNotebook(viewer));
  listen(viewer, stage);

  let resolveReady;
  const ready = new Promise((resolve) => { resolveReady = resolve; });
  window.quorvel = scriptingInterface(viewer, ready);

  sizeOverlay();
  refreshAll(state, refresh);
  resize();
  performance.mark('quorvel-scene-built');
  requestAnimationFrame(() => {
    drawNow(true);
    performance.mark('quorvel-first-picture');
    const follow = new ResizeObserver(fit);
    follow.observe(stage);
    follow.observe(panel);
    resolveReady();
  });
}
