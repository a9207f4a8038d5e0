// Draws the scene with the bundled WebGL library: balls, sticks and the cell
// box, from the decoded page (decode.js) and the viewer's state (state.js).
//
// Balls and sticks are drawn as two triangles each, not as an instance
// each (software renderers draw instances one by one): the vertex shader
// finds its ball or stick from gl_VertexID and reads it, and the atoms'
// positions, from float textures, so a frame step uploads only the
// positions. Balls are impostors, shaded as spheres in the fragment shader.
// Repeats of the cell are instances of the whole set (gl_InstanceID names
// the repeat), drawn from the home cell's textures; the position texture's
// fourth value is each atom's repeat mask (repeat.js).
import {
  BufferAttribute, BufferGeometry, DataTexture, FloatType, Group, InstancedBufferGeometry, LineBasicMaterial, LineSegments,
  Matrix4, Mesh, NearestFilter, OrthographicCamera, PerspectiveCamera, Points, RGBAFormat, Scene, ShaderMaterial,
  Sphere, Vector3, WebGLRenderer,
} from 'three';
import { shaders } from 'shaders';
import { FIELD_OF_VIEW, perspectivePlace } from './view.js';
import { repeatTotal, shiftOfCode } from './repeat.js';
import { rimStrength } from './theme.js';

const ARROW_COLOUR = [1, 0.85, 0.2];
const TEXTURE_WIDTH = 2048;  // texels a row of the float textures (TEXTURE_WIDTH in the shaders)
const SOFTWARE_RENDERERS = ['swiftshader', 'llvmpipe', 'softpipe', 'software'];

// Multisampling smooths the edges for free on a graphics card, but more
// than doubles the time of every picture in a software renderer.
function softwareRendering() {
  const gl = document.createElement('canvas').getContext('webgl2');
  if (!gl) return false;
  const info = gl.getExtension('WEBGL_debug_renderer_info');
  const name = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER)).toLowerCase();
  gl.getExtension('WEBGL_lose_context')?.loseContext();
  return SOFTWARE_RENDERERS.some((word) => name.includes(word));
}

function floatTexture(texels) {
  const rows = Math.max(1, Math.ceil(texels / TEXTURE_WIDTH));
  const texture = new DataTexture(new Float32Array(4 * TEXTURE_WIDTH * rows), TEXTURE_WIDTH, rows, RGBAFormat,
    FloatType);
  texture.magFilter = texture.minFilter = NearestFilter;
  texture.generateMipmaps = false;
  return texture;
}

// Colours go as one number, 256 steps a channel, exact in a float.
const packColour = (c) => Math.round(c[0] * 255) * 65536 + Math.round(c[1] * 255) * 256 + Math.round(c[2] * 255);

const defines = (more) => ({ TEXTURE_WIDTH, ...more });
// A shader's text: the shared head, then the named files.
const shader = (...names) => [shaders.shader_head, ...names.map((name) => shaders[name])].join('\n');

// The renderer of `page` on `stage` for a scene of `geometry` (cell.js's
// bounds) seen in `frame` (view.js's cameraFrame), in `theme` (theme.js).
// Throws where the browser has no WebGL.
export function createRenderer(page, geometry, startFrame, stage, startTheme) {
  let frame = startFrame;
  let theme = startTheme;
  let counts = [1, 1, 1];
  // With alpha, a picture can be saved without its background.
  const renderer = new WebGLRenderer({ antialias: !softwareRendering(), alpha: true, preserveDrawingBuffer: false });
  renderer.setPixelRatio(window.devicePixelRatio || 1);
  renderer.setSize(frame.width, frame.height);
  renderer.setClearColor(packColour(theme.background), 1);
  stage.appendChild(renderer.domElement);
  const canvas = renderer.domElement;
  const gl = renderer.getContext();
  const largestPoint = gl.getParameter(gl.ALIASED_POINT_SIZE_RANGE)[1];
  let { reach } = geometry;
  const centre = new Vector3(...geometry.centre);

  const box = frame.orthographic;
  const orthographic = new OrthographicCamera(box.left, box.right, box.top, box.bottom, box.near, box.far);
  orthographic.position.set(0, 0, box.distance);
  const perspective = new PerspectiveCamera(FIELD_OF_VIEW, frame.aspect, reach * 0.01, reach * 20);
  if (frame.offset > 0) placeOffset();

  const scene = new Scene();
  const pivot = new Group();  // turned and moved by the user
  const model = new Group();  // the atoms, centred
  model.position.copy(centre).negate();
  pivot.add(model);
  scene.add(pivot);

  const { drawnAtoms, speciesOf } = page;
  const positionTexture = floatTexture(page.atomCount);
  const ballCount = drawnAtoms.length;
  const ballTexture = floatTexture(ballCount);  // atom, radius (0: hidden), colour
  const uniforms = {
    cellA: { value: new Vector3() },
    cellB: { value: new Vector3() },
    cellC: { value: new Vector3() },
    repeats: { value: new Vector3(1, 1, 1) },
    pixelsPerUnit: { value: 1 },
    projection: { value: orthographic.projectionMatrix },
    positionTexture: { value: positionTexture },
    itemTexture: { value: ballTexture },
    rimColour: { value: new Vector3(...theme.rim) },
  };
  // Each ball is a point where the picture's balls are small enough for the
  // largest point the renderer draws (one primitive, half the work of a
  // square), and a square of two triangles otherwise.
  const ballMaterial = (asPoints) => new ShaderMaterial({
    uniforms,
    defines: defines(asPoints ? { AS_POINTS: 1 } : {}),
    vertexShader: shader('ball_varyings', 'ball_vertex'),
    fragmentShader: shader('ball_varyings', 'ball_fragment'),
  });
  // atom, atom, radius, colour; and the second atom's repeat less the first's
  const stickUniforms = { ...uniforms, itemTexture: { value: null }, shiftTexture: { value: null },
    homeSticks: { value: 0 } };
  const stickMaterial = new ShaderMaterial({
    uniforms: stickUniforms,
    defines: defines({}),
    vertexShader: shader('stick_vertex'),
    fragmentShader: shader('stick_fragment'),
  });
  // Sticks less than a pixel wide are lines (one primitive, not two triangles).
  const stickLineMaterial = new ShaderMaterial({
    uniforms: stickUniforms,
    defines: defines({}),
    vertexShader: shader('stick_line_vertex'),
    fragmentShader: shader('stick_line_fragment'),
  });
  const arrowMaterial = new ShaderMaterial({
    uniforms: { ...uniforms, colour: { value: new Vector3(...ARROW_COLOUR) } },
    defines: defines({}),
    vertexShader: shader('arrow_vertex'),
    fragmentShader: shader('arrow_fragment'),
  });
  const instanced = [];  // the geometries drawn once a repeat

  // A geometry of `vertices` vertices whose only attribute counts them (the
  // vertex shader needs only their numbers); its bounds are given, as the
  // library cannot find them from it.
  function countingGeometry(vertices) {
    const counting = new InstancedBufferGeometry();
    counting.setAttribute('position', new BufferAttribute(new Uint8Array(vertices), 1));
    counting.boundingSphere = new Sphere(centre.clone(), reach);
    counting.instanceCount = repeatTotal(counts);
    instanced.push(counting);
    return counting;
  }
  // Takes `mesh` out of the picture and frees its geometry.
  function drop(mesh) {
    model.remove(mesh);
    mesh.geometry.dispose();
    instanced.splice(instanced.indexOf(mesh.geometry), 1);
  }
  // Four vertices and two triangles per item.
  function itemMesh(count, material) {
    const squares = countingGeometry(4 * count);
    const index = new Uint32Array(6 * count);
    for (let k = 0, v = 0; k < 6 * count; k += 6, v += 4) {
      index[k] = v;
      index[k + 1] = v + 1;
      index[k + 2] = v + 2;
      index[k + 3] = v;
      index[k + 4] = v + 2;
      index[k + 5] = v + 3;
    }
    squares.setIndex(new BufferAttribute(index, 1));
    const mesh = new Mesh(squares, material);
    mesh.frustumCulled = false;
    return mesh;
  }

  // Each ball's rim on the theme's background, found once a colour (the
  // packed colour setBalls put in the ball's texel).
  let ballColour = (atom) => speciesOf(atom).colour;
  function setRims() {
    const rimOf = new Map();
    const b = ballTexture.image.data;
    drawnAtoms.forEach((atom, k) => {
      const key = b[4 * k + 2];
      if (!rimOf.has(key)) rimOf.set(key, rimStrength(ballColour(atom), theme.background));
      b[4 * k + 3] = rimOf.get(key);
    });
    ballTexture.needsUpdate = true;
  }
  // The radii, colours and rims follow in setBalls, before the first picture.
  drawnAtoms.forEach((atom, k) => { ballTexture.image.data[4 * k] = atom; });
  // The squares of balls and sticks are made when first needed: a large
  // scene seen whole needs only points and lines.
  let ballSquares = null;
  const ballPoints = new Points(countingGeometry(ballCount), ballMaterial(true));
  ballPoints.frustumCulled = false;
  model.add(ballPoints);
  let largestBall = 0;
  let forceLines = false;  // wireframe: sticks as lines at any size
  const largestStick = page.rules.reduce((r, rule) => Math.max(r, rule.radius), 0);

  let sticks = null;
  let stickLines = null;
  let stickSet = -1;
  let stickShown = null;  // the shown atoms the sticks' radii were set for

  let boxLines = null;  // the line records: the cell box
  if (page.lineEnds.length > 0) {
    const lineGeometry = new BufferGeometry();
    lineGeometry.setAttribute('position', new BufferAttribute(page.lineEnds, 3));
    boxLines = new LineSegments(lineGeometry, new LineBasicMaterial({ color: packColour(theme.line) }));
    boxLines.frustumCulled = false;
    model.add(boxLines);
  }

  // The atoms' positions of the frame shown.
  function setPositions(positions) {
    const p = positionTexture.image.data;
    for (let i = 0; i < page.atomCount; ++i) {
      p[4 * i] = positions[3 * i];
      p[4 * i + 1] = positions[3 * i + 1];
      p[4 * i + 2] = positions[3 * i + 2];
    }
    positionTexture.needsUpdate = true;
  }

  // Which balls show, at what radius and colour: `radiusOf(atom)` (0:
  // hidden) and `colourOf(atom)`, [r, g, b].
  function setBalls(radiusOf, colourOf) {
    const b = ballTexture.image.data;
    largestBall = 0;
    drawnAtoms.forEach((atom, k) => {
      b[4 * k + 1] = radiusOf(atom);
      b[4 * k + 2] = packColour(colourOf(atom));
      largestBall = Math.max(largestBall, b[4 * k + 1]);
    });
    ballColour = colourOf;
    setRims();
  }

  // The repeats: `cell` (three vectors, or null), the counts along them,
  // each atom's repeat mask, and the scene's new extent (cell.js's bounds;
  // the cameras follow with setFrame).
  function setRepeat(cell, repeatCounts, masks, extent) {
    counts = repeatCounts;
    if (cell) [uniforms.cellA, uniforms.cellB, uniforms.cellC].forEach((u, v) => u.value.set(...cell[v]));
    uniforms.repeats.value.set(...counts);
    const p = positionTexture.image.data;
    for (let i = 0; i < page.atomCount; ++i) p[4 * i + 3] = masks ? masks[i] : 0;
    positionTexture.needsUpdate = true;
    for (const g of instanced) g.instanceCount = repeatTotal(counts);
    reach = extent.reach;
    centre.set(...extent.centre);
    model.position.copy(centre).negate();
    for (const g of instanced) g.boundingSphere = new Sphere(centre.clone(), reach);
  }

  // Arrows along a mode's displacement: line ends (arrowEnds in
  // vibration.js), or null for none. As many ends as before (each frame of
  // a swing) go into the arrows' geometry as it is.
  let arrows = null;
  function setArrows(ends) {
    const ours = arrows?.geometry.getAttribute('position');
    if (ends && ours && ends.length === ours.array.length) {
      ours.array = ends;
      ours.needsUpdate = true;
      return;
    }
    if (arrows) {
      drop(arrows);
      arrows = null;
    }
    if (!ends || ends.length === 0) return;
    const lines = new InstancedBufferGeometry();
    lines.setAttribute('position', new BufferAttribute(ends, 3));
    lines.boundingSphere = new Sphere(centre.clone(), reach);
    lines.instanceCount = repeatTotal(counts);
    instanced.push(lines);
    arrows = new LineSegments(lines, arrowMaterial);
    arrows.frustumCulled = false;
    model.add(arrows);
  }

  // Puts the sticks in place: `set` names the list, which holds the home
  // cell's `pairs` and then the `cross` sticks between repeats (repeat.js's
  // crossSticks); a stick is shown where `isShown` holds for both its atoms,
  // at its rule's radius times `scale` (0: no sticks). `shownKey` names the
  // shown atoms and the scale, so that the radii are set again only when
  // they or the set change.
  let stickCount = 0;
  function setSticks(set, pairs, cross, isShown, scale, shownKey) {
    const home = pairs.length / 2;
    const count = home + cross.pairs.length / 2;
    const pairOf = (k) => (k < home ? [pairs[2 * k], pairs[2 * k + 1]]
      : [cross.pairs[2 * (k - home)], cross.pairs[2 * (k - home) + 1]]);
    if (set !== stickSet) {
      if (stickLines) {
        drop(stickLines);
        if (sticks) {
          drop(sticks);
          sticks = null;
        }
        stickUniforms.itemTexture.value.dispose();
        stickUniforms.shiftTexture.value.dispose();
      }
      stickUniforms.itemTexture.value = floatTexture(count);
      stickUniforms.shiftTexture.value = floatTexture(count - home);
      stickUniforms.homeSticks.value = home;
      const s = stickUniforms.itemTexture.value.image.data;
      const e = stickUniforms.shiftTexture.value.image.data;
      for (let k = 0; k < count; ++k) {
        const [i, j] = pairOf(k);
        s[4 * k] = i;
        s[4 * k + 1] = j;
        s[4 * k + 3] = packColour(page.ruleOf(i, j).colour);
        if (k >= home) e.set(shiftOfCode(cross.codes[k - home]), 4 * (k - home));
      }
      stickUniforms.shiftTexture.value.needsUpdate = true;
      stickCount = count;
      stickLines = new LineSegments(countingGeometry(2 * count), stickLineMaterial);
      stickLines.frustumCulled = false;
      model.add(stickLines);
      stickSet = set;
    } else if (shownKey === stickShown) {
      return;
    }
    stickShown = shownKey;
    const texture = stickUniforms.itemTexture.value;
    const s = texture.image.data;
    for (let k = 0; k < count; ++k) {
      const [i, j] = pairOf(k);
      s[4 * k + 2] = isShown(i) && isShown(j) ? page.ruleOf(i, j).radius * scale : 0;
    }
    texture.needsUpdate = true;
  }

  function setBox(visible) {
    if (boxLines) boxLines.visible = visible;
  }

  // The background, the lines' and the rims' colours of `next` (theme.js).
  function setTheme(next) {
    if (next === theme) return;
    theme = next;
    renderer.setClearColor(packColour(theme.background), 1);
    if (boxLines) boxLines.material.color.setHex(packColour(theme.line));
    uniforms.rimColour.value.set(...theme.rim);
    setRims();
  }

  // The scene's centre moved left by the frame's offset (for the panel).
  function placeOffset() {
    for (const camera of [orthographic, perspective]) {
      if (frame.offset > 0) camera.setViewOffset(frame.width, frame.height, frame.offset, 0, frame.width, frame.height);
      else camera.clearViewOffset();
    }
  }

  // The canvas of `next` (view.js's cameraFrame), drawn at `pixelRatio`;
  // `restyle`: its size on the page follows (not for a saved picture).
  function setFrame(next, pixelRatio, restyle) {
    frame = next;
    const planes = frame.orthographic;
    Object.assign(orthographic, { left: planes.left, right: planes.right, top: planes.top, bottom: planes.bottom,
      near: planes.near, far: planes.far });
    orthographic.position.set(0, 0, planes.distance);
    perspective.aspect = frame.aspect;
    placeOffset();
    renderer.setPixelRatio(pixelRatio);
    renderer.setSize(frame.width, frame.height, restyle);
  }

  // Puts the pivot and the camera where `state` says, and chooses points or
  // squares, lines or sticks, for the size the picture shows them at.
  function place(state) {
    pivot.quaternion.set(...state.turn);
    pivot.position.set(state.shift[0], state.shift[1], 0);
    const camera = state.perspective ? perspective : orthographic;
    if (camera === orthographic) {
      orthographic.zoom = state.zoom;
    } else {
      const { distance, near, far } = perspectivePlace(frame, state.zoom);
      perspective.position.set(0, 0, distance);
      perspective.near = near;
      perspective.far = far;
    }
    camera.updateProjectionMatrix();
    camera.updateMatrixWorld();
    uniforms.projection.value = camera.projectionMatrix;
    // Points and lines where they draw the same picture as squares.
    const ppu = camera.projectionMatrix.elements[5] * gl.drawingBufferHeight / 2;
    uniforms.pixelsPerUnit.value = ppu;
    const nearest = camera === orthographic ? 1 : Math.max(perspective.position.z - reach, reach * 0.01);
    const centreDepth = camera === orthographic ? 1 : perspective.position.z;
    const asPoints = 2 * largestBall * ppu / nearest <= largestPoint;
    if (!asPoints && !ballSquares) {
      ballSquares = itemMesh(ballCount, ballMaterial(false));
      model.add(ballSquares);
    }
    ballPoints.visible = asPoints;
    if (ballSquares) ballSquares.visible = !asPoints;
    if (stickLines) {
      const asLines = forceLines || largestStick * ppu / centreDepth < 0.5;
      if (!asLines && !sticks) {
        sticks = itemMesh(stickCount, stickMaterial);
        model.add(sticks);
      }
      stickLines.visible = asLines;
      if (sticks) sticks.visible = !asLines;
    }
    scene.updateMatrixWorld();
    return camera;
  }

  const pixel = new Uint8Array(4);
  // Draws `state` now; `finish` waits until the picture is complete (for
  // timing and tests).
  function draw(state, finish) {
    renderer.render(scene, place(state));
    if (finish) gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
  }

  const toView = new Matrix4();
  // The matrices of `state`'s view: from the scene to the camera and the
  // camera's projection (column-major), for picking (picking.js).
  function matrices(state) {
    const camera = place(state);
    toView.multiplyMatrices(camera.matrixWorldInverse, model.matrixWorld);
    return { view: toView.elements, projection: camera.projectionMatrix.elements };
  }

  // Draws `state` at once with the background's alpha `opaque` (1 or 0) and
  // calls `use(canvas)` before the picture is gone.
  function drawInto(state, opaque, use) {
    renderer.setClearAlpha(opaque);
    draw(state, false);
    use(canvas);
    renderer.setClearAlpha(1);
  }

  // The picture of `state` as RGBA bytes, rows from the top, at the canvas's pixels.
  function pixels(state) {
    draw(state, false);
    const width = gl.drawingBufferWidth;
    const height = gl.drawingBufferHeight;
    const flipped = new Uint8Array(4 * width * height);
    gl.readPixels(0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, flipped);
    const rows = new Uint8Array(flipped.length);
    for (let y = 0; y < height; ++y) rows.set(flipped.subarray(4 * width * (height - 1 - y), 4 * width * (height - y)), 4 * width * y);
    return { width, height, data: rows };
  }

  const setLines = (on) => { forceLines = on; };
  return { canvas, setPositions, setBalls, setSticks, setBox, setTheme, setFrame, setRepeat, setArrows, setLines, draw,
    drawInto, matrices, pixels, pixelRatio: () => renderer.getPixelRatio(), frame: () => frame };
}
