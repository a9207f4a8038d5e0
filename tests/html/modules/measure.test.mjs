// Distances, angles and dihedrals of picked atoms, and their text with units.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { angle, dihedral, lengthText, measurement, measurementText, measurementsText }
  from '../../../src/draw/html/page/measure.js';

const close = (got, want) => assert.ok(Math.abs(got - want) < 1e-9, `${got}, not ${want}`);

test('angles, and dihedrals with their sign, over the cases that matter', () => {
  close(angle([1, 0, 0], [0, 0, 0], [0, 2, 0]), 90);
  close(angle([1, 0, 0], [0, 0, 0], [-3, 0, 0]), 180);
  assert.equal(angle([0, 0, 0], [0, 0, 0], [1, 0, 0]), 90);  // an arm of no length
  // Seen along q-r (+z), the bond r-s turned clockwise from q-p: positive.
  const cases = [
    [[1, 0, 0], [0, 0, 0], [0, 0, 1], [0, 1, 1], 90],
    [[1, 0, 0], [0, 0, 0], [0, 0, 1], [0, -1, 1], -90],
    [[1, 0, 0], [0, 0, 0], [0, 0, 1], [1, 0, 1], 0],
    [[1, 0, 0], [0, 0, 0], [0, 0, 1], [-1, 0, 1], 180],
    [[1, 0, 0], [0, 0, 0], [0, 0, 1], [1, 1, 1], 45],
    [[0, 0, -1], [0, 0, 0], [0, 0, 1], [0, 1, 1], 0],  // three atoms in a line
  ];
  for (const [p, q, r, s, want] of cases) close(dihedral(p, q, r, s), want);
});

test('a measurement of one to four atoms, and its text with and without a known unit', () => {
  const positions = new Float32Array([0, 0, 0, 3, 0, 0, 3, 4, 0, 3, 4, 5]);
  const names = ['O', 'H', 'H', 'C'];
  const nameOf = (i) => names[i];
  assert.deepEqual(measurement([2], positions), { kind: 'atom', atoms: [2], value: null });
  const d = measurement([0, 2], positions);
  assert.deepEqual([d.kind, d.value], ['distance', 5]);
  assert.equal(measurementText(d, nameOf, 'angstrom'), 'distance O1-H3: 5.000 \u00c5');
  assert.equal(measurementText(d, nameOf, 'pm'), 'distance O1-H3: 5.0 pm');
  assert.equal(measurementText(d, nameOf, null), "distance O1-H3: 5.000 (in the file's length unit)");
  const a = measurement([1, 0, 2], positions);
  assert.equal(measurementText(a, nameOf, 'bohr'), 'angle H2-O1-H3: 53.13 degrees');
  const t = measurement([0, 1, 2, 3], positions);
  assert.equal(measurementText(t, nameOf, 'bohr'), 'dihedral O1-H2-H3-C4: 90.00 degrees');
  assert.equal(lengthText(1.8119, 'bohr'), '1.812 bohr');
  assert.equal(measurementsText([{ ...d, frame: 0 }, { ...a, frame: 3 }], nameOf, 'bohr'),
    'distance O1-H3: 5.000 bohr\nangle H2-O1-H3: 53.13 degrees (frame 3)');
});
