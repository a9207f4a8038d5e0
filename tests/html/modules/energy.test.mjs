// The energies along an optimisation and the plot's points.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { energyOfHeader, frameEnergies, gradientOfHeader, plotPoints } from '../../../src/draw/html/page/energy.js';

test('a header gives its energy and gradient, in one pass', () => {
  const cases = [
    ['frame    0  0step   0   energy =     -8.5123417   |grad| =  0.041210    ', -8.5123417, 0.04121],
    ['frame 3 energy=-1.5e2', -150, null],
    ['frame 3 energy = abc |grad| = 2', null, 2],
    ['frame 3 energy -1.0', null, null],
    ['frame mode    7  1595.3 cm-1   0.866', null, null],
    [`frame energy = ${'7'.repeat(200000)}x`, null, null],
  ];
  for (const [header, energy, gradient] of cases) {
    assert.equal(energyOfHeader(header), energy, header.slice(0, 40));
    assert.equal(gradientOfHeader(header), gradient, header.slice(0, 40));
  }
});

test('the page\'s numbers come first, else the headers; no energy at all is no plot', () => {
  const headers = ['frame 0 energy = -1.5 |grad| = 0.1', 'frame 1 energy = -1.75'];
  assert.deepEqual(frameEnergies({ frames: 2, headers }), { energies: [-1.5, -1.75], gradients: [0.1, null] });
  assert.deepEqual(frameEnergies({ frames: 2, headers, energies: [-2, null], gradients: [null, 0.5] }),
    { energies: [-2, null], gradients: [null, 0.5] });
  assert.equal(frameEnergies({ frames: 2, headers: ['frame mode 1 2.0 cm-1 0.5', 'frame 2'] }), null);
});

test('points run from the first frame at the left to the last, the lowest energy at the bottom', () => {
  assert.deepEqual(plotPoints([3, null, 1], 100, 50, 5), [{ frame: 1, x: 5, y: 5 }, { frame: 3, x: 95, y: 45 }]);
  assert.deepEqual(plotPoints([2, 2], 100, 50, 5), [{ frame: 1, x: 5, y: 25 }, { frame: 2, x: 95, y: 25 }]);
  assert.deepEqual(plotPoints([7], 100, 50, 5), [{ frame: 1, x: 50, y: 25 }]);
});
