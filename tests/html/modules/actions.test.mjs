// The action table: keys and gestures to changes of the state.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { ACTIONS, KEYS, POINTER_MOVES, keyAction, pointerAction } from '../../../src/draw/html/page/actions.js';
import { initialState } from '../../../src/draw/html/page/state.js';

const context = { frames: 6, modes: new Map([['1', { frequency: 10, frames: [4, 5, 6] }]]), startTurn: [0, 0, 0, 1],
  positions: new Float32Array(30).map((_, k) => (k % 3 === 0 ? k : 0)) };
const state = (fields = {}) => ({ ...initialState({ turn: [0, 0, 0, 1] }), ...fields });
const act = (name, fields, detail = {}, where = context) => ACTIONS[name](state(fields), where, detail);

test('every key and gesture row names an action, and no key is in two rows', () => {
  for (const row of [...KEYS, ...POINTER_MOVES]) assert.ok(Object.hasOwn(ACTIONS, row.action), row.action);
  const keys = KEYS.flatMap((row) => row.keys);
  assert.equal(new Set(keys).size, keys.length);
  assert.equal(keyAction(']'), 'stepOn');
  assert.equal(keyAction('r', { ctrlKey: true }), null);
  assert.equal(keyAction('q'), null);
});

test('a pointer pinches with two down, moves with the right button or Shift, else turns', () => {
  const cases = [[{ count: 2, button: 2 }, 'pinch'], [{ count: 1, button: 2 }, 'move'],
    [{ count: 1, button: 0, shiftKey: true }, 'move'], [{ count: 1, button: 0 }, 'drag']];
  for (const [pointer, want] of cases) assert.equal(pointerAction(pointer), want);
});

test('zooms stay within their limits', () => {
  assert.equal(act('zoomIn', { zoom: 190 }).zoom, 200);
  assert.equal(act('zoomOut', { zoom: 0.055 }).zoom, 0.05);
  assert.equal(act('wheel', { zoom: 1 }, { deltaY: -1e6 }).zoom, 200);
  assert.equal(act('pinch', { zoom: 2 }, { ratio: 1.5 }).zoom, 3);
});

test('steps stop the play (and a mode\'s swing) and keep to the mode\'s frames, wrapping with loop', () => {
  assert.deepEqual(act('stepOn', { frame: 2, playing: true }), { playing: false, frame: 3, phase: null });
  assert.deepEqual(act('stepOn', { frame: 6, mode: '1' }), { playing: false, frame: 4, phase: null });
  assert.deepEqual(act('stepOn', { frame: 6, mode: '1', loop: false }), { playing: false, frame: undefined, phase: null });
  assert.deepEqual(act('stepBack', { frame: 0 }), { playing: false, frame: 6, phase: null });
  assert.deepEqual(act('playOrPause', { playing: true }), { playing: false });
  assert.deepEqual(act('playOrPause', {}, {}, { ...context, frames: 0 }), {});
});

test('a move follows the pointer across the screen; a click picks; reset goes back to the start', () => {
  assert.deepEqual(act('move', { shift: [1, 1] }, { dx: 10, dy: 4, perPixel: 0.5 }).shift, [6, -1]);
  assert.deepEqual(act('click', { picks: [1, 2] }, { atom: 7 }).picks, [1, 2, 7]);
  assert.deepEqual(act('reset', { zoom: 3, shift: [2, 2], turn: [1, 0, 0, 0] }),
    { turn: [0, 0, 0, 1], shift: [0, 0], zoom: 1 });
  assert.notDeepEqual(act('drag', {}, { dx: 5, dy: 0 }).turn, [0, 0, 0, 1]);
});

test('each pick after the first adds its measurement, in the frame shown, to the list', () => {
  const one = act('click', { frame: 2 }, { atom: 1 });
  assert.deepEqual(one, { picks: [1] });
  const two = act('click', { picks: [1], frame: 2 }, { atom: 4 });
  assert.deepEqual(two.measures, [{ kind: 'distance', atoms: [1, 4], value: 9, frame: 2 }]);
  const fifth = act('click', { picks: [1, 2, 3, 4], measures: two.measures }, { atom: 5 });
  assert.deepEqual(fifth, { picks: [5] });
  // A click beside the balls ends the picks and keeps the list; Esc clears both.
  assert.deepEqual(act('click', { picks: [1, 4], measures: two.measures }, { atom: -1 }), { picks: [] });
  assert.deepEqual(act('clearMeasures', { picks: [1], measures: two.measures }), { picks: [], measures: [] });
});
