// What every shader of the page shares: the atoms' positions and the items
// (balls or sticks) come from float textures TEXTURE_WIDTH texels wide.
precision highp float;
precision highp sampler2D;
uniform sampler2D positionTexture;
uniform sampler2D itemTexture;
uniform mat4 projection;
ivec2 texel(int i) { return ivec2(i % TEXTURE_WIDTH, i / TEXTURE_WIDTH); }
// An atom's position (xyz) and repeat mask (w).
vec4 atomTexel(float i) { return texelFetch(positionTexture, texel(int(i + 0.5)), 0); }
// Repeats of the cell: instance k is repeat (i, j, l), i running fastest,
// shifted by i a + j b + l c. An atom's repeat mask (the position texture's
// fourth value, 0 but for repeats): bit v set, the next repeat along vector v draws it, so this
// copy shows only in the last repeat along v; 8, it shows in the home cell only.
uniform vec3 cellA;
uniform vec3 cellB;
uniform vec3 cellC;
uniform vec3 repeats;
ivec3 repeatOf(int k) {
  ivec3 n = ivec3(repeats + 0.5);
  return ivec3(k % n.x, (k / n.x) % n.y, k / (n.x * n.y));
}
vec3 shiftOf(ivec3 r) { return float(r.x) * cellA + float(r.y) * cellB + float(r.z) * cellC; }
// Whether the copy in repeat r of an atom of repeat mask `mask` is drawn.
bool copyShown(float mask, ivec3 r) {
  if (mask < 0.5) return true;
  int bits = int(mask + 0.5);
  ivec3 n = ivec3(repeats + 0.5);
  if ((bits & 8) != 0) return r == ivec3(0);
  bvec3 far = bvec3((bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0);
  return !any(bvec3(far.x && r.x < n.x - 1, far.y && r.y < n.y - 1, far.z && r.z < n.z - 1));
}
// The repeat of stick k's second atom less its first's: none for the first
// `home` sticks, else from the shift texture (-1, 0 or 1 along each vector).
ivec3 stickShift(int k, float home, sampler2D shifts) {
  int h = int(home + 0.5);
  return k < h ? ivec3(0) : ivec3(texelFetch(shifts, texel(k - h), 0).xyz + 1.5) - 1;
}
bool inRepeats(ivec3 r) { return all(greaterThanEqual(r, ivec3(0))) && all(lessThan(r, ivec3(repeats + 0.5))); }
// Colours come as one number, 256 steps a channel.
vec3 unpackColour(float c) {
  return vec3(floor(c / 65536.0), mod(floor(c / 256.0), 256.0), mod(c, 256.0)) / 255.0;
}
// The light comes from the viewer: a surface shows its own colour where it faces you.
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
const vec4 hidden = vec4(2.0, 2.0, 2.0, 1.0);
