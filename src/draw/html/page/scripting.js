// The scripting interface, window.quorvel, for scripts, notebooks and
// tests: each call changes the state (state.js) and draws the picture
// before it returns, so that what follows sees it.
import { directionOf, turnToward } from './view.js';
import { repeatCounts } from './repeat.js';
import { STYLES } from './styles.js';
import { changeOfObject, keptState } from './fragment.js';

export function scriptingInterface(viewer, ready) {
  const { page, state, change, context } = viewer;
  return Object.freeze({
    ready,
    get balls() { return viewer.ballCount(); },
    get sticks() { return viewer.stickCount(); },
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
      const direction = directionOf(dir, viewer.cellFrame?.vectors);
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
    // Repeats of the cell along a, b and c (each 1 to 5; c 1 for a slab);
    // false for a structure without a cell or counts that are not numbers.
    repeat(na, nb, nc) {
      const counts = viewer.repeatCell ? repeatCounts([na, nb, nc], viewer.slab) : null;
      if (!counts) return false;
      change({ repeat: counts });
      viewer.drawNow(true);
      return true;
    },
    // Plays mode k (counted from 1 in the file's order), or all frames for
    // 0; false for a mode the movie lacks.
    mode(k) {
      k = Math.trunc(Number(k));
      const numbers = [...context.modes.keys()];
      if (k === 0) {
        change({ mode: null, phase: null });
      } else if (k >= 1 && k <= numbers.length) {
        change({ mode: numbers[k - 1], frame: context.modes.get(numbers[k - 1]).frames[0], phase: null });
      } else {
        return false;
      }
      viewer.drawNow(true);
      return true;
    },
    // The drawing style by name (styles.js's STYLES); false for another name.
    style(name) {
      if (!STYLES.includes(name)) return false;
      change({ style: name });
      viewer.drawNow(true);
      return true;
    },
    // The plotted energies, one a frame (null where a frame has none); [] without.
    energies() { return viewer.energies ? viewer.energies.energies.slice() : []; },
    // A promise of a movie of what plays, as a Blob (recordMovie in movie.js).
    record(options) { return viewer.record(options ?? {}); },
    // The whole state that the URL fragment keeps: turn, zoom, shift, frame, toggles, theme.
    state() { return keptState(state); },
    // The measurements of the list: { kind, atoms (from 0), value, frame }.
    get measurements() { return state.measures.map((m) => ({ ...m, atoms: m.atoms.slice() })); },
  });
}
