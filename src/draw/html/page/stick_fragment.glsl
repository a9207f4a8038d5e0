// A stick shaded across as a cylinder.
varying vec3 vPoint;
varying float vAcross;
varying float vRadius;
varying vec3 vColour;
void main() {
  float front = sqrt(max(1.0 - vAcross * vAcross, 0.0));
  gl_FragColor = vec4(shade(vColour, vec3(vAcross, 0.0, front), vec3(0.0, 0.0, 1.0)), 1.0);
  gl_FragDepth = depthOf(vec3(vPoint.xy, vPoint.z + vRadius * front));
}
