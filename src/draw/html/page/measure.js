// Measuring: the distance of two picked atoms, the angle of three at the
// middle one and the dihedral of four, each with its unit, and the list of
// measurements as text. Positions are a flat array of x, y, z.
import { cross, dot } from './vectors.js';
import { labelText } from './labels.js';

// The file's length unit, as the page's data names it, and how a value in
// it is written; null: not known.
export const UNITS = {
  bohr: { symbol: 'bohr', decimals: 3 },
  angstrom: { symbol: '\u00c5', decimals: 3 },
  pm: { symbol: 'pm', decimals: 1 },
};
export const UNKNOWN_UNIT = "in the file's length unit";

const at = (positions, i) => [positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]];
const difference = (u, v) => [u[0] - v[0], u[1] - v[1], u[2] - v[2]];
const degrees = (radians) => radians * 180 / Math.PI;

export const distance = (p, q) => Math.sqrt(dot(difference(p, q), difference(p, q)));

// The angle p-q-r at q in degrees (90 where an arm has no length).
export function angle(p, q, r) {
  const u = difference(p, q);
  const v = difference(r, q);
  const denominator = Math.sqrt(dot(u, u) * dot(v, v));
  if (denominator === 0) return 90;
  return degrees(Math.acos(Math.min(Math.max(dot(u, v) / denominator, -1), 1)));
}

// The dihedral p-q-r-s in degrees, from -180 to 180: the turn of the bond
// r-s from the bond q-p, seen along q-r, positive clockwise. 0 where three
// of the atoms lie in a line.
export function dihedral(p, q, r, s) {
  const b1 = difference(q, p);
  const b2 = difference(r, q);
  const b3 = difference(s, r);
  const n2 = cross(b2, b3);
  const y = Math.sqrt(dot(b2, b2)) * dot(b1, n2);
  const x = dot(cross(b1, b2), n2);
  return x === 0 && y === 0 ? 0 : degrees(Math.atan2(y, x));
}

const KINDS = ['atom', 'distance', 'angle', 'dihedral'];

// The measurement of `atoms` (one to four atom numbers) at `positions`:
// { kind, atoms, value } (value: a length, degrees, or null for one atom).
export function measurement(atoms, positions) {
  const p = atoms.map((i) => at(positions, i));
  const value = [null, () => distance(p[0], p[1]), () => angle(p[0], p[1], p[2]),
    () => dihedral(p[0], p[1], p[2], p[3])][atoms.length - 1];
  return { kind: KINDS[atoms.length - 1], atoms: atoms.slice(), value: value ? value() : null };
}

// "1.812 Å", "181.2 pm", or "1.812 (in the file's length unit)".
export function lengthText(value, unit) {
  const known = UNITS[unit];
  if (!known) return `${value.toFixed(3)} (${UNKNOWN_UNIT})`;
  return `${value.toFixed(known.decimals)} ${known.symbol}`;
}

// A measurement as one line: "distance O1-H2: 1.812 Å", "angle H2-O1-H3:
// 104.52 degrees"; `nameOf(i)` is atom i's species.
export function measurementText(m, nameOf, unit) {
  const atoms = m.atoms.map((i) => labelText(nameOf(i), i)).join('-');
  if (m.kind === 'atom') return `atom ${atoms}`;
  const value = m.kind === 'distance' ? lengthText(m.value, unit) : `${m.value.toFixed(2)} degrees`;
  return `${m.kind} ${atoms}: ${value}`;
}

// The list as text to copy, one measurement a line, with the frame each was taken in.
export function measurementsText(list, nameOf, unit) {
  return list.map((m) => `${measurementText(m, nameOf, unit)}${m.frame > 0 ? ` (frame ${m.frame})` : ''}`)
    .join('\n');
}
