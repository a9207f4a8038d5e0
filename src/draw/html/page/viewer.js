// The viewer: reads the data the program wrote into the page, draws it with
// the bundled WebGL library and answers the mouse, the keys and the
// scripting interface window.quorvel. The library's classes come from
// `three`, which the build puts in front of this file.
(() => {
  'use strict';

  const {
    Box3, BufferAttribute, BufferGeometry, DataTexture, Euler, FloatType, Group, LineBasicMaterial, LineSegments,
    Matrix4, Mesh, NearestFilter, OrthographicCamera, PerspectiveCamera, Points, Quaternion, RGBAFormat, Scene,
    ShaderMaterial, Sphere, Vector3, WebGLRenderer,
  } = three;

  performance.mark('quorvel-script-start');
  const data = JSON.parse(document.getElementById('quorvel-data').textContent);

  // ---- The data: base64 of little-endian 32-bit values -------------------
  function bytesOf(text) {
    const raw = atob(text);
    const bytes = new Uint8Array(raw.length);
    for (let i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
    return bytes;
  }
  const floatsOf = (text) => new Float32Array(bytesOf(text).buffer);
  const wordsOf = (text) => new Uint32Array(bytesOf(text).buffer);

  const KIND_IMAGE = 1;
  const KIND_CORNER = 2;
  const KIND_SURFACE = 3;
  const BACKGROUND = 0x202428;
  const LINE_COLOUR = 0xc0c0c0;

  const species = data.species;
  const atomCount = data.atoms;
  const atomSpecies = wordsOf(data.atomSpecies);
  const atomKind = bytesOf(data.atomKind);
  const scenePositions = floatsOf(data.positions);
  const lineEnds = floatsOf(data.lines);
  // Sticks: sorted pairs of atom numbers, packed seven bits a byte as the
  // first atom less the previous pair's and the second less the first and one.
  function unpackPairs(text) {
    const bytes = bytesOf(text);
    const numbers = [];
    let value = 0;
    let shift = 0;
    for (const byte of bytes) {
      value += (byte & 127) * 2 ** shift;
      if (byte & 128) {
        shift += 7;
        continue;
      }
      numbers.push(value);
      value = 0;
      shift = 0;
    }
    const pairs = new Uint32Array(numbers.length);
    let first = 0;
    for (let k = 0; k + 1 < numbers.length; k += 2) {
      first += numbers[k];
      pairs[k] = first;
      pairs[k + 1] = first + numbers[k + 1] + 1;
    }
    return pairs;
  }
  const stickSets = data.stickSets.map(unpackPairs);  // two atom numbers per stick
  // The bond rule of each pair of species: a stick takes its atoms' rule.
  const ruleOfPair = new Map();
  data.rules.forEach((rule, r) => {
    ruleOfPair.set(rule.species[0] * species.length + rule.species[1], r);
    ruleOfPair.set(rule.species[1] * species.length + rule.species[0], r);
  });
  const ruleOf = (i, j) => data.rules[ruleOfPair.get(atomSpecies[i] * species.length + atomSpecies[j])];
  const movie = data.movie;
  const framePositions = floatsOf(movie.positions);
  const positions = new Float32Array(scenePositions);

  performance.mark('quorvel-data-read');
  const drawnAtoms = [];
  for (let i = 0; i < atomCount; ++i) if (species[atomSpecies[i]].drawn) drawnAtoms.push(i);
  const hasKind = (kind) => drawnAtoms.some((i) => atomKind[i] === kind);
  const shown = { cell: true, images: true, surface: true };
  function isShown(atom) {
    const kind = atomKind[atom];
    if (kind === KIND_CORNER) return shown.cell;
    if (kind === KIND_IMAGE) return shown.images;
    if (kind === KIND_SURFACE) return shown.surface;
    return true;
  }

  // ---- Cell vectors: the converter's, or from the corner balls or the box's lines
  function cellVectors() {
    if (data.cell) return [0, 1, 2].map((v) => new Vector3(...data.cell.slice(3 * v, 3 * v + 3)));
    const corner = {};
    for (let i = 0; i < atomCount; ++i) {
      if (atomKind[i] === KIND_CORNER) corner[species[atomSpecies[i]].name] = i;
    }
    const at = (i) => new Vector3(scenePositions[3 * i], scenePositions[3 * i + 1], scenePositions[3 * i + 2]);
    if (['A1', 'B2', 'B3', 'B4'].every((n) => n in corner)) {
      const origin = at(corner.A1);
      return ['B2', 'B3', 'B4'].map((n) => at(corner[n]).sub(origin));
    }
    if (lineEnds.length >= 18) {
      // The box's first three edges run along the third, second and first vector.
      const edge = (k) => new Vector3(lineEnds[6 * k + 3] - lineEnds[6 * k], lineEnds[6 * k + 4] - lineEnds[6 * k + 1],
        lineEnds[6 * k + 5] - lineEnds[6 * k + 2]);
      return [edge(2), edge(1), edge(0)];
    }
    return null;
  }
  const cell = cellVectors();

  // ---- Size and centre of everything that can be drawn --------------------
  const bounds = new Box3();
  let largestRadius = 0;
  const grow = (p, n) => {
    for (let k = 0; k < n; ++k) bounds.expandByPoint(new Vector3(p[3 * k], p[3 * k + 1], p[3 * k + 2]));
  };
  {
    const lo = [Infinity, Infinity, Infinity];
    const hi = [-Infinity, -Infinity, -Infinity];
    const take = (p, i) => {
      for (let a = 0; a < 3; ++a) {
        const v = p[3 * i + a];
        if (v < lo[a]) lo[a] = v;
        if (v > hi[a]) hi[a] = v;
      }
    };
    for (const i of drawnAtoms) {
      take(scenePositions, i);
      largestRadius = Math.max(largestRadius, species[atomSpecies[i]].radius);
    }
    for (let f = 0; f < movie.frames; ++f) {
      const p = framePositions.subarray(3 * movie.atoms * f, 3 * movie.atoms * (f + 1));
      for (const i of drawnAtoms) if (i < movie.atoms) take(p, i);
    }
    if (lo[0] <= hi[0]) bounds.set(new Vector3(...lo), new Vector3(...hi));
    grow(lineEnds, lineEnds.length / 3);
    if (bounds.isEmpty()) bounds.set(new Vector3(-1, -1, -1), new Vector3(1, 1, 1));
  }
  const centre = bounds.getCenter(new Vector3());
  const reach = Math.max(bounds.getSize(new Vector3()).length() / 2 + largestRadius, 1e-3);

  // ---- Renderer, cameras and the scene graph ------------------------------
  const stage = document.getElementById('stage');
  const width = data.width;
  const height = data.height;
  // Multisampling smooths the edges for free on a graphics card, but more
  // than doubles the time of every picture in a software renderer.
  function softwareRendering() {
    const gl = document.createElement('canvas').getContext('webgl2');
    if (!gl) return false;
    const info = gl.getExtension('WEBGL_debug_renderer_info');
    const name = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
    gl.getExtension('WEBGL_lose_context')?.loseContext();
    return /swiftshader|llvmpipe|softpipe|software/i.test(name);
  }
  let renderer;
  try {
    renderer = new WebGLRenderer({ antialias: !softwareRendering(), preserveDrawingBuffer: false });
  } catch (error) {
    stage.textContent = 'This browser cannot draw the scene: WebGL is not available.';
    window.quorvel = { ready: Promise.reject(error) };
    return;
  }
  renderer.setPixelRatio(window.devicePixelRatio || 1);
  renderer.setSize(width, height);
  renderer.setClearColor(BACKGROUND, 1);
  stage.appendChild(renderer.domElement);
  const canvas = renderer.domElement;
  const largestPoint = renderer.getContext().getParameter(renderer.getContext().ALIASED_POINT_SIZE_RANGE)[1];

  const aspect = width / height;
  const fit = reach * 1.04;  // a little margin around the farthest ball
  const orthographic = new OrthographicCamera(-fit * Math.max(aspect, 1), fit * Math.max(aspect, 1),
    fit / Math.min(aspect, 1), -fit / Math.min(aspect, 1), reach * 0.5, reach * 8);
  orthographic.position.set(0, 0, reach * 4);
  const fieldOfView = 30;
  const perspective = new PerspectiveCamera(fieldOfView, aspect, reach * 0.01, reach * 20);
  const perspectiveDistance = fit / Math.sin((fieldOfView / 2) * Math.PI / 180) / Math.min(aspect, 1);
  let camera = orthographic;
  let zoom = 1;

  const scene = new Scene();
  const pivot = new Group();  // turned and moved by the user
  const model = new Group();  // the atoms, centred
  model.position.copy(centre).negate();
  pivot.add(model);
  scene.add(pivot);

  // ---- Balls and sticks ------------------------------------------------------
  // Both are drawn as two triangles each, without instancing (software
  // renderers draw instances one by one): the vertex shader finds its ball
  // or stick from gl_VertexID and reads it, and the atoms' positions, from
  // float textures, so a frame step uploads only the positions.
  // Balls are impostors: the fragment shader finds where the line of sight
  // meets the sphere, so balls cut into each other and into sticks as solid
  // spheres do. The light comes from the viewer: a ball shows its own colour
  // where it faces you.
  const TEXTURE_WIDTH = 2048;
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

  const positionTexture = floatTexture(atomCount);
  const ballCount = drawnAtoms.length;
  const ballTexture = floatTexture(ballCount);  // atom, radius (0: hidden), colour
  const uniforms = {
    pixelsPerUnit: { value: 1 },
    projection: { value: camera.projectionMatrix },
    ortho: { value: 1 },
    positionTexture: { value: positionTexture },
    itemTexture: { value: ballTexture },
  };
  const shaderHead = `
    precision highp float;
    precision highp sampler2D;
    uniform sampler2D positionTexture;
    uniform sampler2D itemTexture;
    uniform mat4 projection;
    uniform float ortho;
    ivec2 texel(int i) { return ivec2(i % ${TEXTURE_WIDTH}, i / ${TEXTURE_WIDTH}); }
    vec3 atomAt(float i) { return texelFetch(positionTexture, texel(int(i + 0.5)), 0).xyz; }
    vec3 unpackColour(float c) {
      return vec3(floor(c / 65536.0), mod(floor(c / 256.0), 256.0), mod(c, 256.0)) / 255.0;
    }
    vec3 shade(vec3 colour, vec3 normal, vec3 toEye) {
      float diffuse = max(dot(normal, toEye), 0.0);
      float shine = pow(max(dot(normal, normalize(toEye + vec3(-0.5, 0.5, 0.0))), 0.0), 40.0);
      return colour * (0.3 + 0.7 * diffuse) + vec3(0.3 * shine);
    }
    float depthOf(vec3 point) {
      vec4 clip = projection * vec4(point, 1.0);
      return 0.5 * clip.z / clip.w + 0.5;
    }
    const vec2 corners[4] = vec2[4](vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(1.0, 1.0), vec2(-1.0, 1.0));
    const vec4 hidden = vec4(2.0, 2.0, 2.0, 1.0);`;
  // Each ball is a point where the picture's balls are small enough for the
  // largest point the renderer draws (one primitive, half the work of a
  // square), and a square of two triangles otherwise.
  function ballMaterial(asPoints) {
    return new ShaderMaterial({
      uniforms,
      defines: asPoints ? { AS_POINTS: 1 } : {},
      vertexShader: `${shaderHead}
        uniform float pixelsPerUnit;
        varying vec3 vPoint;
        varying vec3 vCentre;
        varying float vRadius;
        varying vec3 vColour;
        void main() {
        #ifdef AS_POINTS
          vec4 ball = texelFetch(itemTexture, texel(gl_VertexID), 0);
          vec2 corner = vec2(0.0);
        #else
          vec4 ball = texelFetch(itemTexture, texel(gl_VertexID / 4), 0);
          vec2 corner = corners[gl_VertexID % 4];
        #endif
          vec4 c = modelViewMatrix * vec4(atomAt(ball.x), 1.0);
          vCentre = c.xyz;
          vRadius = ball.y;
          vColour = unpackColour(ball.z);
          // The square lies at the sphere's front, so nothing of the sphere is in front of it.
          vPoint = vec3(c.xy + corner * ball.y, c.z + ball.y);
          gl_Position = ball.y > 0.0 ? projectionMatrix * vec4(vPoint, 1.0) : hidden;
        #ifdef AS_POINTS
          gl_PointSize = 2.0 * ball.y * pixelsPerUnit / (ortho > 0.5 ? 1.0 : -vPoint.z);
        #endif
        }`,
      fragmentShader: `${shaderHead}
        varying vec3 vPoint;
        varying vec3 vCentre;
        varying float vRadius;
        varying vec3 vColour;
        void main() {
        #ifdef AS_POINTS
          vec3 point = vec3(vCentre.xy + (2.0 * gl_PointCoord - 1.0) * vec2(1.0, -1.0) * vRadius, vPoint.z);
        #else
          vec3 point = vPoint;
        #endif
          vec3 hit;
          vec3 toEye;
          if (ortho > 0.5) {
            vec2 d = (point.xy - vCentre.xy) / vRadius;
            float d2 = dot(d, d);
            if (d2 > 1.0) discard;
            hit = vec3(point.xy, vCentre.z + vRadius * sqrt(1.0 - d2));
            toEye = vec3(0.0, 0.0, 1.0);
          } else {
            vec3 ray = normalize(point);
            float b = dot(ray, vCentre);
            float disc = b * b - dot(vCentre, vCentre) + vRadius * vRadius;
            if (disc < 0.0) discard;
            hit = ray * (b - sqrt(disc));
            toEye = -ray;
          }
          gl_FragColor = vec4(shade(vColour, (hit - vCentre) / vRadius, toEye), 1.0);
          gl_FragDepth = depthOf(hit);
        }`,
    });
  }

  // Sticks: a square stretched from one end to the other, shaded across as a cylinder.
  const stickUniforms = { ...uniforms, itemTexture: { value: null } };  // atom, atom, radius, colour
  const stickMaterial = new ShaderMaterial({
    uniforms: stickUniforms,
    vertexShader: `${shaderHead}
      varying vec3 vPoint;
      varying float vAcross;
      varying float vRadius;
      varying vec3 vColour;
      void main() {
        vec4 stick = texelFetch(itemTexture, texel(gl_VertexID / 4), 0);
        vec2 corner = corners[gl_VertexID % 4];
        vec3 a = (modelViewMatrix * vec4(atomAt(stick.x), 1.0)).xyz;
        vec3 b = (modelViewMatrix * vec4(atomAt(stick.y), 1.0)).xyz;
        vec2 d = b.xy - a.xy;
        vec2 side = dot(d, d) > 1e-12 ? normalize(vec2(-d.y, d.x)) : vec2(1.0, 0.0);
        vec3 p = mix(a, b, 0.5 * corner.x + 0.5);
        p.xy += side * stick.z * corner.y;
        vPoint = p;
        vAcross = corner.y;
        vRadius = stick.z;
        vColour = unpackColour(stick.w);
        gl_Position = stick.z > 0.0 ? projectionMatrix * vec4(p, 1.0) : hidden;
      }`,
    fragmentShader: `${shaderHead}
      varying vec3 vPoint;
      varying float vAcross;
      varying float vRadius;
      varying vec3 vColour;
      void main() {
        float front = sqrt(max(1.0 - vAcross * vAcross, 0.0));
        gl_FragColor = vec4(shade(vColour, vec3(vAcross, 0.0, front), vec3(0.0, 0.0, 1.0)), 1.0);
        gl_FragDepth = depthOf(vec3(vPoint.xy, vPoint.z + vRadius * front));
      }`,
  });

  // Sticks less than a pixel wide are lines (one primitive, not two triangles).
  const stickLineMaterial = new ShaderMaterial({
    uniforms: stickUniforms,
    vertexShader: `${shaderHead}
      varying vec3 vColour;
      void main() {
        vec4 stick = texelFetch(itemTexture, texel(gl_VertexID / 2), 0);
        vColour = unpackColour(stick.w);
        vec3 end = atomAt(gl_VertexID % 2 == 0 ? stick.x : stick.y);
        gl_Position = stick.z > 0.0 ? projectionMatrix * modelViewMatrix * vec4(end, 1.0) : hidden;
      }`,
    fragmentShader: `${shaderHead}
      varying vec3 vColour;
      void main() { gl_FragColor = vec4(vColour, 1.0); }`,
  });

  // Four vertices and two triangles per item; the vertex shader needs only
  // the vertices' numbers.
  // A geometry of `vertices` vertices whose only attribute counts them; its
  // bounds are given, as the library cannot find them from it.
  function countingGeometry(vertices) {
    const geometry = new BufferGeometry();
    geometry.setAttribute('position', new BufferAttribute(new Uint8Array(vertices), 1));
    geometry.boundingSphere = new Sphere(centre.clone(), reach);
    return geometry;
  }
  function itemMesh(count, material) {
    const geometry = countingGeometry(4 * count);
    const index = new Uint32Array(6 * count);
    for (let k = 0, v = 0; k < 6 * count; k += 6, v += 4) {
      index[k] = v;
      index[k + 1] = v + 1;
      index[k + 2] = v + 2;
      index[k + 3] = v;
      index[k + 4] = v + 2;
      index[k + 5] = v + 3;
    }
    geometry.setIndex(new BufferAttribute(index, 1));
    const mesh = new Mesh(geometry, material);
    mesh.frustumCulled = false;
    return mesh;
  }

  drawnAtoms.forEach((atom, k) => {
    ballTexture.image.data[4 * k] = atom;
    ballTexture.image.data[4 * k + 2] = packColour(species[atomSpecies[atom]].colour);
  });
  // The squares of balls and sticks are made when first needed: a large
  // scene seen whole needs only points and lines.
  let ballSquares = null;
  const ballPoints = new Points(countingGeometry(ballCount), ballMaterial(true));
  ballPoints.frustumCulled = false;
  model.add(ballPoints);
  const largestBall = drawnAtoms.reduce((r, i) => Math.max(r, species[atomSpecies[i]].radius), 0);
  const largestStick = data.rules.reduce((r, rule) => Math.max(r, rule.radius), 0);

  let sticks = null;
  let stickLines = null;
  let stickSet = -1;

  let boxLines = null;  // the line records: the cell box
  if (lineEnds.length > 0) {
    const lineGeometry = new BufferGeometry();
    lineGeometry.setAttribute('position', new BufferAttribute(lineEnds, 3));
    boxLines = new LineSegments(lineGeometry, new LineBasicMaterial({ color: LINE_COLOUR }));
    boxLines.frustumCulled = false;
    model.add(boxLines);
  }

  function updateBalls() {
    const p = positionTexture.image.data;
    for (let i = 0; i < atomCount; ++i) {
      p[4 * i] = positions[3 * i];
      p[4 * i + 1] = positions[3 * i + 1];
      p[4 * i + 2] = positions[3 * i + 2];
    }
    positionTexture.needsUpdate = true;
    const b = ballTexture.image.data;
    drawnAtoms.forEach((atom, k) => {
      b[4 * k + 1] = isShown(atom) ? species[atomSpecies[atom]].radius : 0;
    });
    ballTexture.needsUpdate = true;
  }

  // Puts stick set `set` in place; `shownChanged` recomputes which are hidden.
  function updateSticks(set, shownChanged) {
    const pairs = stickSets[set];
    const count = pairs.length / 2;
    if (set !== stickSet) {
      if (stickLines) {
        model.remove(stickLines);
        stickLines.geometry.dispose();
        if (sticks) {
          model.remove(sticks);
          sticks.geometry.dispose();
          sticks = null;
        }
        stickUniforms.itemTexture.value.dispose();
      }
      stickUniforms.itemTexture.value = floatTexture(count);
      const s = stickUniforms.itemTexture.value.image.data;
      for (let k = 0; k < count; ++k) {
        s[4 * k] = pairs[2 * k];
        s[4 * k + 1] = pairs[2 * k + 1];
        s[4 * k + 3] = packColour(ruleOf(pairs[2 * k], pairs[2 * k + 1]).colour);
      }
      stickLines = new LineSegments(countingGeometry(2 * count), stickLineMaterial);
      stickLines.frustumCulled = false;
      model.add(stickLines);
      stickSet = set;
    } else if (!shownChanged) {
      return;
    }
    const texture = stickUniforms.itemTexture.value;
    const s = texture.image.data;
    for (let k = 0; k < count; ++k) {
      const i = pairs[2 * k];
      const j = pairs[2 * k + 1];
      s[4 * k + 2] = isShown(i) && isShown(j) ? ruleOf(i, j).radius : 0;
    }
    texture.needsUpdate = true;
  }

  // ---- Drawing ------------------------------------------------------------
  function placeCamera() {
    if (camera === orthographic) {
      orthographic.zoom = zoom;
    } else {
      const distance = perspectiveDistance / zoom;
      perspective.position.set(0, 0, distance);
      perspective.near = Math.max(distance - reach * 1.5, reach * 0.01);
      perspective.far = distance + reach * 1.5;
    }
    camera.updateProjectionMatrix();
    camera.updateMatrixWorld();
    uniforms.projection.value = camera.projectionMatrix;
    uniforms.ortho.value = camera === orthographic ? 1 : 0;
    // Points and lines where they draw the same picture as squares.
    const ppu = camera.projectionMatrix.elements[5] * renderer.getContext().drawingBufferHeight / 2;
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
      const asLines = largestStick * ppu / centreDepth < 0.5;
      if (!asLines && !sticks) {
        sticks = itemMesh(stickSets[stickSet].length / 2, stickMaterial);
        model.add(sticks);
      }
      stickLines.visible = asLines;
      if (sticks) sticks.visible = !asLines;
    }
  }

  const pixel = new Uint8Array(4);
  // Draws now; `finish` waits until the picture is complete (for timing and tests).
  function draw(finish) {
    placeCamera();
    scene.updateMatrixWorld();
    renderer.render(scene, camera);
    if (finish) {
      const gl = renderer.getContext();
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
    }
  }
  let drawPending = false;
  function requestDraw() {
    if (drawPending) return;
    drawPending = true;
    requestAnimationFrame(() => {
      drawPending = false;
      draw(false);
    });
  }

  // ---- Views ----------------------------------------------------------------
  // The view from the side `toward` points to; up is the z axis, or the y
  // axis when the line of sight lies closest to z (as quorvel-svg does it).
  function viewFrom(toward) {
    const t = toward.clone().normalize();
    if (!(t.lengthSq() > 0)) return false;
    const alongZ = Math.abs(t.z) >= Math.abs(t.x) && Math.abs(t.z) >= Math.abs(t.y);
    const up = alongZ ? new Vector3(0, 1, 0) : new Vector3(0, 0, 1);
    up.addScaledVector(t, -up.dot(t)).normalize();
    const right = new Vector3().crossVectors(up, t);
    setBasis(right, up, t);
    return true;
  }
  function setBasis(right, up, toward) {
    const m = new Matrix4().set(right.x, right.y, right.z, 0, up.x, up.y, up.z, 0, toward.x, toward.y, toward.z, 0,
      0, 0, 0, 1);
    pivot.quaternion.setFromRotationMatrix(m);
  }
  function reset() {
    const v = data.view;
    setBasis(new Vector3(v[0], v[1], v[2]), new Vector3(v[3], v[4], v[5]), new Vector3(v[6], v[7], v[8]));
    pivot.position.set(0, 0, 0);
    zoom = 1;
  }
  function directionOf(dir) {
    if (Array.isArray(dir) && dir.length === 3 && dir.every(Number.isFinite)) return new Vector3(...dir);
    if (typeof dir !== 'string') return null;
    const sign = dir.startsWith('-') ? -1 : 1;
    const name = dir.replace(/^[-+]/, '');
    const axes = { x: [1, 0, 0], y: [0, 1, 0], z: [0, 0, 1] };
    if (name in axes) return new Vector3(...axes[name]).multiplyScalar(sign);
    const index = ['a', 'b', 'c'].indexOf(name);
    if (index >= 0 && cell) return cell[index].clone().multiplyScalar(sign);
    return null;
  }
  function turn(aboutX, aboutY) {
    const q = new Quaternion().setFromEuler(new Euler(aboutX, aboutY, 0, 'XYZ'));
    pivot.quaternion.premultiply(q);
  }
  function worldPerPixel() {
    if (camera === orthographic) return (orthographic.top - orthographic.bottom) / zoom / height;
    return 2 * Math.tan((fieldOfView / 2) * Math.PI / 180) * perspective.position.z / height;
  }

  // ---- Positions on the canvas and picking -----------------------------------
  const toView = new Matrix4();
  function viewMatrix() {
    placeCamera();
    scene.updateMatrixWorld();
    return toView.multiplyMatrices(camera.matrixWorldInverse, model.matrixWorld).elements;
  }
  // Canvas pixel (CSS pixels) and depth of atom i, and its radius in pixels.
  function screenOf(i, m, p) {
    const x = positions[3 * i];
    const y = positions[3 * i + 1];
    const z = positions[3 * i + 2];
    const vx = m[0] * x + m[4] * y + m[8] * z + m[12];
    const vy = m[1] * x + m[5] * y + m[9] * z + m[13];
    const vz = m[2] * x + m[6] * y + m[10] * z + m[14];
    const w = camera === orthographic ? 1 : -vz;
    return {
      x: (p[0] * vx + p[8] * vz + p[12]) / w * width / 2 + width / 2,
      y: height / 2 - (p[5] * vy + p[9] * vz + p[13]) / w * height / 2,
      scale: p[0] / w * width / 2,
      depth: vz,
    };
  }
  function project(i) {
    if (!(i >= 0 && i < atomCount)) return null;
    const s = screenOf(i, viewMatrix(), camera.projectionMatrix.elements);
    return [s.x, s.y];
  }
  function pick(px, py) {
    const m = viewMatrix();
    const p = camera.projectionMatrix.elements;
    let best = -1;
    let bestDepth = -Infinity;
    for (const i of drawnAtoms) {
      if (!isShown(i)) continue;
      const s = screenOf(i, m, p);
      const r = species[atomSpecies[i]].radius * s.scale;
      const d2 = (s.x - px) ** 2 + (s.y - py) ** 2;
      if (d2 > r * r) continue;
      const front = s.depth + species[atomSpecies[i]].radius * Math.sqrt(1 - d2 / (r * r));
      if (front > bestDepth) {
        bestDepth = front;
        best = i;
      }
    }
    return best;
  }

  // ---- Frames ---------------------------------------------------------------
  let frame = 0;
  const modes = new Map();  // mode number -> { frequency, frames }
  movie.headers.forEach((header, f) => {
    const match = /^\s*frame mode\s*(\d+)\s*(\S+)\s*cm-1/.exec(header);
    if (!match) return;
    if (!modes.has(match[1])) modes.set(match[1], { frequency: parseFloat(match[2]), frames: [] });
    modes.get(match[1]).frames.push(f + 1);
  });
  let range = null;  // the frames played: all, or one mode's

  function showFrame(k) {
    k = Math.trunc(Number(k));
    if (!(k >= 0 && k <= movie.frames)) return false;
    positions.set(scenePositions);
    if (k > 0) positions.set(framePositions.subarray(3 * movie.atoms * (k - 1), 3 * movie.atoms * k));
    frame = k;
    updateBalls();
    updateSticks(k === 0 ? 0 : movie.stickSet[k - 1]);
    frameSlider.value = String(k);
    frameNumber.textContent = k === 0 ? 'scene' : `${k} / ${movie.frames}`;
    frameHeader.textContent = k === 0 ? '' : movie.headers[k - 1] + energyText(k - 1);
    showPicks();
    return true;
  }
  // The step's energy and gradient as numbers, where the converter wrote them.
  function energyText(f) {
    const energy = movie.energies ? movie.energies[f] : null;
    const gradient = movie.gradients ? movie.gradients[f] : null;
    if (energy === null || energy === undefined) return '';
    return `\nenergy ${energy}` + (gradient === null || gradient === undefined ? '' : `  gradient ${gradient}`);
  }
  function playRange() {
    if (range) return range;
    return Array.from({ length: movie.frames }, (_, f) => f + 1);
  }
  function step(by) {
    const frames = playRange();
    if (frames.length === 0) return false;
    let at = frames.indexOf(frame);
    if (at < 0) at = by > 0 ? -1 : frames.length;
    at += by;
    if (at >= frames.length || at < 0) {
      if (!loop.checked) return false;
      at = (at + frames.length) % frames.length;
    }
    showFrame(frames[at]);
    return true;
  }
  let playing = false;
  let lastStep = 0;
  function tick(now) {
    if (!playing) return;
    if (now - lastStep >= 1000 / Number(speed.value)) {
      lastStep = now;
      if (!step(1)) {
        pause();
        return;
      }
      draw(false);
    }
    requestAnimationFrame(tick);
  }
  function play() {
    if (movie.frames === 0 || playing) return;
    playing = true;
    playButton.textContent = 'Pause';
    lastStep = 0;
    requestAnimationFrame(tick);
  }
  function pause() {
    playing = false;
    playButton.textContent = 'Play';
  }

  // ---- Picks, distances and angles ---------------------------------------
  const picks = [];
  const hoverText = document.getElementById('hover');
  const picksText = document.getElementById('picks');
  const at = (i) => new Vector3(positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]);
  const fixed = (v) => v.toFixed(3);
  // The unit of the lengths, where the converter wrote the page.
  const UNIT_SYMBOLS = { bohr: ' bohr', angstrom: ' \u00c5', picometre: ' pm' };
  const unitText = UNIT_SYMBOLS[data.unit] || '';
  function describe(i) {
    const p = at(i);
    return `${species[atomSpecies[i]].name} ${i + 1} at ${fixed(p.x)} ${fixed(p.y)} ${fixed(p.z)}`;
  }
  function showPicks() {
    const lines = picks.map(describe);
    if (picks.length >= 2) {
      const n = picks.length;
      lines.push(`distance ${picks[n - 2] + 1}-${picks[n - 1] + 1}: ${fixed(at(picks[n - 2]).distanceTo(at(picks[n - 1])))}${unitText}`);
    }
    if (picks.length === 3) {
      const u = at(picks[0]).sub(at(picks[1]));
      const v = at(picks[2]).sub(at(picks[1]));
      lines.push(`angle ${picks[0] + 1}-${picks[1] + 1}-${picks[2] + 1}: ${(u.angleTo(v) * 180 / Math.PI).toFixed(2)} degrees`);
    }
    picksText.textContent = lines.join('\n');
  }
  function addPick(i) {
    if (i < 0 || picks.length === 3) picks.length = 0;
    if (i >= 0) picks.push(i);
    showPicks();
  }

  // ---- Pictures ---------------------------------------------------------------
  function snapshot(scale) {
    scale = scale === 2 ? 2 : 1;
    const ratio = renderer.getPixelRatio();
    renderer.setPixelRatio(scale);
    draw(false);
    const url = canvas.toDataURL('image/png');
    renderer.setPixelRatio(ratio);
    draw(false);
    return url;
  }
  function savePicture(scale) {
    const link = document.createElement('a');
    link.href = snapshot(scale);
    link.download = 'quorvel.png';
    link.click();
  }

  // ---- Controls ---------------------------------------------------------------
  const $ = (id) => document.getElementById(id);
  const frameSlider = $('frame');
  const frameNumber = $('frame-number');
  const frameHeader = $('frame-header');
  const playButton = $('play');
  const speed = $('speed');
  const loop = $('loop');
  $('title').textContent = data.title;
  document.title = data.title;

  if (!cell) document.querySelectorAll('.cell').forEach((e) => { e.hidden = true; });
  $('images-toggle').hidden = !hasKind(KIND_IMAGE);
  $('surface-toggle').hidden = !hasKind(KIND_SURFACE);
  for (const [id, key] of [['show-cell', 'cell'], ['show-images', 'images'], ['show-surface', 'surface']]) {
    $(id).addEventListener('change', (event) => {
      shown[key] = event.target.checked;
      if (boxLines && key === 'cell') boxLines.visible = shown.cell;
      updateBalls();
      updateSticks(stickSet, true);
      requestDraw();
    });
  }
  $('reset').addEventListener('click', () => { reset(); requestDraw(); });
  document.querySelectorAll('[data-view]').forEach((button) => button.addEventListener('click', () => {
    viewFrom(directionOf(button.dataset.view));
    requestDraw();
  }));
  $('perspective').addEventListener('change', (event) => {
    camera = event.target.checked ? perspective : orthographic;
    requestDraw();
  });
  $('png1').addEventListener('click', () => savePicture(1));
  $('png2').addEventListener('click', () => savePicture(2));

  if (movie.frames > 0) {
    $('movie').hidden = false;
    frameSlider.max = String(movie.frames);
    frameSlider.addEventListener('input', () => { showFrame(frameSlider.value); requestDraw(); });
    playButton.addEventListener('click', () => (playing ? pause() : play()));
    if (modes.size > 0) {
      const select = $('modes');
      select.add(new Option('all frames', ''));
      [...modes.entries()].sort((p, q) => p[1].frequency - q[1].frequency).forEach(([number, mode]) => {
        select.add(new Option(`${mode.frequency.toFixed(1)} cm-1 (mode ${number})`, number));
      });
      select.addEventListener('change', () => {
        range = select.value === '' ? null : modes.get(select.value).frames;
        showFrame(playRange()[0]);
        requestDraw();
      });
      $('modes-row').hidden = false;
    }
  }

  // Mouse and touch: drag turns, right or shift drag moves, wheel and pinch zoom.
  const pointers = new Map();
  let dragged = false;
  let pinch = 0;
  stage.addEventListener('contextmenu', (event) => event.preventDefault());
  stage.addEventListener('pointerdown', (event) => {
    stage.focus();
    stage.setPointerCapture(event.pointerId);
    pointers.set(event.pointerId, { x: event.clientX, y: event.clientY, move: event.button === 2 || event.shiftKey });
    dragged = false;
    pinch = 0;
  });
  stage.addEventListener('pointermove', (event) => {
    const pointer = pointers.get(event.pointerId);
    if (!pointer) {
      hover(event);
      return;
    }
    const dx = event.clientX - pointer.x;
    const dy = event.clientY - pointer.y;
    if (Math.abs(dx) + Math.abs(dy) > 2) dragged = true;
    if (pointers.size === 2) {
      const [p, q] = [...pointers.values()];
      pointer.x = event.clientX;
      pointer.y = event.clientY;
      const spread = Math.hypot(p.x - q.x, p.y - q.y);
      if (pinch > 0 && spread > 0) zoom = Math.min(Math.max(zoom * spread / pinch, 0.05), 200);
      pinch = spread;
    } else if (pointer.move) {
      const scale = worldPerPixel();
      pivot.position.x += dx * scale;
      pivot.position.y -= dy * scale;
    } else {
      turn(dy * 0.01, dx * 0.01);
    }
    pointer.x = event.clientX;
    pointer.y = event.clientY;
    requestDraw();
  });
  const release = (event) => {
    if (pointers.delete(event.pointerId) && !dragged && event.type === 'pointerup' && event.button === 0) {
      const box = canvas.getBoundingClientRect();
      addPick(pick(event.clientX - box.left, event.clientY - box.top));
    }
  };
  stage.addEventListener('pointerup', release);
  stage.addEventListener('pointercancel', release);
  stage.addEventListener('wheel', (event) => {
    event.preventDefault();
    zoom = Math.min(Math.max(zoom * Math.exp(-event.deltaY * 0.0015), 0.05), 200);
    requestDraw();
  }, { passive: false });
  let hoverPending = null;
  function hover(event) {
    const box = canvas.getBoundingClientRect();
    const first = hoverPending === null;
    hoverPending = [event.clientX - box.left, event.clientY - box.top];
    if (!first) return;
    requestAnimationFrame(() => {
      const i = pick(...hoverPending);
      hoverPending = null;
      hoverText.textContent = i >= 0 ? describe(i) : '';
    });
  }

  window.addEventListener('keydown', (event) => {
    const target = event.target;
    if (target instanceof HTMLInputElement || target instanceof HTMLSelectElement) {
      if (target.type !== 'checkbox' && target.type !== 'range') return;
    }
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    const angle = 5 * Math.PI / 180;
    switch (event.key) {
      case 'ArrowLeft': turn(0, -angle); break;
      case 'ArrowRight': turn(0, angle); break;
      case 'ArrowUp': turn(-angle, 0); break;
      case 'ArrowDown': turn(angle, 0); break;
      case '+': case '=': zoom = Math.min(zoom * 1.2, 200); break;
      case '-': case '_': zoom = Math.max(zoom / 1.2, 0.05); break;
      case ' ': if (movie.frames > 0) (playing ? pause() : play()); break;
      case '[': pause(); step(-1); break;
      case ']': pause(); step(1); break;
      case 'r': case 'R': reset(); break;
      default: return;
    }
    event.preventDefault();
    requestDraw();
  });

  // ---- The scripting interface ----------------------------------------------
  let resolveReady;
  const ready = new Promise((resolve) => { resolveReady = resolve; });
  window.quorvel = Object.freeze({
    ready,
    get balls() { return drawnAtoms.reduce((n, i) => n + (isShown(i) ? 1 : 0), 0); },
    get frames() { return movie.frames; },
    get frame() { return frame; },
    showFrame(i) {
      const done = showFrame(i);
      draw(true);
      return done;
    },
    play,
    pause,
    view(dir) {
      const direction = directionOf(dir);
      if (!direction || !viewFrom(direction)) return false;
      draw(true);
      return true;
    },
    project,
    pick(px, py) { return pick(Number(px), Number(py)); },
    snapshot,
  });

  reset();
  showFrame(0);
  performance.mark('quorvel-scene-built');
  requestAnimationFrame(() => {
    draw(true);
    performance.mark('quorvel-first-picture');
    resolveReady();
  });
})();
