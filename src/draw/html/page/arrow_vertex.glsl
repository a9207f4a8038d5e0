// An arrow's line end, in every repeat of the cell.
void main() {
  gl_Position = projectionMatrix * modelViewMatrix * vec4(position + shiftOf(repeatOf(gl_InstanceID)), 1.0);
}
