// What a surface point is, and its class's charge densities.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { classColours, classRange, surfaceText } from '../../../src/draw/html/page/surface.js';

test('a class stands for its densities, open at both ends of the scale', () => {
  const s = 0.0005600566;
  assert.deepEqual(classRange(11, 'averaged'), [-0.5 * s, 0.5 * s]);
  assert.deepEqual(classRange(12, 'averaged'), [0.5 * s, 1.5 * s]);
  assert.deepEqual(classRange(1, 'averaged'), [-Infinity, -9.5 * s]);
  assert.deepEqual(classRange(21, 'averaged'), [9.5 * s, Infinity]);
  assert.equal(surfaceText(13, '7', 'averaged'),
    'surface point (atom 14): charge class 7 of 21, charge density from -0.00252 to -0.00196 e/bohr\u00b2');
  assert.equal(surfaceText(0, '21', 'plain'), 'surface point (atom 1): charge class 21 of 21, charge density from 0.01727 e/bohr\u00b2');
  assert.equal(surfaceText(0, '7', null),
    'surface point (atom 1): charge class 7 of 21 (1: most negative, 11: neutral, 21: most positive charge density)');
});

test('the scale takes the classes the scene describes, in class order', () => {
  const species = [{ name: '12', drawn: true, colour: [1, 0.9, 0.9] }, { name: 'O', drawn: true, colour: [1, 0, 0] },
    { name: '1', drawn: true, colour: [0, 0, 1] }, { name: '07', drawn: true, colour: [0, 0, 0] },
    { name: '5', drawn: false, colour: [0, 0, 0] }];
  assert.deepEqual(classColours(species).map((c) => c.k), [1, 12]);
});
