// The energy along an optimisation: one value a frame (and the gradient
// where given), from the page's numbers when the converter wrote them, else
// read from the frame headers ("... energy = -8.5123417 |grad| = 0.041210"),
// each in one pass; and the points of the plot of energy against frame.

import { numberAt, skipBlanks } from './frames.js';

// The number after `name`, blanks and "=" in `header`, or null.
function numberAfter(header, name) {
  const at = header.indexOf(name);
  if (at < 0) return null;
  const equals = skipBlanks(header, at + name.length);
  return header[equals] === '=' ? numberAt(header, equals + 1) : null;
}

export const energyOfHeader = (header) => numberAfter(header, 'energy');
export const gradientOfHeader = (header) => numberAfter(header, '|grad|');

const numberOrNull = (x) => (typeof x === 'number' && Number.isFinite(x) ? x : null);

// { energies, gradients }: one number or null a frame; null for a movie
// whose frames carry no energy at all.
export function frameEnergies(movie) {
  const of = (given, read) => (Array.isArray(given) && given.length === movie.frames ? given.map(numberOrNull)
    : movie.headers.map(read));
  const energies = of(movie.energies, energyOfHeader);
  if (!energies.some((e) => e !== null)) return null;
  return { energies, gradients: of(movie.gradients, gradientOfHeader) };
}

// The plot's points of `values` (null: no point) in a box of width x height
// less `margin` a side, the first frame at the left, the lowest value at the
// bottom: [{ frame (from 1), x, y }].
export function plotPoints(values, width, height, margin) {
  const known = values.filter((v) => v !== null);
  const lo = Math.min(...known);
  const hi = Math.max(...known);
  const across = Math.max(values.length - 1, 1);
  const points = [];
  values.forEach((v, f) => {
    if (v === null) return;
    const x = margin + (width - 2 * margin) * (values.length === 1 ? 0.5 : f / across);
    const y = hi > lo ? margin + (height - 2 * margin) * (hi - v) / (hi - lo) : height / 2;
    points.push({ frame: f + 1, x, y });
  });
  return points;
}
