// Helpers of the browser checks (check_pages.js, screen_checks.js,
// compare_pages.js) that drive a page of quorvel-html in puppeteer.
'use strict';

// The picture's canvas box on the page, in CSS pixels.
const canvasBox = (page) => page.evaluate(() => document.querySelector('#stage canvas').getBoundingClientRect().toJSON());

// Waits two animation frames, so that the page has drawn what it was asked.
const settle = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

// Clicks each atom of `atoms` in turn at its place on the canvas.
async function clickAtoms(page, atoms) {
  const box = await canvasBox(page);
  for (const i of atoms) {
    const [x, y] = await page.evaluate((k) => quorvel.project(k), i);
    await page.mouse.click(box.x + x, box.y + y);
  }
}

// Of `atoms`, the one whose ball is seen (picked at its centre) nearest the
// canvas point (cx, cy): { i, d, x, y }, d its distance and x, y its place in
// pixels; null for none seen. One round trip to the page for all.
function seenNearest(page, atoms, cx, cy) {
  return page.evaluate((list, px, py) => {
    let best = null;
    for (const i of list) {
      const [x, y] = quorvel.project(i);
      const d = Math.hypot(x - px, y - py);
      if ((!best || d < best.d) && quorvel.pick(x, y) === i) best = { i, d, x, y };
    }
    return best;
  }, atoms, cx, cy);
}

module.exports = { canvasBox, settle, clickAtoms, seenNearest };
