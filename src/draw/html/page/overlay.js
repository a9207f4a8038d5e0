// What is drawn over the balls, on a 2D canvas: a ring round each picked
// atom, each measurement of the list (a dashed line for a distance, dashed
// arms and an arc for an angle, a dashed chain for a dihedral) with its
// value in the frame shown, the atoms' labels and a, b, c at the cell's vectors. The same
// painter draws over a saved or printed picture.
import { lengthText, measurement } from './measure.js';
import { LABELLED_MOST, labelText, placeLabels } from './labels.js';

const FONT = '12px system-ui, sans-serif';
const CELL_FONT = 'bold 15px system-ui, sans-serif';
const LABEL_HEIGHT = 14;
const CELL_LABEL_SHORTEST = 12;  // pixels a cell vector's half must show to be labelled

// Paints on `ctx` (in CSS pixels of a canvas of `size` { width, height })
// for `viewer`'s state; `at(points, i)` is picking.js's screenOf for point i
// of `points` in the view painted over; `theme` gives the colours.
export function paintOverlay(ctx, size, at, viewer, theme) {
  const { state, page, positions } = viewer;
  const nameOf = (i) => page.speciesOf(i).name;
  ctx.clearRect(0, 0, size.width, size.height);
  ctx.font = FONT;
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  const screen = (i) => at(positions, i);
  const text = (words, x, y, colour) => {
    ctx.lineWidth = 3;
    ctx.strokeStyle = theme.halo;
    ctx.strokeText(words, x, y);
    ctx.fillStyle = colour;
    ctx.fillText(words, x, y);
  };

  if (state.labels) {
    // a, b and c beside the middle of each cell vector, before the atoms'
    // labels, which give way to them; none for a vector seen end on.
    const items = [];
    const cell = viewer.cellFrame;
    if (cell && state.cell) {
      const points = new Float32Array(12);
      points.set(cell.origin);
      cell.vectors.forEach((v, k) => points.set(v.map((x, a) => cell.origin[a] + 0.5 * x), 3 * (k + 1)));
      const o = at(points, 0);
      ['a', 'b', 'c'].forEach((name, k) => {
        const s = at(points, k + 1);
        const away = Math.hypot(s.x - o.x, s.y - o.y);
        if (away < CELL_LABEL_SHORTEST) return;
        items.push({ x: s.x + 12 * (s.y - o.y) / away, y: s.y - 12 * (s.x - o.x) / away, depth: Infinity,
          radius: Infinity, width: 14, height: LABEL_HEIGHT, words: name, font: CELL_FONT, colour: theme.measure });
      });
    }
    const atoms = viewer.shownAtoms();
    const cellItems = items.length;
    // Beyond the most that can carry labels, not even their places are found.
    if (atoms.length <= LABELLED_MOST - cellItems) {
      for (const i of atoms) {
        const s = screen(i);
        const words = labelText(nameOf(i), i);
        items.push({ x: s.x, y: s.y, depth: s.depth, radius: page.speciesOf(i).radius * s.scale,
          width: ctx.measureText(words).width + 4, height: LABEL_HEIGHT, words, font: FONT, colour: theme.label });
      }
    }
    for (const k of placeLabels(items, size.width, size.height)) {
      ctx.font = items[k].font;
      text(items[k].words, items[k].x, items[k].y, items[k].colour);
    }
    ctx.font = FONT;
  }

  const shown = (m) => m.atoms.every((i) => i < page.atomCount);
  for (const m of state.measures.filter(shown)) {
    const p = m.atoms.map(screen);
    ctx.strokeStyle = theme.measure;
    ctx.lineWidth = 2;
    ctx.setLineDash([6, 4]);
    ctx.beginPath();
    p.forEach((s, k) => (k === 0 ? ctx.moveTo(s.x, s.y) : ctx.lineTo(s.x, s.y)));
    ctx.stroke();
    ctx.setLineDash([]);
    // A length's value beside the middle of its line (a dihedral's, of its middle bond).
    const beside = (s, t) => {
      const along = Math.hypot(t.x - s.x, t.y - s.y) || 1;
      const side = (t.y - s.y) / along > 0 ? 1 : -1;
      return { x: (s.x + t.x) / 2 + side * 14 * (t.y - s.y) / along, y: (s.y + t.y) / 2 - side * 14 * (t.x - s.x) / along };
    };
    let place = beside(p[0], p[1]);
    if (m.kind === 'angle') {
      // The arc at the middle atom from one arm to the other, the short way round.
      const [u, v] = [p[0], p[2]].map((s) => Math.atan2(s.y - p[1].y, s.x - p[1].x));
      const radius = Math.max(12, 0.3 * Math.min(Math.hypot(p[0].x - p[1].x, p[0].y - p[1].y),
        Math.hypot(p[2].x - p[1].x, p[2].y - p[1].y)));
      let sweep = v - u;
      if (sweep > Math.PI) sweep -= 2 * Math.PI;
      if (sweep < -Math.PI) sweep += 2 * Math.PI;
      ctx.setLineDash([]);
      ctx.beginPath();
      ctx.arc(p[1].x, p[1].y, radius, u, u + sweep, sweep < 0);
      ctx.stroke();
      const middle = u + sweep / 2;
      place = { x: p[1].x + (radius + 16) * Math.cos(middle), y: p[1].y + (radius + 16) * Math.sin(middle) };
    } else if (m.kind === 'dihedral') {
      place = beside(p[1], p[2]);
    }
    // The value in the frame shown, which playing the frames changes; the list keeps the value as taken.
    const now = measurement(m.atoms, positions).value;
    const value = m.kind === 'distance' ? lengthText(now, page.unit) : `${now.toFixed(1)}\u00b0`;
    // The unit, when it is not known, is said in the panel rather than in the picture.
    text(m.kind === 'distance' ? value.split(' (')[0] : value, place.x, place.y, theme.measure);
  }

  // Rings round the picked atoms, numbered in the order picked.
  state.picks.forEach((i, k) => {
    const s = screen(i);
    const r = Math.max(page.speciesOf(i).radius * s.scale + 3, 6);
    ctx.lineWidth = 3;
    ctx.strokeStyle = theme.halo;
    ctx.beginPath();
    ctx.arc(s.x, s.y, r + 1.5, 0, 2 * Math.PI);
    ctx.stroke();
    ctx.lineWidth = 2;
    ctx.strokeStyle = theme.measure;
    ctx.beginPath();
    ctx.arc(s.x, s.y, r, 0, 2 * Math.PI);
    ctx.stroke();
    text(String(k + 1), s.x + r * 0.75 + 6, s.y - r * 0.75 - 6, theme.measure);
  });
}

// Whether anything is to be painted for `state`.
export const overlayShows = (state) => state.labels || state.picks.length > 0 || state.measures.length > 0;
