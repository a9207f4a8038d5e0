// Labels placed only where they can be read.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { LABELLED_MOST, labelText, placeLabels } from '../../../src/draw/html/page/labels.js';

const item = (x, y, depth, radius = 10) => ({ x, y, depth, radius, width: 20, height: 14 });

test('nearest balls first, no label over another, none for small balls or off the canvas', () => {
  const items = [item(50, 50, 1), item(55, 52, 5), item(120, 50, 0), item(200, 50, 0, 3), item(-30, 50, 0)];
  assert.deepEqual(placeLabels(items, 300, 100).sort(), [1, 2]);
  assert.equal(labelText('Si', 11), 'Si12');
});

test('past the most that can be read, no labels at all', () => {
  const many = Array.from({ length: LABELLED_MOST + 1 }, (_, k) => item(40 * (k % 100), 20 * Math.floor(k / 100), 0));
  assert.deepEqual(placeLabels(many, 4000, 1000), []);
  assert.equal(placeLabels(many.slice(1), 4000, 1000).length, LABELLED_MOST);
});
