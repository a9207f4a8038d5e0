// Decodes the data quorvel-html writes into the page: base64 of
// little-endian 32-bit values, the sticks as packed pairs of atom numbers,
// and the records that say which atoms are drawn and of what kind.

// The kinds of atom in `atomKind`, as the program numbers them (0: an atom
// of the structure).
export const KIND_IMAGE = 1;
export const KIND_CORNER = 2;
export const KIND_SURFACE = 3;

function bytesOf(text) {
  const raw = atob(text);
  const bytes = new Uint8Array(raw.length);
  for (let i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
  return bytes;
}
const floatsOf = (text) => new Float32Array(bytesOf(text).buffer);
const wordsOf = (text) => new Uint32Array(bytesOf(text).buffer);

// Sticks: sorted pairs of atom numbers, packed seven bits a byte (a set high
// bit: more bytes follow) as the first atom less the previous pair's and the
// second less the first and one. Gives two atom numbers per stick.
export function unpackPairs(text) {
  const bytes = bytesOf(text);
  const numbers = [];
  let value = 0;
  let shift = 0;
  for (const byte of bytes) {
    value += (byte & 127) * 2 ** shift;
    if (byte & 128) {
      shift += 7;
      continue;
    }
    numbers.push(value);
    value = 0;
    shift = 0;
  }
  const pairs = new Uint32Array(numbers.length);
  let first = 0;
  for (let k = 0; k + 1 < numbers.length; k += 2) {
    first += numbers[k];
    pairs[k] = first;
    pairs[k + 1] = first + numbers[k + 1] + 1;
  }
  return pairs;
}

// The page's data as typed arrays, with what the viewer asks of it often:
// the drawn atoms, each atom's radius and the bond rule of a stick.
export function decodePage(data) {
  const species = data.species;
  const atomSpecies = wordsOf(data.atomSpecies);
  const atomKind = bytesOf(data.atomKind);
  const atomCount = data.atoms;
  const movie = data.movie;
  const drawnAtoms = [];
  for (let i = 0; i < atomCount; ++i) if (species[atomSpecies[i]].drawn) drawnAtoms.push(i);
  // The bond rule of each pair of species: a stick takes its atoms' rule.
  const ruleOfPair = new Map();
  data.rules.forEach((rule, r) => {
    ruleOfPair.set(rule.species[0] * species.length + rule.species[1], r);
    ruleOfPair.set(rule.species[1] * species.length + rule.species[0], r);
  });
  return {
    title: data.title,
    cell: Array.isArray(data.cell) && data.cell.length === 9 ? data.cell : null,  // a, b, c, where the converter wrote the page
    width: data.width,
    height: data.height,
    view: data.view,
    unit: data.unit ?? null,                // the file's length unit (measure.js's UNITS), null: not known
    surfaceForm: data.surfaceForm ?? null,  // surface.js's CLASS_STEP form of the surface points, null: not known
    species,
    rules: data.rules,
    atomCount,
    atomSpecies,
    atomKind,
    positions: floatsOf(data.positions),
    lineEnds: floatsOf(data.lines),
    stickSets: data.stickSets.map(unpackPairs),
    drawnAtoms,
    movie: {
      frames: movie.frames,
      atoms: movie.atoms,
      positions: floatsOf(movie.positions),
      headers: movie.headers,
      stickSet: movie.stickSet,
      energies: movie.energies,
      gradients: movie.gradients,
      modeFrequencies: movie.modeFrequencies,
    },
    speciesOf: (atom) => species[atomSpecies[atom]],
    ruleOf: (i, j) => data.rules[ruleOfPair.get(atomSpecies[i] * species.length + atomSpecies[j])],
  };
}

// Positions of frame k (0: the scene) into `out`: the scene's, with the
// frame's over the atoms the movie moves.
export function framePositions(page, k, out) {
  out.set(page.positions);
  const { movie } = page;
  if (k > 0) out.set(movie.positions.subarray(3 * movie.atoms * (k - 1), 3 * movie.atoms * k));
  return out;
}

export const hasKind = (page, kind) => page.drawnAtoms.some((i) => page.atomKind[i] === kind);

// Whether `state` (state.js) shows an atom of `kind`: the cell's corners,
// image atoms and surface points each have their switch.
export function kindShown(kind, state) {
  if (kind === KIND_CORNER) return state.cell;
  if (kind === KIND_IMAGE) return state.images;
  if (kind === KIND_SURFACE) return state.surface;
  return true;
}
