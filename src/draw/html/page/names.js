// The names of the files the page saves.

// The PNG of frame `frame` (0: the scene as written) of a page titled
// `title`: the title with each run of characters other than letters,
// digits, '.', '_' and '-' (spaces, slashes, quotes, controls) made one '-',
// a scene file's ".bs" left out, at most 100 characters, and the frame.
export function pictureName(title, frame) {
  const text = title.endsWith('.bs') ? title.slice(0, -3) : title;
  let name = '';
  for (const c of text) {
    const kept = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c === '.' ||
      c === '_' || c === '-' || (c > '\u009f' && c.trim() !== '');
    if (kept) name += c;
    else if (!name.endsWith('-')) name += '-';
    if (name.length >= 100) break;
  }
  const cut = (c) => c === '-' || c === '.';
  let start = 0;
  let end = name.length;
  while (start < end && cut(name[start])) ++start;
  while (end > start && cut(name[end - 1])) --end;
  const base = name.slice(start, end) || 'quorvel';
  return frame > 0 ? `${base}-frame-${frame}.png` : `${base}.png`;
}
