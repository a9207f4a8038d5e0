// A ball: a point (with AS_POINTS) or a square of four vertices in front of
// its sphere, from the item texture's atom, radius (0: hidden), colour and
// rim (0 to 1).
uniform float pixelsPerUnit;
void main() {
#ifdef AS_POINTS
  vec4 ball = texelFetch(itemTexture, texel(gl_VertexID), 0);
  vec2 corner = vec2(0.0);
#else
  vec4 ball = texelFetch(itemTexture, texel(gl_VertexID / 4), 0);
  vec2 corner = corners[gl_VertexID % 4];
#endif
  ivec3 r = repeatOf(gl_InstanceID);
  vec4 atom = atomTexel(ball.x);
  vec4 c = modelViewMatrix * vec4(atom.xyz + shiftOf(r), 1.0);
  vCentre = c.xyz;
  vRadius = ball.y;
  vColour = unpackColour(ball.z);
  vRim = ball.w;
  // The square lies at the sphere's front, so nothing of the sphere is in front of it.
  vPoint = vec3(c.xy + corner * ball.y, c.z + ball.y);
  gl_Position = ball.y > 0.0 && copyShown(atom.w, r) ? projectionMatrix * vec4(vPoint, 1.0) : hidden;
#ifdef AS_POINTS
  gl_PointSize = 2.0 * ball.y * pixelsPerUnit / (isOrthographic ? 1.0 : -vPoint.z);
#endif
}
