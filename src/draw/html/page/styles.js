// The drawing styles: ball-and-stick as the file says, spacefill (balls at
// van der Waals size, no sticks), sticks only (balls as thick as the
// sticks, as joints) and wireframe (thin lines), with colours per species
// that the user may change.

export const STYLES = ['ball-and-stick', 'spacefill', 'sticks', 'wireframe'];

// Van der Waals radii in angstrom by element symbol (main group and common
// metals); other elements take OTHER_VDW.
const VDW = {
  H: 1.2, He: 1.4, Li: 1.82, Be: 1.53, B: 1.92, C: 1.7, N: 1.55, O: 1.52, F: 1.47, Ne: 1.54, Na: 2.27, Mg: 1.73,
  Al: 1.84, Si: 2.1, P: 1.8, S: 1.8, Cl: 1.75, Ar: 1.88, K: 2.75, Ca: 2.31, Ni: 1.63, Cu: 1.4, Zn: 1.39, Ga: 1.87,
  Ge: 2.11, As: 1.85, Se: 1.9, Br: 1.85, Kr: 2.02, Rb: 3.03, Sr: 2.49, Pd: 1.63, Ag: 1.72, Cd: 1.58, In: 1.93,
  Sn: 2.17, Sb: 2.06, Te: 2.06, I: 1.98, Xe: 2.16, Cs: 3.43, Ba: 2.68, Pt: 1.75, Au: 1.66, Hg: 1.55, Tl: 1.96,
  Pb: 2.02, Bi: 2.07, U: 1.86,
};
const OTHER_VDW = 2.0;
const JOINT = 1.25;
// Length units per angstrom.
const PER_ANGSTROM = { bohr: 1 / 0.529177, angstrom: 1, pm: 100, picometre: 100 };

// The element of a species name ("Si", "O ", "si"), or null for a name
// that is none (corner balls, surface points).
export function elementOf(name) {
  const trimmed = String(name).trim();
  if (trimmed.length < 1 || trimmed.length > 2) return null;
  const symbol = trimmed[0].toUpperCase() + trimmed.slice(1).toLowerCase();
  const letters = [...symbol].every((c) => (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
  return letters ? symbol : null;
}

// The van der Waals radius of a species in the file's length unit (`unit`
// as the converter names it; bohr when unknown), or null for no element.
export function vanDerWaals(name, unit) {
  const element = elementOf(name);
  if (element === null) return null;
  return (VDW[element] ?? OTHER_VDW) * (PER_ANGSTROM[unit] ?? PER_ANGSTROM.bohr);
}

// How `style` draws: the radius of each species' balls (`species` as in
// the page, `stickRadius` its thickest stick, 0 for none), whether sticks
// show and whether they are lines whatever their size.
export function styleOf(style, unit) {
  switch (style) {
    case 'spacefill':
      return { ballRadius: (s) => vanDerWaals(s.name, unit) ?? s.radius, sticks: false, lines: false };
    case 'sticks':
      // Joints a little thicker than the sticks, so that the atom's colour shows there.
      return { ballRadius: (s, stickRadius) => (stickRadius > 0 ? JOINT * stickRadius : s.radius * 0.3), sticks: true,
        lines: false };
    case 'wireframe':
      return { ballRadius: () => 0, sticks: true, lines: true };
    default:
      return { ballRadius: (s) => s.radius, sticks: true, lines: false };
  }
}

// A colour "#rrggbb" as [r, g, b] in 0..1, or null.
export function colourOf(text) {
  if (typeof text !== 'string' || text.length !== 7 || text[0] !== '#') return null;
  const value = Number.parseInt(text.slice(1), 16);
  if (!Number.isFinite(value) || [...text.slice(1)].some((c) => !'0123456789abcdefABCDEF'.includes(c))) return null;
  return [(value >> 16) / 255, ((value >> 8) & 255) / 255, (value & 255) / 255];
}

// [r, g, b] in 0..1 as "#rrggbb".
export const colourText = (c) => `#${c.map((x) => Math.round(Math.min(Math.max(x, 0), 1) * 255)
  .toString(16).padStart(2, '0')).join('')}`;
