// Decoding the page's data: packed stick pairs, the typed arrays, the bond
// rule of a stick and a frame's positions.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { decodePage, framePositions, kindShown, unpackPairs, KIND_CORNER, KIND_IMAGE, KIND_SURFACE }
  from '../../../src/draw/html/page/decode.js';

const base64 = (bytes) => Buffer.from(bytes).toString('base64');
const words = (array) => base64(new Uint8Array(array.buffer));

// Packs pairs as quorvel-html does: seven bits a byte, first atom less the
// previous pair's, second less the first and one.
function packPairs(pairs) {
  const bytes = [];
  const put = (value) => {
    for (; value >= 128; value = Math.floor(value / 128)) bytes.push((value % 128) | 128);
    bytes.push(value);
  };
  let previous = 0;
  for (let k = 0; k < pairs.length; k += 2) {
    put(pairs[k] - previous);
    put(pairs[k + 1] - pairs[k] - 1);
    previous = pairs[k];
  }
  return base64(bytes);
}

test('packed pairs unpack to the atom numbers, up to the largest 32-bit number', () => {
  const pairs = [0, 1, 0, 5, 3, 200, 3, 131075, 70000, 4000000000, 4000000000, 4294967295];
  assert.deepEqual([...unpackPairs(packPairs(pairs))], pairs);
  assert.deepEqual([...unpackPairs('')], []);
});

function samplePage() {
  return {
    title: 't', width: 10, height: 10, view: [1, 0, 0, 0, 1, 0, 0, 0, 1],
    species: [
      { name: 'Si', drawn: true, radius: 1, colour: [1, 0, 0] },
      { name: 'O', drawn: true, radius: 0.5, colour: [0, 0, 1] },
      { name: 'X', drawn: false, radius: 0, colour: [0, 0, 0] },
    ],
    rules: [{ species: [1, 0], radius: 0.2, colour: [0.5, 0.5, 0.5] }, { species: [1, 1], radius: 0.1, colour: [0, 1, 0] }],
    atoms: 3,
    atomSpecies: words(new Uint32Array([0, 2, 1])),
    atomKind: base64([0, 0, KIND_IMAGE]),
    positions: words(new Float32Array([0, 0, 0, 1, 1, 1, 2, 2, 2])),
    lines: words(new Float32Array([])),
    stickSets: [packPairs([0, 2])],
    movie: { frames: 2, atoms: 1, positions: words(new Float32Array([5, 5, 5, 6, 6, 6])), headers: ['a', 'b'],
      stickSet: [0, 0] },
  };
}

test('the page decodes to drawn atoms, rules of either order and frame positions', () => {
  const page = decodePage(samplePage());
  assert.deepEqual(page.drawnAtoms, [0, 2]);
  assert.equal(page.speciesOf(2).name, 'O');
  assert.equal(page.ruleOf(0, 2).radius, 0.2);
  assert.equal(page.ruleOf(2, 0).radius, 0.2);
  assert.equal(page.ruleOf(2, 2).radius, 0.1);
  assert.deepEqual([...page.stickSets[0]], [0, 2]);
  const out = new Float32Array(9);
  // The movie moves only the first atom: the others keep the scene's place.
  assert.deepEqual([...framePositions(page, 2, out)], [6, 6, 6, 1, 1, 1, 2, 2, 2]);
  assert.deepEqual([...framePositions(page, 0, out)], [0, 0, 0, 1, 1, 1, 2, 2, 2]);
});

test('each kind of atom has its switch', () => {
  const state = { cell: false, images: true, surface: false };
  assert.deepEqual([0, KIND_IMAGE, KIND_CORNER, KIND_SURFACE].map((kind) => kindShown(kind, state)),
    [true, true, false, false]);
});
