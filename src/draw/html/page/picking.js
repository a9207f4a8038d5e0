// Where atoms land on the canvas, which ball a canvas point shows, and the
// text of the picked atoms: each atom and their measurement.
import { measurement, measurementText } from './measure.js';

// Canvas pixel (CSS pixels) and depth of atom i, and pixels per length unit
// at its depth. `view` is the column-major matrix from the scene to the
// camera, `projection` the camera's, `canvas` { width, height, orthographic }.
export function screenOf(positions, i, view, projection, canvas) {
  const m = view;
  const p = projection;
  const x = positions[3 * i];
  const y = positions[3 * i + 1];
  const z = positions[3 * i + 2];
  const vx = m[0] * x + m[4] * y + m[8] * z + m[12];
  const vy = m[1] * x + m[5] * y + m[9] * z + m[13];
  const vz = m[2] * x + m[6] * y + m[10] * z + m[14];
  const w = canvas.orthographic ? 1 : -vz;
  const { width, height } = canvas;
  return {
    x: (p[0] * vx + p[8] * vz + p[12]) / w * width / 2 + width / 2,
    y: height / 2 - (p[5] * vy + p[9] * vz + p[13]) / w * height / 2,
    scale: p[0] / w * width / 2,
    depth: vz,
  };
}

// The atom whose ball shows at canvas point (px, py): of the `atoms` whose
// ball covers it, the one whose sphere comes nearest the viewer there; -1
// for none. `radiusOf(i)` is atom i's radius.
export function pick(px, py, atoms, radiusOf, positions, view, projection, canvas) {
  let best = -1;
  let bestDepth = -Infinity;
  for (const i of atoms) {
    const s = screenOf(positions, i, view, projection, canvas);
    const radius = radiusOf(i);
    const r = radius * s.scale;
    const d2 = (s.x - px) ** 2 + (s.y - py) ** 2;
    if (d2 > r * r) continue;
    const front = s.depth + radius * Math.sqrt(1 - d2 / (r * r));
    if (front > bestDepth) {
      bestDepth = front;
      best = i;
    }
  }
  return best;
}

// The picks after a click on `atom` (-1: on no ball): a fifth pick, or a
// click beside the balls, starts again.
export function nextPicks(picks, atom) {
  if (atom < 0) return [];
  return picks.length === 4 ? [atom] : [...picks, atom];
}

const fixed = (v) => v.toFixed(3);

// "Si 3 at 0.000 1.000 2.000": an atom's species, number and position.
export function describe(i, name, positions) {
  return `${name} ${i + 1} at ${fixed(positions[3 * i])} ${fixed(positions[3 * i + 1])} ${fixed(positions[3 * i + 2])}`;
}

// The lines that tell the picks: each atom, then the distance of two, the
// angle of three or the dihedral of four (measure.js).
export function picksText(picks, nameOf, positions, unit) {
  const lines = picks.map((i) => describe(i, nameOf(i), positions));
  if (picks.length >= 2) lines.push(measurementText(measurement(picks, positions), nameOf, unit));
  return lines.join('\n');
}
