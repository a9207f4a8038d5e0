// The mathematics of the view: the turn as a quaternion [x, y, z, w] (the
// rotation from the scene's axes to the screen's), views along a direction,
// the cameras' frames and the zoom. Each formula keeps the order of the
// WebGL library's own, so that a view gives the same picture bit for bit.
import { cross, dot } from './vectors.js';

export const ZOOM_MIN = 0.05;
export const ZOOM_MAX = 200;
export const FIELD_OF_VIEW = 30;  // degrees, of the perspective camera's height

export const clampZoom = (zoom) => Math.min(Math.max(zoom, ZOOM_MIN), ZOOM_MAX);

const length = (v) => Math.sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
const scaled = (v, s) => [v[0] * s, v[1] * s, v[2] * s];
const normalised = (v) => scaled(v, 1 / (length(v) || 1));

// The turn that puts `right`, `up` and `toward` (unit vectors at right
// angles) along the screen's x, y and z: their matrix's rows as a quaternion.
function turnOfBasis(right, up, toward) {
  const [m11, m12, m13] = right;
  const [m21, m22, m23] = up;
  const [m31, m32, m33] = toward;
  const trace = m11 + m22 + m33;
  if (trace > 0) {
    const s = 0.5 / Math.sqrt(trace + 1.0);
    return [(m32 - m23) * s, (m13 - m31) * s, (m21 - m12) * s, 0.25 / s];
  }
  if (m11 > m22 && m11 > m33) {
    const s = 2.0 * Math.sqrt(1.0 + m11 - m22 - m33);
    return [0.25 * s, (m12 + m21) / s, (m13 + m31) / s, (m32 - m23) / s];
  }
  if (m22 > m33) {
    const s = 2.0 * Math.sqrt(1.0 + m22 - m11 - m33);
    return [(m12 + m21) / s, 0.25 * s, (m23 + m32) / s, (m13 - m31) / s];
  }
  const s = 2.0 * Math.sqrt(1.0 + m33 - m11 - m22);
  return [(m13 + m31) / s, (m23 + m32) / s, 0.25 * s, (m21 - m12) / s];
}

// The page's starting view: the program's nine numbers, right, up and toward.
export const turnOfView = (v) => turnOfBasis([v[0], v[1], v[2]], [v[3], v[4], v[5]], [v[6], v[7], v[8]]);

// The view from the side `toward` points to: up is the z axis, or the y
// axis when the line of sight lies closest to z (as quorvel-svg does it).
// Null for a direction of no length.
export function turnToward(toward) {
  const t = normalised(toward);
  if (!(dot(t, t) > 0)) return null;
  const alongZ = Math.abs(t[2]) >= Math.abs(t[0]) && Math.abs(t[2]) >= Math.abs(t[1]);
  const along = alongZ ? [0, 1, 0] : [0, 0, 1];
  const d = -dot(along, t);
  const up = normalised([along[0] + t[0] * d, along[1] + t[1] * d, along[2] + t[2] * d]);
  return turnOfBasis(cross(up, t), up, t);
}

// `turn` followed by a turn about the screen's x axis, then its y axis
// (angles in radians).
export function turned(turn, aboutX, aboutY) {
  const c1 = Math.cos(aboutX / 2);
  const c2 = Math.cos(aboutY / 2);
  const c3 = Math.cos(0 / 2);
  const s1 = Math.sin(aboutX / 2);
  const s2 = Math.sin(aboutY / 2);
  const s3 = Math.sin(0 / 2);
  const ax = s1 * c2 * c3 + c1 * s2 * s3;
  const ay = c1 * s2 * c3 - s1 * c2 * s3;
  const az = c1 * c2 * s3 + s1 * s2 * c3;
  const aw = c1 * c2 * c3 - s1 * s2 * s3;
  const [bx, by, bz, bw] = turn;
  return [
    ax * bw + aw * bx + ay * bz - az * by,
    ay * bw + aw * by + az * bx - ax * bz,
    az * bw + aw * bz + ax * by - ay * bx,
    aw * bw - ax * bx - ay * by - az * bz,
  ];
}

const AXES = { x: [1, 0, 0], y: [0, 1, 0], z: [0, 0, 1] };
const CELL_AXES = ['a', 'b', 'c'];

// A direction from the scripting interface: three finite numbers, or an
// axis name "x", "y", "z", or with a cell "a", "b", "c", each with an
// optional sign in front. Null for anything else.
export function directionOf(dir, cell) {
  if (Array.isArray(dir) && dir.length === 3 && dir.every(Number.isFinite)) return dir.slice();
  if (typeof dir !== 'string') return null;
  const sign = dir.startsWith('-') ? -1 : 1;
  const name = dir.startsWith('-') || dir.startsWith('+') ? dir.slice(1) : dir;
  if (Object.hasOwn(AXES, name)) return scaled(AXES[name], sign);
  const index = CELL_AXES.indexOf(name);
  if (index >= 0 && cell) return scaled(cell[index], sign);
  return null;
}

// Where the cameras stand for a scene of `reach` on a canvas of
// width x height: the orthographic camera's box, the perspective camera's
// distance at zoom 1, and their near and far planes. With `covered`, the
// pixels at the canvas's right edge that the panel covers, the scene fits
// the rest and its centre moves to the middle of the rest (`offset`
// pixels to the left).
export function cameraFrame(reach, width, height, covered = 0) {
  const aspect = width / height;
  const fitAspect = (width - covered) / height;
  const fit = reach * 1.04;  // a little margin around the farthest ball
  const halfHeight = fit / Math.min(fitAspect, 1);
  const halfWidth = covered > 0 ? halfHeight * aspect : fit * Math.max(aspect, 1);
  return {
    reach,
    width,
    height,
    aspect,
    offset: covered / 2,
    orthographic: { left: -halfWidth, right: halfWidth, top: halfHeight, bottom: -halfHeight,
      near: reach * 0.5, far: reach * 8, distance: reach * 4 },
    perspectiveDistance: fit / Math.sin((FIELD_OF_VIEW / 2) * Math.PI / 180) / Math.min(fitAspect, 1),
  };
}

// The perspective camera at `zoom`: its distance from the centre and its planes.
export function perspectivePlace(frame, zoom) {
  const distance = frame.perspectiveDistance / zoom;
  return { distance, near: Math.max(distance - frame.reach * 1.5, frame.reach * 0.01),
    far: distance + frame.reach * 1.5 };
}

// Scene length per canvas pixel at the centre's depth: what a drag of one
// pixel moves the scene by.
export function worldPerPixel(frame, perspective, zoom) {
  if (!perspective) return (frame.orthographic.top - frame.orthographic.bottom) / zoom / frame.height;
  return 2 * Math.tan((FIELD_OF_VIEW / 2) * Math.PI / 180) * perspectivePlace(frame, zoom).distance / frame.height;
}
