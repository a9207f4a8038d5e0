// The scripting interface, window.quorvel, for scripts, notebooks and
// tests: each call changes the state (state.js) and draws the picture
// before it returns, so that what follows sees it.
import { directionOf, turnToward } from './view.js';
import { changeOfObject, keptState } from './fragment.js';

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
    // The view along a direction (view.js's directionOf), or the state an
    // object such as state() gives (each field it names that fits); false
    // for a direction it does not know or an object with no such field.
    view(dir) {
      if (dir !== null && typeof dir === 'object' && !Array.isArray(dir)) {
        const patch = changeOfObject(dir, context);
        if (Object.keys(patch).length === 0) return false;
        change(patch);
        viewer.drawNow(true);
        return true;
      }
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
    // The whole state that the URL fragment keeps: turn, zoom, shift, frame, toggles, theme.
    state() { return keptState(state); },
    // The measurements of the list: { kind, atoms (from 0), value, frame }.
    get measurements() { return state.measures.map((m) => ({ ...m, atoms: m.atoms.slice() })); },
  });
}
