// What the ball's vertex shader hands its fragment shader.
varying vec3 vPoint;
varying vec3 vCentre;
varying float vRadius;
varying vec3 vColour;
varying float vRim;
