// Atoms on the canvas, picking and the picks' text.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { nextPicks, pick, picksText, screenOf } from '../../../src/draw/html/page/picking.js';

// Seen straight along z with one length unit ten pixels on a 200 x 100 canvas.
const view = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -50, 1];
const projection = [0.1, 0, 0, 0, 0, 0.2, 0, 0, 0, 0, -0.01, 0, 0, 0, 0, 1];
const canvas = { width: 200, height: 100, orthographic: true };

test('an atom lands on the canvas from the view and projection, y downward', () => {
  const s = screenOf(new Float32Array([2, 1, 0]), 0, view, projection, canvas);
  assert.deepEqual([s.x, s.y, s.scale, s.depth], [120, 40, 10, -50]);
});

test('a pick takes the ball nearest the viewer at the point, and misses beside the balls', () => {
  // Atom 1 lies behind atom 0 but its larger ball reaches further forward.
  const positions = new Float32Array([0, 0, 0, 0.5, 0, -1, 8, 0, 0]);
  const radii = [1, 3, 1];
  const at = (x, y) => pick(100 + 10 * x, 50 - 10 * y, [0, 1, 2], (i) => radii[i], positions, view, projection,
    canvas);
  assert.equal(at(0, 0), 1);
  assert.equal(at(8, 0), 2);
  assert.equal(at(5, 5), -1);
  // Only the atoms offered are picked.
  assert.equal(pick(100, 50, [0], (i) => radii[i], positions, view, projection, canvas), 0);
});

test('picks: one atom, then a distance, an angle, a dihedral; a fifth click or a miss starts again', () => {
  assert.deepEqual([[[], 4], [[4], 5], [[4, 5, 6], 7], [[4, 5, 6, 7], 8], [[4, 5], -1]].map(([p, a]) => nextPicks(p, a)),
    [[4], [4, 5], [4, 5, 6, 7], [8], []]);
  const positions = new Float32Array([0, 0, 0, 3, 0, 0, 3, 4, 0]);
  const names = ['O', 'H', 'H'];
  assert.equal(picksText([1, 0, 2], (i) => names[i], positions, 'angstrom'), [
    'H 2 at 3.000 0.000 0.000', 'O 1 at 0.000 0.000 0.000', 'H 3 at 3.000 4.000 0.000',
    'angle H2-O1-H3: 53.13 degrees'].join('\n'));
  assert.equal(picksText([0, 2], (i) => names[i], positions, 'angstrom').split('\n')[2], 'distance O1-H3: 5.000 \u00c5');
  assert.equal(picksText([], (i) => names[i], positions, null), '');
});
