// Views: the turn toward a direction, turns by angles, directions by name
// and the cameras' frames.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cameraFrame, clampZoom, directionOf, turnOfView, turnToward, turned, worldPerPixel }
  from '../../../src/draw/html/page/view.js';

// v turned by the quaternion q.
function rotate([x, y, z, w], v) {
  const t = [2 * (y * v[2] - z * v[1]), 2 * (z * v[0] - x * v[2]), 2 * (x * v[1] - y * v[0])];
  return [v[0] + w * t[0] + y * t[2] - z * t[1], v[1] + w * t[1] + z * t[0] - x * t[2],
    v[2] + w * t[2] + x * t[1] - y * t[0]];
}
function assertNear(got, want, what) {
  assert.ok(got.every((x, k) => Math.abs(x - want[k]) < 1e-12), `${what}: ${got}, not ${want}`);
}

test('a view toward a direction puts it along the screen\'s z, with z (or y, looking along z) up', () => {
  const cases = [
    // toward, what shows up, what shows right
    [[1, 0, 0], [0, 0, 1], [0, 1, 0]],
    [[0, -2, 0], [0, 0, 1], [1, 0, 0]],
    [[0, 0, 3], [0, 1, 0], [1, 0, 0]],
    [[1, 1, 0.5], [-0.5, -0.5, 2], null],
  ];
  for (const [toward, up, right] of cases) {
    const q = turnToward(toward);
    const length = Math.hypot(...toward);
    assertNear(rotate(q, toward.map((x) => x / length)), [0, 0, 1], `toward ${toward}`);
    const upLength = Math.hypot(...up);
    assertNear(rotate(q, up.map((x) => x / upLength)), [0, 1, 0], `up for ${toward}`);
    if (right) assertNear(rotate(q, right), [1, 0, 0], `right for ${toward}`);
  }
  assert.equal(turnToward([0, 0, 0]), null);
});

test('the page\'s view of right, up and toward is its basis, in each branch of the conversion', () => {
  const bases = [
    [[1, 0, 0], [0, 1, 0], [0, 0, 1]],
    [[-1, 0, 0], [0, 1, 0], [0, 0, -1]],  // half a turn about y: the largest term is m22
    [[1, 0, 0], [0, -1, 0], [0, 0, -1]],  // about x: m11
    [[-1, 0, 0], [0, -1, 0], [0, 0, 1]],  // about z: m33
  ];
  for (const [right, up, toward] of bases) {
    const q = turnOfView([...right, ...up, ...toward]);
    assertNear(rotate(q, right), [1, 0, 0], `right ${right}`);
    assertNear(rotate(q, up), [0, 1, 0], `up ${up}`);
  }
});

test('turns about the screen\'s axes follow the turn so far', () => {
  const quarter = Math.PI / 2;
  // About the screen's y axis a quarter turn brings x to -z; then about x, -z goes to y.
  const q = turned(turned([0, 0, 0, 1], 0, quarter), quarter, 0);
  assertNear(rotate(q, [1, 0, 0]), [0, 1, 0], 'x');
});

test('directions by numbers, axis names and cell vectors', () => {
  const cell = [[2, 0, 0], [0, 3, 0], [1, 1, 4]];
  const cases = [
    [[1, 2, 3], [1, 2, 3]], ['x', [1, 0, 0]], ['-y', [-0, -1, -0]], ['+z', [0, 0, 1]], ['c', [1, 1, 4]],
    ['-a', [-2, -0, -0]], ['w', null], ['toString', null], ['', null], [[1, 2, NaN], null], [[1, 2], null],
    [7, null],
  ];
  for (const [dir, want] of cases) assert.deepEqual(directionOf(dir, cell), want, `direction ${dir}`);
  assert.equal(directionOf('a', null), null);
});

test('the zoom stays within its limits; a pixel is the orthographic box over the zoomed height', () => {
  assert.deepEqual([1e-9, 1, 1e9].map(clampZoom), [0.05, 1, 200]);
  const frame = cameraFrame(10, 400, 200);
  assert.equal(frame.orthographic.right, 20.8);
  assert.equal(worldPerPixel(frame, false, 2), 20.8 / 2 / 200);
  // In perspective, a pixel at the centre's depth: nearer as the zoom grows.
  assert.ok(worldPerPixel(frame, true, 2) < worldPerPixel(frame, true, 1));
});
