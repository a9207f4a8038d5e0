// The movie's frames: the vibration modes their headers name, the frames
// that play (all, or one mode's) and the step from one frame to the next.
// Headers come from the files and can be long and hostile, so each is read
// in one pass, without regular expressions.

const isBlank = (c) => c === ' ' || c === '\t' || c === '\n' || c === '\r' || c === '\f' || c === '\v';
const isDigit = (c) => c >= '0' && c <= '9';

export function skipBlanks(text, at) {
  while (at < text.length && isBlank(text[at])) ++at;
  return at;
}

// The number that stands, after blanks, at `at` in `text`, up to the next
// blank; null for none or for a word that is no finite number.
export function numberAt(text, at) {
  const begin = skipBlanks(text, at);
  let end = begin;
  while (end < text.length && !isBlank(text[end])) ++end;
  if (end === begin) return null;
  const value = Number(text.slice(begin, end));
  return Number.isFinite(value) ? value : null;
}

// The mode of a header "frame mode <number> <frequency> cm-1 ...":
// { number (its digits, as text), frequency }; null for any other header.
// The frequency may be glued to "cm-1".
export function modeOf(header) {
  let at = skipBlanks(header, 0);
  if (!header.startsWith('frame mode', at)) return null;
  at = skipBlanks(header, at + 'frame mode'.length);
  const digits = at;
  while (at < header.length && isDigit(header[at])) ++at;
  if (at === digits) return null;
  const number = header.slice(digits, at);
  at = skipBlanks(header, at);
  const word = at;
  while (at < header.length && !isBlank(header[at])) ++at;
  if (at === word) return null;
  let end = at;
  if (!header.startsWith('cm-1', skipBlanks(header, at))) {
    // The unit inside the word: the frequency is what stands before its last "cm-1".
    end = header.lastIndexOf('cm-1', at - 4);
    if (end <= word) return null;
  }
  return { number, frequency: parseFloat(header.slice(word, end)) };
}

// The modes of the movie's headers, by mode number (as text), in the order
// first met: { frequency, frames (numbered from 1) }.
export function modesOf(headers) {
  const modes = new Map();
  headers.forEach((header, f) => {
    const mode = modeOf(header);
    if (!mode) return;
    if (!modes.has(mode.number)) modes.set(mode.number, { frequency: mode.frequency, frames: [] });
    modes.get(mode.number).frames.push(f + 1);
  });
  return modes;
}

// "1595.3 cm-1", or "203.2i cm-1" for a negative frequency (an imaginary mode).
const frequencyText = (frequency) => (frequency < 0 ? `${(-frequency).toFixed(1)}i cm-1`
  : `${frequency.toFixed(1)} cm-1`);

// The mode list's entries, lowest frequency first, so that imaginary modes
// lead: [number, "1595.3 cm-1 (mode 7)"].
export function modeChoices(modes) {
  return [...modes.entries()].sort((p, q) => p[1].frequency - q[1].frequency)
    .map(([number, mode]) => [number, `${frequencyText(mode.frequency)} (mode ${number})`]);
}

// A frame's header, and under it the step's energy and gradient where the
// converter gave them (frame f counted from 0).
export function frameHeaderText(movie, f) {
  const energy = movie.energies?.[f] ?? null;
  if (energy === null) return movie.headers[f];
  const gradient = movie.gradients?.[f] ?? null;
  return `${movie.headers[f]}\nenergy ${energy}${gradient === null ? '' : `  gradient ${gradient}`}`;
}

// The frames that play: those of `mode` (a mode number, or null for all).
export function playRange(frameCount, modes, mode) {
  if (mode !== null && modes.has(mode)) return modes.get(mode).frames;
  return Array.from({ length: frameCount }, (_, f) => f + 1);
}

// The frame `by` steps (1 or -1) from `frame` in `range`; from a frame
// outside the range, the first (or the last, going back). Past an end it
// wraps round with `loop`, else it is null, as for an empty range.
export function stepFrom(range, frame, by, loop) {
  if (range.length === 0) return null;
  let at = range.indexOf(frame);
  if (at < 0) at = by > 0 ? -1 : range.length;
  at += by;
  if (at >= range.length || at < 0) {
    if (!loop) return null;
    at = (at + range.length) % range.length;
  }
  return range[at];
}
