// Repeats of the home cell: the counts along a, b and c, which copies of an
// atom a repeat would draw twice, and the sticks that join atoms of
// neighbouring repeats. The page draws every repeat from the home cell's
// data on the graphics card; this module says what to hide and what to add.
import { KIND_CORNER } from './decode.js';

export const REPEAT_MAX = 5;
// Copies closer than this (in the file's length unit) are the same atom.
const SAME_PLACE = 1e-2;

// Bits of an atom's repeat mask: bit a set, the atom lies one cell vector a
// beyond another atom of its species, which the next repeat along a draws;
// HOME_ONLY, the atom is drawn in the home cell alone (the cell box's corners).
export const HOME_ONLY = 8;

// The counts a script or the panel asks for, as whole numbers from 1 to
// REPEAT_MAX; c stays 1 for a slab. Null for counts that are not numbers.
export function repeatCounts(counts, slab) {
  if (!Array.isArray(counts) || counts.length !== 3) return null;
  const whole = counts.map((n) => Math.trunc(Number(n)));
  if (!whole.every(Number.isFinite)) return null;
  const clamped = whole.map((n) => Math.min(Math.max(n, 1), REPEAT_MAX));
  if (slab) clamped[2] = 1;
  return clamped;
}

export const repeatTotal = (counts) => counts[0] * counts[1] * counts[2];

// The repeat of instance k: [i, j, l], i running fastest (as the shaders count).
export const repeatOf = (k, counts) => [k % counts[0], Math.floor(k / counts[0]) % counts[1],
  Math.floor(k / (counts[0] * counts[1]))];

// The shift of repeat [i, j, l]: i a + j b + l c.
function shiftOf(repeat, cell) {
  const shift = [0, 0, 0];
  for (let v = 0; v < 3; ++v) for (let a = 0; a < 3; ++a) shift[a] += repeat[v] * cell[v][a];
  return shift;
}

// A grid of the atoms `atoms` at `positions`, `spacing` a side: visit(x, y,
// z, reach, f) calls f(j) for each atom in the grid squares within `reach`.
// Squares are numbered within the atoms' box, so that their keys are numbers.
function grid(atoms, positions, spacing) {
  const lo = [Infinity, Infinity, Infinity];
  const hi = [-Infinity, -Infinity, -Infinity];
  for (const i of atoms) {
    for (let a = 0; a < 3; ++a) {
      lo[a] = Math.min(lo[a], Math.floor(positions[3 * i + a] / spacing));
      hi[a] = Math.max(hi[a], Math.floor(positions[3 * i + a] / spacing));
    }
  }
  const size = hi.map((h, a) => h - lo[a] + 1);
  const keyOf = (ix, iy, iz) => ((ix - lo[0]) * size[1] + (iy - lo[1])) * size[2] + (iz - lo[2]);
  const squares = new Map();
  for (const i of atoms) {
    const key = keyOf(Math.floor(positions[3 * i] / spacing), Math.floor(positions[3 * i + 1] / spacing),
      Math.floor(positions[3 * i + 2] / spacing));
    const square = squares.get(key);
    if (square) square.push(i);
    else squares.set(key, [i]);
  }
  return function visit(x, y, z, reach, f) {
    const from = [x - reach, y - reach, z - reach].map((v, a) => Math.max(Math.floor(v / spacing), lo[a]));
    const to = [x + reach, y + reach, z + reach].map((v, a) => Math.min(Math.floor(v / spacing), hi[a]));
    for (let ix = from[0]; ix <= to[0]; ++ix) {
      for (let iy = from[1]; iy <= to[1]; ++iy) {
        for (let iz = from[2]; iz <= to[2]; ++iz) {
          const square = squares.get(keyOf(ix, iy, iz));
          if (square) for (const j of square) f(j);
        }
      }
    }
  };
}

// Whether atom i lies where a grid can hold it: a file may put an atom at
// 1e38 or at no number at all, which has no repeat to match.
const PLACED = 1e9;
const placed = (positions, i) => Math.abs(positions[3 * i]) < PLACED && Math.abs(positions[3 * i + 1]) < PLACED &&
  Math.abs(positions[3 * i + 2]) < PLACED;

const distanceSq = (positions, i, p) => (positions[3 * i] - p[0]) ** 2 + (positions[3 * i + 1] - p[1]) ** 2 +
  (positions[3 * i + 2] - p[2]) ** 2;

// Each atom's repeat mask (see HOME_ONLY) over the drawn atoms of `page`
// (decode.js) at `positions`: an image atom or face copy on the far face of
// the cell that `isShown` is hidden in every repeat but the last along that
// vector, where no next repeat draws it, so each place shows one ball. The
// corners are HOME_ONLY whether shown or not, as the masks are kept while
// the cell box is switched.
export function repeatMasks(page, positions, cell, isShown = () => true) {
  const masks = new Uint8Array(page.atomCount);
  const atoms = [];
  for (const i of page.drawnAtoms) {
    if (page.atomKind[i] === KIND_CORNER) masks[i] = HOME_ONLY;
    else if (isShown(i) && placed(positions, i)) atoms.push(i);
  }
  const visit = grid(atoms, positions, 1);
  for (const i of atoms) {
    for (let v = 0; v < 3; ++v) {
      const back = [0, 1, 2].map((a) => positions[3 * i + a] - cell[v][a]);
      let found = false;
      visit(back[0], back[1], back[2], SAME_PLACE, (j) => {
        if (j !== i && page.atomSpecies[j] === page.atomSpecies[i] &&
          distanceSq(positions, j, back) <= SAME_PLACE * SAME_PLACE) found = true;
      });
      if (found) masks[i] |= 1 << v;
    }
  }
  return masks;
}

// Whether the copy of an atom with `mask` in `repeat` is drawn.
export function copyShown(mask, repeat, counts) {
  if (mask & HOME_ONLY) return repeat[0] === 0 && repeat[1] === 0 && repeat[2] === 0;
  for (let v = 0; v < 3; ++v) if ((mask & (1 << v)) && repeat[v] < counts[v] - 1) return false;
  return true;
}

// The balls drawn for the shown atoms `atoms` in all repeats.
export function repeatedBalls(atoms, masks, counts) {
  let balls = 0;
  for (const i of atoms) {
    const mask = masks[i];
    if (mask & HOME_ONLY) {
      ++balls;
      continue;
    }
    let copies = 1;
    for (let v = 0; v < 3; ++v) copies *= (mask & (1 << v)) ? 1 : counts[v];  // a far copy: the last repeat alone
    balls += copies;
  }
  return balls;
}

// The 26 shifts to neighbouring repeats that a stick list names, by code
// (ex + 1) * 9 + (ey + 1) * 3 + (ez + 1); code 13 is no shift.
export const shiftOfCode = (code) => [Math.floor(code / 9) - 1, Math.floor(code / 3) % 3 - 1, code % 3 - 1];
export const NO_SHIFT = 13;

// The sticks between an atom of one repeat and an atom of a neighbouring
// one, wherever the scene's bond rules join them: { pairs (atom, atom),
// codes (the second atom's repeat less the first's, see shiftOfCode) }.
// Each stick is listed once (its shift code above NO_SHIFT); at most `limit`.
export function crossSticks(page, positions, cell, limit) {
  const atoms = page.drawnAtoms.filter((i) => page.atomKind[i] !== KIND_CORNER && placed(positions, i));
  let reach = 0;
  for (const rule of page.rules) {
    if (Number.isFinite(rule.longest) && rule.longest < Infinity) {
      const joined = atoms.some((i) => rule.species.includes(page.atomSpecies[i]));
      if (joined) reach = Math.max(reach, rule.longest);
    }
  }
  const pairs = [];
  const codes = [];
  if (!(reach > 0) || atoms.length === 0) return { pairs: new Uint32Array(0), codes: new Uint8Array(0) };
  const lo = [Infinity, Infinity, Infinity];
  const hi = [-Infinity, -Infinity, -Infinity];
  for (const i of atoms) {
    for (let a = 0; a < 3; ++a) {
      lo[a] = Math.min(lo[a], positions[3 * i + a]);
      hi[a] = Math.max(hi[a], positions[3 * i + a]);
    }
  }
  const visit = grid(atoms, positions, reach);
  for (let code = NO_SHIFT + 1; code < 27 && pairs.length < 2 * limit; ++code) {
    const shift = shiftOf(shiftOfCode(code), cell);
    for (const i of atoms) {
      if (pairs.length >= 2 * limit) break;
      // Atom i seen from the neighbouring repeat: j there joins i here.
      const p = [0, 1, 2].map((a) => positions[3 * i + a] - shift[a]);
      if ([0, 1, 2].some((a) => p[a] < lo[a] - reach || p[a] > hi[a] + reach)) continue;
      visit(p[0], p[1], p[2], reach, (j) => {
        const rule = page.ruleOf(i, j);
        if (!rule || pairs.length >= 2 * limit) return;
        const d2 = distanceSq(positions, j, p);
        const shortest2 = rule.shortest > 0 ? rule.shortest * rule.shortest : -1;
        if (d2 > rule.longest * rule.longest || d2 < shortest2) return;
        pairs.push(i, j);
        codes.push(code);
      });
    }
  }
  return { pairs: Uint32Array.from(pairs), codes: Uint8Array.from(codes) };
}

// Whether a stick of atoms i (in `repeat`) and j (in `repeat` shifted by
// `code`) is drawn: both copies inside the repeats and shown.
export function stickShown(masks, i, j, code, repeat, counts) {
  const shift = shiftOfCode(code);
  const other = repeat.map((r, v) => r + shift[v]);
  if (other.some((r, v) => r < 0 || r >= counts[v])) return false;
  return copyShown(masks[i], repeat, counts) && copyShown(masks[j], other, counts);
}

// The centre and reach (cell.js's bounds) of the repeated scene.
export function repeatedBounds(geometry, cell, counts) {
  if (!cell) return geometry;
  const span = shiftOf(counts.map((n) => n - 1), cell);
  const centre = geometry.centre.map((c, a) => c + span[a] / 2);
  const reach = geometry.reach + Math.hypot(...span) / 2;
  return { ...geometry, centre, reach };
}

// The sticks drawn in all repeats: the home cell's `pairs` (code NO_SHIFT)
// and the `cross` sticks, each where both its copies are shown and both
// atoms pass `isShown`.
export function repeatedSticks(pairs, cross, masks, counts, isShown) {
  let sticks = 0;
  const total = repeatTotal(counts);
  const count = (list, codeOf) => {
    for (let k = 0; k + 1 < list.length; k += 2) {
      const [i, j] = [list[k], list[k + 1]];
      if (!isShown(i) || !isShown(j)) continue;
      for (let r = 0; r < total; ++r) if (stickShown(masks, i, j, codeOf(k), repeatOf(r, counts), counts)) ++sticks;
    }
  };
  count(pairs, () => NO_SHIFT);
  count(cross.pairs, (k) => cross.codes[k / 2]);
  return sticks;
}
