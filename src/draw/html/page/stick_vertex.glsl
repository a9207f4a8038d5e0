// A stick: a square stretched from one atom to the other, from the item
// texture's atom, atom, radius (0: hidden) and colour, the second atom in the
// repeat the shift texture names (relative to the first's) for the sticks
// after the first `homeSticks`, which join atoms of one repeat.
uniform sampler2D shiftTexture;
uniform float homeSticks;
varying vec3 vPoint;
varying float vAcross;
varying float vRadius;
varying vec3 vColour;
void main() {
  vec4 stick = texelFetch(itemTexture, texel(gl_VertexID / 4), 0);
  vec2 corner = corners[gl_VertexID % 4];
  ivec3 r = repeatOf(gl_InstanceID);
  ivec3 r2 = r + stickShift(gl_VertexID / 4, homeSticks, shiftTexture);
  vec4 one = atomTexel(stick.x);
  vec4 other = atomTexel(stick.y);
  bool shown = stick.z > 0.0 && inRepeats(r2) && copyShown(one.w, r) && copyShown(other.w, r2);
  vec3 a = (modelViewMatrix * vec4(one.xyz + shiftOf(r), 1.0)).xyz;
  vec3 b = (modelViewMatrix * vec4(other.xyz + shiftOf(r2), 1.0)).xyz;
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
