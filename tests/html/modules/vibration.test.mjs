// A mode's motion from its frames, its swing and its arrows.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { amplitudeOf, arrowEnds, modeMotion, swungPositions } from '../../../src/draw/html/page/vibration.js';

test('a mode frame\'s header gives its amplitude, the number after "cm-1"', () => {
  const cases = [
    ['frame mode    7  1595.3 cm-1   0.866', 0.866],
    ['frame mode    7  -203.2 cm-1  -0.500', -0.5],
    ['frame mode    7  1595.3 cm-1', null],
    ['frame mode    7  1595.3 cm-1   abc', null],
    ['frame    0  0step   0   energy =     -8.5123417', null],
    [`frame mode 1 2.0 cm-1 ${'7'.repeat(200000)}x`, null],
  ];
  for (const [header, want] of cases) assert.equal(amplitudeOf(header), want, header.slice(0, 40));
});

// Frames as the converter writes them: rest plus vector times each
// amplitude, rounded to three decimals.
const rest = [1, 2, 3, -4, 0.5, 0];
const vector = [0.1, -0.7, 0, 0.25, 0.3, -0.45];
const amplitudes = [0, 0.866, -0.866];
const frames = amplitudes.map((a) => rest.map((x, v) => Math.round((x + a * vector[v]) * 1000) / 1000));

test('the displacement and the rest geometry come back from the frames, rounding averaged out', () => {
  for (const given of [amplitudes, [null, null, null]]) {
    const motion = modeMotion(frames, given);
    rest.forEach((x, v) => assert.ok(Math.abs(motion.base[v] - x) < 1e-3, `base ${v}: ${motion.base[v]}`));
    vector.forEach((x, v) => assert.ok(Math.abs(motion.vector[v] - x) < 2e-3, `vector ${v}: ${motion.vector[v]}`));
    assert.ok(Math.abs(motion.largest - 0.866) < 1e-3);
  }
  // A swing at half the largest amplitude lies between rest and the frame.
  const half = swungPositions(modeMotion(frames, amplitudes), 0.433, new Float32Array(6));
  half.forEach((x, v) => assert.ok(Math.abs(x - (rest[v] + 0.433 * vector[v])) < 2e-3));
  // One frame, or frames that do not move: no displacement.
  assert.deepEqual([...modeMotion([rest], [0]).vector], [0, 0, 0, 0, 0, 0]);
  assert.deepEqual([...modeMotion([rest, rest], [0.5, 0.5]).base].map((x) => Math.round(x * 10) / 10), rest);
});

test('an arrow runs from each moving atom along its displacement, with two barbs at its tip', () => {
  const ends = arrowEnds([0, 1], new Float32Array([1, 1, 1, 5, 5, 5]), new Float32Array([0, 0, 2, 0, 0, 0]), 1.5);
  assert.equal(ends.length, 18);  // the atom at rest has none
  assert.deepEqual([...ends.slice(0, 6)], [1, 1, 1, 1, 1, 4]);
  for (const barb of [ends.slice(9, 12), ends.slice(15, 18)]) {
    assert.ok(Math.abs(barb[2] - 3.25) < 1e-6, `barb ${barb}`);
    assert.ok(Math.abs(Math.hypot(barb[0] - 1, barb[1] - 1) - 0.12 * 3) < 1e-6, `barb ${barb}`);
  }
  assert.equal(arrowEnds([0], new Float32Array(3), new Float32Array(0), 1).length, 0);
});
