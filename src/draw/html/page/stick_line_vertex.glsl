// A stick less than a pixel wide: a line between its atoms.
uniform sampler2D shiftTexture;
varying vec3 vColour;
void main() {
  vec4 stick = texelFetch(itemTexture, texel(gl_VertexID / 2), 0);
  vColour = unpackColour(stick.w);
  ivec3 r = repeatOf(gl_InstanceID);
  ivec3 r2 = r + ivec3(texelFetch(shiftTexture, texel(gl_VertexID / 2), 0).xyz + 1.5) - 1;
  bool shown = stick.z > 0.0 && inRepeats(r2) && copyShown(stick.x, r) && copyShown(stick.y, r2);
  vec3 end = gl_VertexID % 2 == 0 ? atomAt(stick.x) + shiftOf(r) : atomAt(stick.y) + shiftOf(r2);
  gl_Position = shown ? projectionMatrix * modelViewMatrix * vec4(end, 1.0) : hidden;
}
