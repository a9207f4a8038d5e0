// A stick: a square stretched from one atom to the other, from the item
// texture's atom, atom, radius (0: hidden) and colour.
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
}
