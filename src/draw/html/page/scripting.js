// The scripting interface, window.quorvel, for scripts, notebooks and
// tests: each call changes the state (state.js) and draws the picture
// before it returns, so that what follows sees it.
import { directionOf, turnToward } from './view.js';

export function scriptingInterface(viewer, ready) {
  const { page, state, change, context } = viewer;
  return Object.freeze({
    ready,
    get balls() { return viewer.shownAtoms().length; },
    get frames() { return page.movie.frames; },
    get frame() { return state.frame; },
    // Shows frame k (0: the scene); false for a frame the movie lacks.
    showFrame(k) {
      k = Math.trunc(Number(k));
      const known = k >= 0 && k <= page.movie.frames;
      if (known) change({ frame: k });
      viewer.drawNow(true);
      return known;
    },
    play() { if (context.frames > 0) change({ playing: true }); },
    pause() { change({ playing: false }); },
    // The view along a direction (view.js's directionOf); false for one it does not know.
    view(dir) {
      const direction = directionOf(dir, viewer.cell);
      const turn = direction && turnToward(direction);
      if (!turn) return false;
      change({ turn });
      viewer.drawNow(true);
      return true;
    },
    // Atom i's place on the canvas in CSS pixels, or null for no atom i.
    project(i) {
      if (!(i >= 0 && i < page.atomCount)) return null;
      const s = viewer.screenOf(i);
      return [s.x, s.y];
    },
    // The atom whose ball shows at canvas point (x, y), or -1.
    pick(x, y) { return viewer.pick(Number(x), Number(y)); },
    snapshot(scale) { return viewer.snapshot(scale === 2 ? 2 : 1); },
  });
}
