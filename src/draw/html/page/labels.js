// Which atoms' labels ("O1", "Si12") can be read in the picture: a label
// goes beside a ball large enough to carry it, nearest balls first, and
// never over a label already placed; past LABELLED_MOST atoms shown, no
// labels at all, as they could not be read.

export const LABELLED_MOST = 2000;
const SMALLEST_RADIUS = 4;  // pixels a ball must reach to be labelled
const CELL = 32;                   // pixels a side of the grid of placed labels

// The label of atom i of species `name`.
export const labelText = (name, i) => `${name}${i + 1}`;

// Of `items` ({ x, y, depth, radius, width, height }: the ball's centre and
// radius on the canvas, its depth (larger: nearer) and its label's size,
// all in pixels), the indices whose labels are drawn, each centred on its
// ball. None when there are more than LABELLED_MOST items.
export function placeLabels(items, canvasWidth, canvasHeight) {
  if (items.length > LABELLED_MOST) return [];
  const order = items.map((_, k) => k).filter((k) => items[k].radius >= SMALLEST_RADIUS)
    .sort((p, q) => items[q].depth - items[p].depth);
  const grid = new Map();  // cell -> boxes placed that reach it
  const cellsOf = (box, visit) => {
    for (let cy = Math.floor(box.top / CELL); cy <= Math.floor(box.bottom / CELL); ++cy) {
      for (let cx = Math.floor(box.left / CELL); cx <= Math.floor(box.right / CELL); ++cx) visit(`${cx},${cy}`);
    }
  };
  const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  const placed = [];
  for (const k of order) {
    const { x, y, width, height } = items[k];
    const box = { left: x - width / 2, right: x + width / 2, top: y - height / 2, bottom: y + height / 2 };
    if (box.right < 0 || box.left > canvasWidth || box.bottom < 0 || box.top > canvasHeight) continue;
    let free = true;
    cellsOf(box, (cell) => {
      if (free && (grid.get(cell) || []).some((other) => overlaps(box, other))) free = false;
    });
    if (!free) continue;
    cellsOf(box, (cell) => {
      if (!grid.has(cell)) grid.set(cell, []);
      grid.get(cell).push(box);
    });
    placed.push(k);
  }
  return placed;
}
