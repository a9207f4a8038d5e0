// The view kept in the URL fragment: written, read back, and hostile fragments.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { changeOf, changeOfObject, fragmentOf, keptState } from '../../../src/draw/html/page/fragment.js';
import { initialState } from '../../../src/draw/html/page/state.js';

const context = { frames: 12, modes: new Map([['7', { frequency: 1595, frames: [1, 2] }]]) };

test('a state goes to the fragment and comes back; the start state writes nothing', () => {
  const initial = initialState({ turn: [0, 0, 0, 1] });
  assert.equal(fragmentOf(initial, initial), '');
  const s = Math.SQRT1_2;
  const state = { ...initial, turn: [s, 0, 0, s], zoom: 2.5, shift: [0.25, -1], frame: 7, mode: '7', cell: false,
    labels: true, theme: 'light', speed: 30, picks: [3], hover: 2 };
  const fragment = fragmentOf(state, initial);
  assert.ok(!fragment.includes('picks') && !fragment.includes('hover'), fragment);
  const back = { ...initial, ...changeOf(`#${fragment}`, context) };
  assert.deepEqual(keptState(back), { ...keptState(state), turn: back.turn });
  back.turn.forEach((x, k) => assert.ok(Math.abs(x - state.turn[k]) < 1e-6));
  // mode back to all frames is kept as well.
  assert.deepEqual(changeOf(fragmentOf({ ...state, mode: null }, { ...initial, mode: '7' }), context).mode, null);
});

test('values that do not fit their field are left out', () => {
  const patch = changeOf([
    'frame=13', 'zoom=1e9', 'turn=0,0,0,0', 'shift=1,2,3', 'cell=yes', 'theme=%3Cscript%3E', 'mode=8',
    'speed=11', 'picks=1,2', 'nothing', 'labels=%E0%A4%A', 'perspective=1', 'frame=', 'images=0'].join('&'), context);
  assert.deepEqual(patch, { perspective: true, images: false });
  // A quaternion is kept of unit length.
  assert.deepEqual(changeOf('turn=0,0,0,2', context).turn, [0, 0, 0, 1]);
});

test('an object such as state() gives is read as a fragment is', () => {
  assert.deepEqual(changeOfObject({ zoom: 3, cell: false, mode: null, frame: 99, turn: 'x', extra: 1 }, context),
    { zoom: 3, cell: false, mode: null });
  assert.deepEqual(changeOfObject(null, context), {});
});

test('repeats, style, colours and the vibration and movie settings are kept, strictly read', () => {
  const initial = initialState({ turn: [0, 0, 0, 1] });
  const name = '</script>, O:1';  // a species name with the separators in it
  const state = { ...initial, repeat: [2, 1, 5], style: 'spacefill', colours: { Si: '#20c040', [name]: '#ff0000' },
    smooth: false, amplitude: 2.5, arrows: true, arrowScale: 4, recordFps: 24, recordLoops: 2, phase: 1.5 };
  const fragment = fragmentOf(state, initial);
  assert.ok(!fragment.includes('phase') && !fragment.includes('<'), fragment);
  assert.deepEqual(keptState({ ...initial, ...changeOf(fragment, context) }), keptState(state));
  const bad = changeOf(['repeat=6,1,1', 'repeat=1.5,1,1', 'style=cartoon', 'colours=Si:20c04', 'amplitude=9',
    'arrowScale=-1', 'recordFps=7', 'recordLoops=1.5', 'colours=%E0%A4%A:ff0000'].join('&'), context);
  assert.deepEqual(bad, {});
  // An object's colours are read as their fragment is.
  assert.deepEqual(changeOfObject({ colours: { O: '#0000ff' }, repeat: [3, 3, 1] }, context),
    { colours: { O: '#0000ff' }, repeat: [3, 3, 1] });
  assert.deepEqual(changeOf('colours=', context).colours, {});
});
