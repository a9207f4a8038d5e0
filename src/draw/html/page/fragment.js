// The view kept in the page's URL fragment, "#turn=0,0,0,1&zoom=2&cell=0":
// the state's kept fields (state.js) written as name=value pairs, and read
// back as a change of the state. A fragment comes from anywhere (a link, a
// hand-edited address), so each value is read strictly and a value that
// does not fit its field is left out.
import { FIELDS, THEME_CHOICES } from './state.js';
import { ZOOM_MAX, ZOOM_MIN } from './view.js';
import { REPEAT_MAX } from './repeat.js';
import { STYLES, colourOf } from './styles.js';

const SPEEDS = [2, 5, 10, 20, 30];
const RECORD_FPS = [5, 10, 15, 24, 30];
const SHIFT_LARGEST = 1e6;

// Up to `count` finite numbers from "a,b,c", or null.
function numbers(text, count) {
  const parts = text.split(',');
  if (parts.length !== count) return null;
  const values = parts.map((part) => (part.trim() === '' ? NaN : Number(part)));
  return values.every(Number.isFinite) ? values : null;
}
const short = (v) => String(Number(v.toPrecision(7)));

// A number from `lo` to `hi` (whole with `whole`), or undefined.
function numberIn(text, lo, hi, whole) {
  const v = numbers(text, 1);
  return v && v[0] >= lo && v[0] <= hi && (!whole || Number.isInteger(v[0])) ? v[0] : undefined;
}

// A species' colour: its name (encoded, so that any name fits) and "rrggbb".
function colourPairs(text) {
  const colours = [];
  for (const pair of text.split(',')) {
    const colon = pair.lastIndexOf(':');
    const colour = colourOf(`#${pair.slice(colon + 1)}`);
    if (colon < 0 || !colour) return undefined;
    try {
      colours.push([decodeURIComponent(pair.slice(0, colon)), `#${pair.slice(colon + 1).toLowerCase()}`]);
    } catch {
      return undefined;
    }
  }
  return Object.fromEntries(colours);
}

// Each reader: write(value) gives the text, read(text, context) the value
// or undefined. `context` has { frames, modes } of the page.
const READERS = {
  flag: { write: (v) => (v ? '1' : '0'), read: (t) => (t === '1' ? true : t === '0' ? false : undefined) },
  frame: {
    write: String,
    read: (t, context) => {
      const k = Number(t);
      return Number.isInteger(k) && k >= 0 && k <= context.frames && t.trim() !== '' ? k : undefined;
    },
  },
  mode: { write: (v) => (v === null ? 'all' : v),
    read: (t, context) => (t === 'all' ? null : context.modes.has(t) ? t : undefined) },
  speed: { write: String, read: (t) => (SPEEDS.includes(Number(t)) ? Number(t) : undefined) },
  zoom: {
    write: short,
    read: (t) => {
      const z = numbers(t, 1);
      return z && z[0] >= ZOOM_MIN && z[0] <= ZOOM_MAX ? z[0] : undefined;
    },
  },
  turn: {
    write: (v) => v.map(short).join(','),
    read: (t) => {
      const q = numbers(t, 4);
      const size = q && Math.hypot(...q);
      return q && size > 1e-6 ? q.map((x) => x / size) : undefined;
    },
  },
  shift: {
    write: (v) => v.map(short).join(','),
    read: (t) => {
      const s = numbers(t, 2);
      return s && s.every((x) => Math.abs(x) <= SHIFT_LARGEST) ? s : undefined;
    },
  },
  theme: { write: String, read: (t) => (THEME_CHOICES.includes(t) ? t : undefined) },
  repeat: {
    write: (v) => v.join(','),
    read: (t) => {
      const n = numbers(t, 3);
      return n && n.every((x) => Number.isInteger(x) && x >= 1 && x <= REPEAT_MAX) ? n : undefined;
    },
  },
  style: { write: String, read: (t) => (STYLES.includes(t) ? t : undefined) },
  colours: {
    write: (v) => Object.entries(v).map(([name, colour]) => `${encodeURIComponent(name)}:${colour.slice(1)}`).join(','),
    read: (t) => (t === '' ? {} : colourPairs(t)),
  },
  amplitude: { write: short, read: (t) => numberIn(t, 0, 5) },
  arrowScale: { write: short, read: (t) => numberIn(t, 0.1, 20) },
  recordFps: { write: String, read: (t) => (RECORD_FPS.includes(Number(t)) ? Number(t) : undefined) },
  recordLoops: { write: String, read: (t) => numberIn(t, 0, 100, true) },
};

const keptFields = () => Object.entries(FIELDS).filter(([, field]) => field.kept);

// The fragment (without "#") of the kept fields of `state` that differ from `initial`.
export function fragmentOf(state, initial) {
  const pairs = [];
  for (const [name, field] of keptFields()) {
    const text = READERS[field.kept].write(state[name]);
    if (text !== READERS[field.kept].write(initial[name])) pairs.push(`${name}=${encodeURIComponent(text)}`);
  }
  return pairs.join('&');
}

// The change (state.js) that a fragment asks for, with or without its "#":
// the kept fields it names with a value that fits.
export function changeOf(fragment, context) {
  const patch = {};
  const text = fragment.startsWith('#') ? fragment.slice(1) : fragment;
  for (const pair of text.split('&')) {
    const equals = pair.indexOf('=');
    if (equals < 0) continue;
    const name = pair.slice(0, equals);
    if (!Object.hasOwn(FIELDS, name) || !FIELDS[name].kept) continue;
    let value;
    try {
      value = decodeURIComponent(pair.slice(equals + 1));
    } catch {
      continue;
    }
    const read = READERS[FIELDS[name].kept].read(value, context);
    if (read !== undefined) patch[name] = read;
  }
  return patch;
}

// The kept fields of `state`, as window.quorvel.state() gives them (copies).
export function keptState(state) {
  const kept = {};
  for (const [name] of keptFields()) {
    const value = state[name];
    kept[name] = Array.isArray(value) ? value.slice() : value !== null && typeof value === 'object' ? { ...value } : value;
  }
  return kept;
}

// The change that an object such as keptState gives asks for: each kept
// field it names, read as from a fragment (so the same values fit).
export function changeOfObject(object, context) {
  const patch = {};
  if (object === null || typeof object !== 'object') return patch;
  for (const [name, field] of keptFields()) {
    if (!Object.hasOwn(object, name)) continue;
    const value = object[name];
    // null is only ever a mode's value: all frames.
    const text = Array.isArray(value) ? value.join(',') : value === null ? 'all'
      : typeof value === 'boolean' ? READERS.flag.write(value)
        : typeof value === 'object' ? READERS[field.kept].write(value) : String(value);
    const read = READERS[field.kept].read(text, context);
    if (read !== undefined) patch[name] = read;
  }
  return patch;
}
