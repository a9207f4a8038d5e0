// A stick: a square stretched from one atom to the other, from the item
// texture's atom, atom, radius (0: hidden) and colour, the second atom in the
// repeat the shift texture names (relative to the first's).
uniform sampler2D shiftTexture;
varying vec3 vPoint;
varying float vAcross;
varying float vRadius;
varying vec3 vColour;
void main() {
  vec4 stick = texelFetch(itemTexture, texel(gl_VertexID / 4), 0);
  vec2 corner = corners[gl_VertexID % 4];
  ivec3 r = repeatOf(gl_InstanceID);
  ivec3 r2 = r + ivec3(texelFetch(shiftTexture, texel(gl_VertexID / 4), 0).xyz + 1.5) - 1;
  bool shown = stick.z > 0.0 && inRepeats(r2) && copyShown(stick.x, r) && copyShown(stick.y, r2);
  vec3 a = (modelViewMatrix * vec4(atomAt(stick.x) + shiftOf(r), 1.0)).xyz;
  vec3 b = (modelViewMatrix * vec4(atomAt(stick.y) + shiftOf(r2), 1.0)).xyz;
  vec2 d = b.xy - a.xy;
  vec2 side = dot(d, d) > 1e-12 ? normalize(vec2(-d.y, d.x)) : vec2(1.0, 0.0);
  vec3 p = mix(a, b, 0.5 * corner.x + 0.5);
  p.xy += side * stick.z * corner.y;
  vPoint = p;
  vAcross = corner.y;
  vRadius = stick.z;
  vColour = unpackColour(stick.w);
  gl_Position = shown ? projectionMatrix * vec4(p, 1.0) : hidden;
}
