// A ball as an impostor: where the line of sight meets the sphere, so balls
// cut into each other and into sticks as solid spheres do. A ball that
// stands out too little from the background gets a rim of rimColour, which
// leaves its centre its own colour.
uniform vec3 rimColour;
void main() {
#ifdef AS_POINTS
  vec3 point = vec3(vCentre.xy + (2.0 * gl_PointCoord - 1.0) * vec2(1.0, -1.0) * vRadius, vPoint.z);
#else
  vec3 point = vPoint;
#endif
  vec3 hit;
  vec3 toEye;
  if (isOrthographic) {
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
  vec3 normal = (hit - vCentre) / vRadius;
  float edge = 1.0 - max(dot(normal, toEye), 0.0);
  gl_FragColor = vec4(mix(shade(vColour, normal, toEye), rimColour, vRim * edge * edge), 1.0);
  gl_FragDepth = depthOf(hit);
}
