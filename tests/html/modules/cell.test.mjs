// The cell's vectors and the box of what can be drawn.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { bounds, cellFrame } from '../../../src/draw/html/page/cell.js';
import { KIND_CORNER } from '../../../src/draw/html/page/decode.js';

// A decoded page of named atoms at positions, with line ends and frames.
function page({ atoms, lines = [], frames = [], movieAtoms = 0 }) {
  const species = atoms.map(([name, , radius = 1, drawn = true]) => ({ name, radius, drawn }));
  return {
    atomCount: atoms.length,
    positions: new Float32Array(atoms.flatMap(([, p]) => p)),
    atomKind: new Uint8Array(atoms.map(([name]) => (/^[AB][1-4]$/.test(name) ? KIND_CORNER : 0))),
    lineEnds: new Float32Array(lines.flat()),
    drawnAtoms: atoms.map((a, i) => i).filter((i) => species[i].drawn),
    speciesOf: (i) => species[i],
    movie: { frames: frames.length, atoms: movieAtoms, positions: new Float32Array(frames.flat()) },
  };
}

test('the cell comes from the corner balls, else from the box lines, else there is none', () => {
  const corners = page({ atoms: [['Si', [9, 9, 9]], ['A1', [1, 1, 1]], ['B2', [3, 1, 1]], ['B3', [1, 4, 1]],
    ['B4', [1, 1, 6]]] });
  assert.deepEqual(cellFrame(corners)?.vectors, [[2, 0, 0], [0, 3, 0], [0, 0, 5]]);
  // The box's first three edges run along c, b and a.
  const box = page({ atoms: [['Si', [0, 0, 0]]], lines: [[0, 0, 0, 0, 0, 5], [0, 0, 0, 0, 3, 0], [0, 0, 0, 2, 0, 0]] });
  assert.deepEqual(cellFrame(box)?.vectors, [[2, 0, 0], [0, 3, 0], [0, 0, 5]]);
  assert.equal(cellFrame(page({ atoms: [['Si', [0, 0, 0]], ['A1', [1, 1, 1]]] })), null);
});

test('the box holds the drawn atoms of every frame and the lines, and the largest ball', () => {
  const b = bounds(page({
    atoms: [['Si', [0, 0, 0], 0.5], ['H', [2, 0, 0], 1], ['X', [100, 100, 100], 9, false]],
    frames: [[0, 0, -4], [0, 0, 1]],  // the frames move the first atom
    movieAtoms: 1,
    lines: [[0, 3, 0, 0, -3, 0]],
  }));
  // z runs from the first frame's -4 to the second's 1, y over the line.
  assert.deepEqual(b.centre, [1, 0, -1.5]);
  assert.equal(b.reach, Math.sqrt(4 + 36 + 25) / 2 + 1);
});

test('an empty scene is the box from -1 to 1; lines alone make the box', () => {
  assert.deepEqual(bounds(page({ atoms: [] })), { centre: [0, 0, 0], reach: Math.sqrt(12) / 2, largestRadius: 0 });
  const lines = bounds(page({ atoms: [['X', [9, 9, 9], 1, false]], lines: [[0, 0, 0, 2, 2, 2]] }));
  assert.deepEqual(lines.centre, [1, 1, 1]);
});
