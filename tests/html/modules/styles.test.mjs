// The drawing styles' radii and the user's colours.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { STYLES, colourOf, colourText, elementOf, styleOf, vanDerWaals } from '../../../src/draw/html/page/styles.js';

test('van der Waals radii by element, in the file\'s unit', () => {
  const cases = [['C', 'angstrom', 1.7], ['C ', 'picometre', 170], ['c', 'bohr', 1.7 / 0.529177],
    ['Si', null, 2.1 / 0.529177], ['Xx', 'angstrom', 2.0], ['7', 'angstrom', null], ['A1', 'angstrom', null],
    ['Abc', 'angstrom', null]];
  for (const [name, unit, want] of cases) {
    const got = vanDerWaals(name, unit);
    assert.ok(want === null ? got === null : Math.abs(got - want) < 1e-9, `${name} ${unit}: ${got}`);
  }
  assert.equal(elementOf(' mg '), 'Mg');
});

test('each style sizes the balls and shows the sticks its way', () => {
  const species = { name: 'O', radius: 0.3 };
  const radii = STYLES.map((style) => styleOf(style, 'angstrom').ballRadius(species, 0.1));
  assert.deepEqual(radii.map((r) => Math.round(r * 1000) / 1000), [0.3, 1.52, 0.125, 0]);
  assert.deepEqual(STYLES.map((style) => [styleOf(style).sticks, styleOf(style).lines]),
    [[true, false], [false, false], [true, false], [true, true]]);
  // A surface point keeps its size in spacefill; a species without sticks keeps a small ball.
  assert.equal(styleOf('spacefill', 'bohr').ballRadius({ name: '7', radius: 0.05 }, 0), 0.05);
  assert.ok(Math.abs(styleOf('sticks').ballRadius(species, 0) - 0.09) < 1e-12);
});

test('colours go to and from "#rrggbb"', () => {
  assert.deepEqual(colourOf('#ff8000'), [1, 128 / 255, 0]);
  assert.equal(colourText([1, 128 / 255, 0]), '#ff8000');
  assert.equal(colourText([2, -1, 0.5]), '#ff0080');
  for (const bad of ['ff8000', '#ff80', '#gg8000', '#ff800z', 12, null]) assert.equal(colourOf(bad), null, String(bad));
});
