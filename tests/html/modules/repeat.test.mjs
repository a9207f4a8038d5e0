// Repeats of the cell: the counts, which copies each place shows, the
// sticks between repeats and the repeated scene's extent.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { HOME_ONLY, NO_SHIFT, copyShown, crossSticks, repeatCounts, repeatMasks, repeatOf, repeatedBalls,
  repeatedBounds, repeatedSticks, stickShown } from '../../../src/draw/html/page/repeat.js';
import { KIND_CORNER } from '../../../src/draw/html/page/decode.js';

// A decoded page of [species, position, kind] atoms, with bond rules
// { species: [s, t], shortest, longest } between species numbers.
function page(atoms, rules = []) {
  const names = [...new Set(atoms.map(([name]) => name))];
  const atomSpecies = new Uint32Array(atoms.map(([name]) => names.indexOf(name)));
  const ruleOf = (i, j) => rules.find((r) => (r.species[0] === atomSpecies[i] && r.species[1] === atomSpecies[j]) ||
    (r.species[1] === atomSpecies[i] && r.species[0] === atomSpecies[j]));
  return {
    atomCount: atoms.length,
    atomSpecies,
    atomKind: new Uint8Array(atoms.map(([, , kind = 0]) => kind)),
    positions: new Float32Array(atoms.flatMap(([, p]) => p)),
    drawnAtoms: atoms.map((a, i) => i),
    rules,
    ruleOf,
  };
}

test('counts are whole numbers from 1 to 5, c held to 1 for a slab', () => {
  const cases = [
    [[[2, 2, 2], false], [2, 2, 2]],
    [[[9, 0, -3], false], [5, 1, 1]],
    [[[1.7, '2', 3], false], [1, 2, 3]],
    [[[3, 3, 3], true], [3, 3, 1]],
    [[['x', 1, 1], false], null],
    [[[1, 1], false], null],
    [[null, false], null],
  ];
  for (const [[counts, slab], want] of cases) assert.deepEqual(repeatCounts(counts, slab), want, String(counts));
  assert.deepEqual([0, 1, 2, 5].map((k) => repeatOf(k, [2, 3, 1])), [[0, 0, 0], [1, 0, 0], [0, 1, 0], [1, 2, 0]]);
});

// A square cell 2 wide: X at a corner and its copies on the far faces and
// the far edge, Y (another species) on a far face, and a corner ball.
const cell = [[2, 0, 0], [0, 2, 0], [0, 0, 2]];
const square = page([['X', [0, 0, 0]], ['X', [2, 0, 0]], ['X', [0, 2, 0]], ['X', [2, 2, 0]], ['Y', [2, 0, 0]],
  ['A1', [0, 0, 0], KIND_CORNER]]);

test('a copy on a far face shows only where no next repeat draws its twin', () => {
  const masks = repeatMasks(square, square.positions, cell);
  assert.deepEqual([...masks], [0, 1, 2, 3, 0, HOME_ONLY]);
  // 2 x 2 x 1 repeats: X on the 3 x 3 grid of places, Y on 4, the corner ball once.
  assert.equal(repeatedBalls(square.drawnAtoms, masks, [2, 2, 1]), 9 + 4 + 1);
  assert.equal(repeatedBalls(square.drawnAtoms, masks, [1, 1, 1]), 6);
  const cases = [[3, [1, 1, 0], true], [3, [0, 1, 0], false], [1, [0, 1, 0], false], [1, [1, 0, 0], true],
    [0, [0, 0, 0], true], [HOME_ONLY, [0, 0, 0], true], [HOME_ONLY, [1, 0, 0], false]];
  for (const [mask, repeat, want] of cases) assert.equal(copyShown(mask, repeat, [2, 2, 1]), want, `${mask} ${repeat}`);
  // A twin that is not shown hides nothing.
  const withoutFirst = repeatMasks(square, square.positions, cell, (i) => i !== 0);
  assert.deepEqual([...withoutFirst], [0, 0, 0, 3, 0, HOME_ONLY]);
  // A hidden corner (the cell box off) stays in the home cell alone once shown again.
  assert.deepEqual([...repeatMasks(square, square.positions, cell, (i) => i !== 5)], [...masks]);
  // Atoms at no place a grid holds (from a hostile file) have no twin, and take no time.
  const lost = page([['X', [1e38, 0, 0]], ['X', [NaN, 0, 0]], ['X', [1e38 - 2, 0, 0]], ['X', [0, 0, 0]]]);
  assert.deepEqual([...repeatMasks(lost, lost.positions, cell)], [0, 0, 0, 0]);
  assert.equal(crossSticks({ ...lost, rules: [{ species: [0, 0], shortest: 0, longest: 1.5 }], ruleOf: () => ({ shortest: 0,
    longest: 1.5 }) }, lost.positions, cell, 100).pairs.length, 0);
});

test('sticks join atoms of neighbouring repeats where the rules say, each once', () => {
  // P and Q 2 apart in a cell 3 long: no stick inside it, one across each face between repeats.
  const chain = page([['P', [0.5, 0, 0]], ['Q', [2.5, 0, 0]], ['A1', [0, 0, 0], KIND_CORNER], ['B2', [3, 0, 0], KIND_CORNER]],
    [{ species: [0, 1], shortest: 0, longest: 1.5 }, { species: [2, 3], shortest: 0, longest: 500 }]);
  const long = [[3, 0, 0], [0, 10, 0], [0, 0, 10]];
  const cross = crossSticks(chain, chain.positions, long, 100);
  // Q here, P in the next repeat along a: shift code (1 + 1) * 9 + 1 * 3 + 1.
  assert.deepEqual([...cross.pairs], [1, 0]);
  assert.deepEqual([...cross.codes], [22]);
  const masks = new Uint8Array(4);
  assert.equal(stickShown(masks, 1, 0, 22, [0, 0, 0], [2, 1, 1]), true);
  assert.equal(stickShown(masks, 1, 0, 22, [1, 0, 0], [2, 1, 1]), false);
  assert.equal(repeatedSticks(new Uint32Array(0), cross, masks, [3, 1, 1], () => true), 2);
  assert.equal(repeatedSticks(new Uint32Array([0, 1]), cross, masks, [3, 1, 1], (i) => i !== 1), 0);
  // A shortest distance keeps them apart; the limit cuts the list.
  const far = { ...chain, rules: [{ species: [0, 1], shortest: 1.2, longest: 1.5 }] };
  far.ruleOf = () => far.rules[0];
  assert.equal(crossSticks(far, far.positions, long, 100).pairs.length, 0);
  assert.equal(crossSticks(chain, chain.positions, long, 0).pairs.length, 0);
  assert.equal(NO_SHIFT, 13);
});

test('the repeated scene is centred on all repeats and reaches over them', () => {
  const geometry = { centre: [1, 1, 1], reach: 2, largestRadius: 0.5 };
  const grown = repeatedBounds(geometry, cell, [2, 1, 3]);
  assert.deepEqual(grown.centre, [2, 1, 3]);
  assert.equal(grown.reach, 2 + Math.hypot(2, 0, 4) / 2);
  assert.equal(repeatedBounds(geometry, null, [2, 2, 2]), geometry);
});
