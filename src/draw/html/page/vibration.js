// A vibration mode as motion: the displacement of each atom recovered from
// the mode's frames, the positions at any point of the swing, arrows along
// the displacement, and the list of modes with imaginary ones marked.
// Each frame of a mode is the geometry at rest plus the mode's vector times
// the frame's amplitude (the number after "cm-1" in its header).

import { numberAt } from './frames.js';
import { cross } from './vectors.js';

// Whether `state` (state.js) shows one of `modes` (frames.js's modesOf),
// and whether it plays that mode smoothly, as a swing.
export const modeChosen = (state, modes) => state.mode !== null && modes.has(state.mode);
export const swingsSmoothly = (state, modes) => modeChosen(state, modes) && state.smooth;

// The amplitude of a header "frame mode 7 1595.3 cm-1 0.866", or null.
export function amplitudeOf(header) {
  const at = header.lastIndexOf('cm-1');
  return at < 0 ? null : numberAt(header, at + 4);
}

// The motion of a mode from its frames' positions (arrays of 3 values an
// atom) and their amplitudes: { base, vector, largest }, the geometry at
// rest, the displacement per unit amplitude and the largest amplitude the
// frames reach. A least-squares line through each coordinate, so rounding
// in the frames averages out; frames without amplitudes are taken as even
// samples of one sine period from 0, as the converter writes them.
export function modeMotion(frames, amplitudes) {
  const n = frames.length;
  const values = n > 0 ? frames[0].length : 0;
  const a = amplitudes.every((x) => x !== null) ? amplitudes.slice()
    : frames.map((_, s) => Math.sin(2 * Math.PI * s / n));
  const mean = a.reduce((sum, x) => sum + x, 0) / (n || 1);
  const spread = a.reduce((sum, x) => sum + (x - mean) * (x - mean), 0);
  const base = new Float32Array(values);
  const vector = new Float32Array(values);
  for (let v = 0; v < values; ++v) {
    let pMean = 0;
    for (let s = 0; s < n; ++s) pMean += frames[s][v];
    pMean /= n;
    let slope = 0;
    if (spread > 0) {
      for (let s = 0; s < n; ++s) slope += (a[s] - mean) * (frames[s][v] - pMean);
      slope /= spread;
    }
    vector[v] = slope;
    base[v] = pMean - slope * mean;
  }
  return { base, vector, largest: a.reduce((m, x) => Math.max(m, Math.abs(x)), 0) };
}

// The positions at `amplitude` times the displacement, into `out`.
export function swungPositions(motion, amplitude, out) {
  const { base, vector } = motion;
  for (let v = 0; v < base.length; ++v) out[v] = base[v] + amplitude * vector[v];
  return out;
}

// Line ends of an arrow from each atom of `atoms` at `positions` along its
// displacement times `scale`: the shaft and two barbs of the head (six
// ends, 18 values an arrow). Atoms that do not move get no arrow.
export function arrowEnds(atoms, positions, vector, scale) {
  const ends = [];
  for (const i of atoms) {
    if (3 * i + 2 >= vector.length) continue;
    const p = [positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]];
    const d = [vector[3 * i] * scale, vector[3 * i + 1] * scale, vector[3 * i + 2] * scale];
    const length = Math.hypot(...d);
    if (!(length > 0)) continue;
    const tip = p.map((x, a) => x + d[a]);
    // A side square to the arrow, for the barbs.
    const axis = Math.abs(d[0]) <= Math.abs(d[1]) && Math.abs(d[0]) <= Math.abs(d[2]) ? [1, 0, 0]
      : Math.abs(d[1]) <= Math.abs(d[2]) ? [0, 1, 0] : [0, 0, 1];
    const side = cross(d, axis);
    const sideLength = Math.hypot(...side);
    const barb = (sign) => tip.map((x, a) => x - 0.25 * d[a] + sign * 0.12 * length * side[a] / sideLength);
    ends.push(...p, ...tip, ...tip, ...barb(1), ...tip, ...barb(-1));
  }
  return new Float32Array(ends);
}

