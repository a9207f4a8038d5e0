// Where atoms land on the canvas, which ball a canvas point shows, and the
// text of the picked atoms: each atom, the last two's distance, three's angle.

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

// The picks after a click on `atom` (-1: on no ball): a fourth pick, or a
// click beside the balls, starts again.
export function nextPicks(picks, atom) {
  if (atom < 0) return [];
  return picks.length === 3 ? [atom] : [...picks, atom];
}

const fixed = (v) => v.toFixed(3);
const at = (positions, i) => [positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]];
const difference = (u, v) => [u[0] - v[0], u[1] - v[1], u[2] - v[2]];
const lengthSq = (v) => v[0] * v[0] + v[1] * v[1] + v[2] * v[2];

// "Si 3 at 0.000 1.000 2.000": an atom's species, number and position.
export function describe(i, name, positions) {
  const p = at(positions, i);
  return `${name} ${i + 1} at ${fixed(p[0])} ${fixed(p[1])} ${fixed(p[2])}`;
}

// The angle between u and v in radians (a right angle where one has no length).
function angleBetween(u, v) {
  const denominator = Math.sqrt(lengthSq(u) * lengthSq(v));
  if (denominator === 0) return Math.PI / 2;
  const theta = (u[0] * v[0] + u[1] * v[1] + u[2] * v[2]) / denominator;
  return Math.acos(Math.min(Math.max(theta, -1), 1));
}

// The unit a distance is shown in, from the page's unit (none on a page of
// files alone, which do not say it).
const UNIT_SYMBOLS = { bohr: ' bohr', angstrom: ' \u00c5', picometre: ' pm' };
export const unitSuffix = (unit) => UNIT_SYMBOLS[unit] ?? '';

// The lines that tell the picks: each atom, the distance of the last two
// (with `unit`, the page's) and the angle at the middle one of three.
export function picksText(picks, nameOf, positions, unit = null) {
  const lines = picks.map((i) => describe(i, nameOf(i), positions));
  const n = picks.length;
  if (n >= 2) {
    const [i, j] = [picks[n - 2], picks[n - 1]];
    const distance = Math.sqrt(lengthSq(difference(at(positions, i), at(positions, j))));
    lines.push(`distance ${i + 1}-${j + 1}: ${fixed(distance)}${unitSuffix(unit)}`);
  }
  if (n === 3) {
    const middle = at(positions, picks[1]);
    const u = difference(at(positions, picks[0]), middle);
    const v = difference(at(positions, picks[2]), middle);
    const degrees = (angleBetween(u, v) * 180 / Math.PI).toFixed(2);
    lines.push(`angle ${picks[0] + 1}-${picks[1] + 1}-${picks[2] + 1}: ${degrees} degrees`);
  }
  return lines.join('\n');
}
