// The cell's vectors and the size and centre of everything the page can
// draw, from the decoded page (decode.js). Vectors are [x, y, z] arrays.
import { KIND_CORNER } from './decode.js';

const CORNERS = ['A1', 'B2', 'B3', 'B4'];

// The cell's corner it starts from and its three vectors, from the corner
// balls, or else from the box's lines; null for a molecule.
export function cellFrame(page) {
  const { positions, lineEnds, atomKind } = page;
  const corner = new Map();
  for (let i = 0; i < page.atomCount; ++i) {
    if (atomKind[i] === KIND_CORNER) corner.set(page.speciesOf(i).name, i);
  }
  const at = (i) => [positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]];
  if (CORNERS.every((name) => corner.has(name))) {
    const origin = at(corner.get('A1'));
    return { origin, vectors: CORNERS.slice(1).map((name) => {
      const p = at(corner.get(name));
      return [p[0] - origin[0], p[1] - origin[1], p[2] - origin[2]];
    }) };
  }
  if (lineEnds.length >= 18) {
    // The box's first three edges start at one corner and run along the
    // third, second and first vector.
    const edge = (k) => [lineEnds[6 * k + 3] - lineEnds[6 * k], lineEnds[6 * k + 4] - lineEnds[6 * k + 1],
      lineEnds[6 * k + 5] - lineEnds[6 * k + 2]];
    return { origin: [lineEnds[0], lineEnds[1], lineEnds[2]], vectors: [edge(2), edge(1), edge(0)] };
  }
  return null;
}

// The box around the drawn atoms in the scene and every frame and the
// line ends: its centre, and `reach`, half its diagonal and the largest
// ball's radius (never below 1e-3). An empty scene is the box from -1 to 1.
export function bounds(page) {
  const lo = [Infinity, Infinity, Infinity];
  const hi = [-Infinity, -Infinity, -Infinity];
  const take = (p, i) => {
    for (let a = 0; a < 3; ++a) {
      const v = p[3 * i + a];
      if (v < lo[a]) lo[a] = v;
      if (v > hi[a]) hi[a] = v;
    }
  };
  let largestRadius = 0;
  for (const i of page.drawnAtoms) {
    take(page.positions, i);
    largestRadius = Math.max(largestRadius, page.speciesOf(i).radius);
  }
  const { movie } = page;
  for (let f = 0; f < movie.frames; ++f) {
    const p = movie.positions.subarray(3 * movie.atoms * f, 3 * movie.atoms * (f + 1));
    for (const i of page.drawnAtoms) if (i < movie.atoms) take(p, i);
  }
  const min = lo[0] <= hi[0] ? lo : [Infinity, Infinity, Infinity];
  const max = lo[0] <= hi[0] ? hi : [-Infinity, -Infinity, -Infinity];
  // Line ends widen the box as they are (a non-finite end spreads, as it would in a box of points).
  const ends = page.lineEnds;
  for (let k = 0; k + 2 < ends.length; k += 3) {
    for (let a = 0; a < 3; ++a) {
      min[a] = Math.min(min[a], ends[k + a]);
      max[a] = Math.max(max[a], ends[k + a]);
    }
  }
  if (max[0] < min[0] || max[1] < min[1] || max[2] < min[2]) {
    min.fill(-1);
    max.fill(1);
  }
  const centre = [(min[0] + max[0]) * 0.5, (min[1] + max[1]) * 0.5, (min[2] + max[2]) * 0.5];
  const size = [max[0] - min[0], max[1] - min[1], max[2] - min[2]];
  const diagonal = Math.sqrt(size[0] * size[0] + size[1] * size[1] + size[2] * size[2]);
  return { centre, reach: Math.max(diagonal / 2 + largestRadius, 1e-3), largestRadius };
}
