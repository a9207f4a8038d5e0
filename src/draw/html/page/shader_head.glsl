// What every shader of the page shares: the atoms' positions and the items
// (balls or sticks) come from float textures TEXTURE_WIDTH texels wide.
precision highp float;
precision highp sampler2D;
uniform sampler2D positionTexture;
uniform sampler2D itemTexture;
uniform mat4 projection;
uniform float ortho;
ivec2 texel(int i) { return ivec2(i % TEXTURE_WIDTH, i / TEXTURE_WIDTH); }
vec3 atomAt(float i) { return texelFetch(positionTexture, texel(int(i + 0.5)), 0).xyz; }
// Colours come as one number, 256 steps a channel.
vec3 unpackColour(float c) {
  return vec3(floor(c / 65536.0), mod(floor(c / 256.0), 256.0), mod(c, 256.0)) / 255.0;
}
// The light comes from the viewer: a surface shows its own colour where it faces you.
vec3 shade(vec3 colour, vec3 normal, vec3 toEye) {
  float diffuse = max(dot(normal, toEye), 0.0);
  float shine = pow(max(dot(normal, normalize(toEye + vec3(-0.5, 0.5, 0.0))), 0.0), 40.0);
  return colour * (0.3 + 0.7 * diffuse) + vec3(0.3 * shine);
}
float depthOf(vec3 point) {
  vec4 clip = projection * vec4(point, 1.0);
  return 0.5 * clip.z / clip.w + 0.5;
}
const vec2 corners[4] = vec2[4](vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(1.0, 1.0), vec2(-1.0, 1.0));
const vec4 hidden = vec4(2.0, 2.0, 2.0, 1.0);
