// The state and its one change function.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { DRAWN, FIELDS, PARTS, changer, initialState, refreshAll } from '../../../src/draw/html/page/state.js';

// A change function over a fresh state that records refreshes and drawings.
function recorded() {
  const state = initialState({ turn: [0, 0, 0, 1] });
  const calls = [];
  const refresh = Object.fromEntries(PARTS.map((part) => [part, () => calls.push(part)]));
  const change = changer(state, refresh, () => calls.push('draw'));
  return { state, calls, change, refresh };
}

test('every field shows in known parts, and every drawn part is a part', () => {
  for (const [name, field] of Object.entries(FIELDS)) {
    assert.ok(field.parts.length > 0 && field.parts.every((part) => PARTS.includes(part)), name);
  }
  assert.ok([...DRAWN].every((part) => PARTS.includes(part)));
});

test('a change refreshes each part once, in order, and asks for one drawing', () => {
  const { state, calls, change } = recorded();
  const changed = change({ frame: 3, cell: false, zoom: 2 });
  assert.deepEqual([...changed].sort(), ['cell', 'frame', 'zoom']);
  assert.deepEqual(state.frame, 3);
  assert.deepEqual(calls, ['positions', 'balls', 'sticks', 'box', 'arrows', 'camera', 'frameText', 'picksText',
    'hoverText', 'toggles', 'energyPlot', 'overlay', 'address', 'draw']);
});

test('a change of text alone draws nothing; an unchanged value refreshes nothing', () => {
  const { calls, change } = recorded();
  change({ hover: 4 });
  assert.deepEqual(calls, ['hoverText']);
  calls.length = 0;
  // Equal arrays, the same number, and undefined (no change asked) leave all as it is.
  assert.equal(change({ hover: 4, turn: [0, 0, 0, 1], zoom: 1, frame: undefined }).size, 0);
  assert.deepEqual(calls, []);
});

test('a field the state lacks is the caller\'s fault', () => {
  const { change } = recorded();
  assert.throws(() => change({ frames: 2 }), /no state field "frames"/);
});

test('the whole state shows with each part once', () => {
  const { state, calls, refresh } = recorded();
  refreshAll(state, refresh);
  assert.deepEqual(calls, PARTS);
});
