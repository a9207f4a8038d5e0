// The page's two themes, and which balls need a rim to stand out from the
// background: a ball of too little contrast with it (carbon's dark grey on
// the dark theme, hydrogen's white on the light one) gets a rim of the
// theme's rim colour, the stronger the less it stands out.

// Colours as [r, g, b] from 0 to 1; `css` is for the page's own colours.
export const THEMES = {
  dark: { background: [0x20 / 255, 0x24 / 255, 0x28 / 255], line: [192 / 255, 192 / 255, 192 / 255], rim: [1, 1, 1],
    measure: '#ffd24a', label: '#ffffff', halo: 'rgba(0,0,0,0.75)' },
  light: { background: [0.96, 0.965, 0.97], line: [0.3, 0.3, 0.3], rim: [0, 0, 0],
    measure: '#1f4fd1', label: '#000000', halo: 'rgba(255,255,255,0.8)' },
};

// The theme shown for the user's choice (state.js's THEMES): auto follows
// the system's scheme.
export const themeShown = (choice, prefersDark) => (choice === 'auto' ? (prefersDark ? 'dark' : 'light') : choice);

// The relative luminance of an sRGB colour.
function luminance(c) {
  const linear = (v) => (v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4);
  return 0.2126 * linear(c[0]) + 0.7152 * linear(c[1]) + 0.0722 * linear(c[2]);
}

// The contrast of two colours, from 1 (the same) to 21 (black on white).
export function contrast(a, b) {
  const [la, lb] = [luminance(a), luminance(b)];
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

// Below this contrast a ball gets a rim; at CONTRAST_NONE - RIM_RANGE or
// less, the full rim.
const CONTRAST_NONE = 4.5;
const RIM_RANGE = 3;

// The rim of a ball of `colour` on `background`: 0 (none) to 1.
export const rimStrength = (colour, background) =>
  Math.min(Math.max((CONTRAST_NONE - contrast(colour, background)) / RIM_RANGE, 0), 1);

export const cssColour = (c) => `rgb(${c.map((v) => Math.round(v * 255)).join(',')})`;
