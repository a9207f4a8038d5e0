// A stick less than a pixel wide: a line between its atoms.
varying vec3 vColour;
void main() {
  vec4 stick = texelFetch(itemTexture, texel(gl_VertexID / 2), 0);
  vColour = unpackColour(stick.w);
  vec3 end = atomAt(gl_VertexID % 2 == 0 ? stick.x : stick.y);
  gl_Position = stick.z > 0.0 ? projectionMatrix * modelViewMatrix * vec4(end, 1.0) : hidden;
}
