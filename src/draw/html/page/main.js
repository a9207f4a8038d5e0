// The viewer: reads the data quorvel-html wrote into the page, and joins the
// state, the renderer, the panel, the inputs and the scripting interface.
import { decodePage, framePositions, kindShown } from './decode.js';
import { bounds, cellVectors } from './cell.js';
import { cameraFrame, turnOfView } from './view.js';
import { pick, screenOf } from './picking.js';
import { modesOf, playRange, stepFrom } from './frames.js';
import { changer, initialState, refreshAll } from './state.js';
import { createRenderer } from './renderer.js';
import { createPanel } from './panel.js';
import { listen } from './input.js';
import { scriptingInterface } from './scripting.js';

performance.mark('quorvel-script-start');
const page = decodePage(JSON.parse(document.getElementById('quorvel-data').textContent));
performance.mark('quorvel-data-read');

const geometry = bounds(page);
const cameras = cameraFrame(geometry.reach, page.width, page.height);
const stage = document.getElementById('stage');
let drawer = null;
try {
  drawer = createRenderer(page, geometry, cameras, stage);
} catch (error) {
  stage.textContent = 'This browser cannot draw the scene: WebGL is not available.';
  window.quorvel = { ready: Promise.reject(error) };
}
if (drawer) start(drawer);

function start(renderer) {
  const context = { frames: page.movie.frames, modes: modesOf(page.movie.headers), startTurn: turnOfView(page.view) };
  const state = initialState({ turn: context.startTurn });
  const positions = new Float32Array(page.positions);
  const isShown = (atom) => kindShown(page.atomKind[atom], state);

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
    positions: () => renderer.setPositions(framePositions(page, state.frame, positions)),
    balls: () => renderer.setBalls(isShown),
    sticks: () => renderer.setSticks(stickSetOf(state.frame), isShown, `${state.cell} ${state.images} ${state.surface}`),
    box: () => renderer.setBox(state.cell),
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
    if (now - lastStep >= 1000 / state.speed) {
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
  // What the panel, the inputs and the scripting interface share.
  const viewer = {
    page, state, change, context, positions, drawNow, playing, shownAtoms,
    cameras,
    cell: cellVectors(page),
    canvas: renderer.canvas,
    screenOf(i) {
      const { view, projection } = renderer.matrices(state);
      return screenOf(positions, i, view, projection, canvasSize());
    },
    pick(x, y) {
      const { view, projection } = renderer.matrices(state);
      return pick(x, y, shownAtoms(), (i) => page.speciesOf(i).radius, positions, view, projection, canvasSize());
    },
    snapshot: (scale) => renderer.snapshot(state, scale),
    savePicture(scale) {
      const link = document.createElement('a');
      link.href = renderer.snapshot(state, scale);
      link.download = 'quorvel.png';
      link.click();
    },
  };
  Object.assign(refresh, createPanel(viewer));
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
