// Vibration modes from the frame headers, the frames that play and the steps.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { frameHeaderText, modeChoices, modeOf, modesOf, playRange, stepFrom } from '../../../src/draw/html/page/frames.js';

test('a header names a mode and its frequency, or none', () => {
  const cases = [
    ['frame mode    1     0.0 cm-1   0.000', { number: '1', frequency: 0 }],
    ['  frame mode   12  1595.3 cm-1   0.500', { number: '12', frequency: 1595.3 }],
    ['frame mode 7 3756.1cm-1', { number: '7', frequency: 3756.1 }],
    ['frame mode 7 -12.5cm-1cm-1', { number: '7', frequency: -12.5 }],
    ['frame mode3 10 cm-1', { number: '3', frequency: 10 }],
    ['frame    0  0step   0   energy =     -8.5123417', null],
    ['frame mode', null],
    ['frame mode 5', null],
    ['frame mode 5 cm-1', null],
    ['frame mode 5 12.0 cm', null],
    ['frame mode x 12.0 cm-1', null],
    // Two hundred thousand digits and no frequency: read once, no mode.
    [`frame mode ${'7'.repeat(200000)}`, null],
    [`frame mode 1 ${'7'.repeat(200000)}`, null],
  ];
  for (const [header, want] of cases) assert.deepEqual(modeOf(header), want, header.slice(0, 40));
});

test('modes gather their frames and list lowest frequency first', () => {
  const modes = modesOf(['frame mode 2 300.0 cm-1', 'frame mode 2 300.0 cm-1', 'frame mode 1 50.5 cm-1', 'frame 4',
    'frame mode 3 1595.25 cm-1']);
  assert.deepEqual([...modes.keys()], ['2', '1', '3']);
  assert.deepEqual(modes.get('2').frames, [1, 2]);
  assert.deepEqual(modeChoices(modes), [['1', '50.5 cm-1 (mode 1)'], ['2', '300.0 cm-1 (mode 2)'],
    ['3', '1595.3 cm-1 (mode 3)']]);
  assert.deepEqual(playRange(5, modes, '1'), [3]);
  // A negative frequency is an imaginary mode, listed first.
  const imaginary = modesOf(['frame mode 1 300.0 cm-1', 'frame mode 2 -203.2 cm-1', 'frame mode 3 -12.5 cm-1']);
  assert.deepEqual(modeChoices(imaginary).map(([, text]) => text), ['203.2i cm-1 (mode 2)', '12.5i cm-1 (mode 3)',
    '300.0 cm-1 (mode 1)']);
  assert.deepEqual(playRange(3, modes, null), [1, 2, 3]);
});

test('steps go through the range, wrap with loop and stop at its ends without', () => {
  const range = [4, 5, 6];
  const cases = [
    [5, 1, false, 6], [6, 1, true, 4], [6, 1, false, null], [4, -1, true, 6], [4, -1, false, null],
    [0, 1, false, 4], [0, -1, false, 6], [9, 1, true, 4],
  ];
  for (const [frame, by, loop, want] of cases) assert.equal(stepFrom(range, frame, by, loop), want, `${frame} ${by} ${loop}`);
  assert.equal(stepFrom([], 0, 1, true), null);
});

test('a frame header shows the step\'s energy and gradient under it where the converter gave them', () => {
  const headers = ['frame    0  0 step 0', 'frame    1  0 step 1', 'frame mode    1     0.0 cm-1   0.000'];
  const movie = { headers, energies: [-8.5123417, -8.5, null], gradients: [0.04121, null, null] };
  assert.deepEqual([0, 1, 2].map((f) => frameHeaderText(movie, f)), [
    'frame    0  0 step 0\nenergy -8.5123417  gradient 0.04121', 'frame    1  0 step 1\nenergy -8.5', headers[2]]);
  // A page of files alone has no energies.
  assert.equal(frameHeaderText({ headers, energies: null, gradients: null }, 0), headers[0]);
});
