// The surface points of a solvation calculation: each is a small ball of
// one of 21 charge classes, named "1" to "21", from blue (the most negative
// charge density) through white (class 11, neutral) to red. What a point
// is, and the colour scale of the classes.

const CLASSES = 21;
const NEUTRAL = 11;

// The charge density of one class step, in electrons per bohr squared, of
// each form of the surface the converter writes: averaged over the
// neighbouring segments, or each segment's own.
const CLASS_STEP = { averaged: 0.0005600566, plain: 0.010000001 / 5.5 };

// The densities class k stands for, [low, high] (-Infinity or Infinity at
// the ends), in the form `form`.
export function classRange(k, form) {
  const step = CLASS_STEP[form];
  const low = k === 1 ? -Infinity : (k - NEUTRAL - 0.5) * step;
  const high = k === CLASSES ? Infinity : (k - NEUTRAL + 0.5) * step;
  return [low, high];
}

const density = (v) => v.toFixed(5);

// The text of surface point atom i of class `name`: "surface point (atom
// 14): charge class 7 of 21", with its densities when the form is known.
export function surfaceText(i, name, form) {
  const head = `surface point (atom ${i + 1}): charge class ${name} of ${CLASSES}`;
  const k = Number(name);
  if (!CLASS_STEP[form] || !(k >= 1 && k <= CLASSES)) {
    return `${head} (1: most negative, ${NEUTRAL}: neutral, ${CLASSES}: most positive charge density)`;
  }
  const [low, high] = classRange(k, form);
  const range = low === -Infinity ? `below ${density(high)}` : high === Infinity ? `from ${density(low)}`
    : `from ${density(low)} to ${density(high)}`;
  return `${head}, charge density ${range} e/bohr\u00b2`;
}

// The colours of the classes the scene's species describe, lowest class
// first: [{ k, colour }].
export function classColours(species) {
  return species.filter((s) => s.drawn && Number(s.name) >= 1 && Number(s.name) <= CLASSES &&
    String(Number(s.name)) === s.name).map((s) => ({ k: Number(s.name), colour: s.colour }))
    .sort((p, q) => p.k - q.k);
}
