// A stick less than a pixel wide: a line between its atoms.
uniform sampler2D shiftTexture;
uniform float homeSticks;
varying vec3 vColour;
void main() {
  vec4 stick = texelFetch(itemTexture, texel(gl_VertexID / 2), 0);
  vColour = unpackColour(stick.w);
  ivec3 r = repeatOf(gl_InstanceID);
  ivec3 r2 = r + stickShift(gl_VertexID / 2, homeSticks, shiftTexture);
  vec4 one = atomTexel(stick.x);
  vec4 other = atomTexel(stick.y);
  bool shown = stick.z > 0.0 && inRepeats(r2) && copyShown(one.w, r) && copyShown(other.w, r2);
  vec3 end = gl_VertexID % 2 == 0 ? one.xyz + shiftOf(r) : other.xyz + shiftOf(r2);
  gl_Position = shown ? projectionMatrix * modelViewMatrix * vec4(end, 1.0) : hidden;
}
