// Opens a page that quorvel-html wrote in headless Chromium (software
// rendering) and prints, in milliseconds: the first picture (from the start
// of loading to window.quorvel.ready), a redraw after a turn (the median of
// five view() calls, each waiting for the picture), and, with a movie, a
// frame step (the median and the largest of showFrame() over 50 frames).
// With a fourth argument "NA,NB,NC" it then repeats the cell that many
// times and prints the first picture of the repeats (repeat() drawing and
// waiting for the picture) and a redraw after a turn of them.
// Usage: node time_page.js <page.html> <chromium> <puppeteer-core folder> [NA,NB,NC]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');

const [file, chromium, client, repeat] = process.argv.slice(2);
const puppeteer = require(client);
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

(async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvel-bench-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    protocolTimeout: 600000,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader'],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1200, height: 700, deviceScaleFactor: 1 });
    await page.goto(`file://${path.resolve(file)}`, { timeout: 600000 });
    await page.waitForFunction('window.quorvel !== undefined', { timeout: 600000 });
    const figures = await page.evaluate(async (counts) => {
      await quorvel.ready;
      const mark = (name) => performance.getEntriesByName(name)[0].startTime;
      const first = mark('quorvel-first-picture');
      const stages = ['quorvel-script-start', 'quorvel-data-read', 'quorvel-scene-built'].map(mark);
      const redrawn = () => {
        const times = [];
        for (const dir of [[1, 0.2, 0.1], [0.2, 1, 0.3], [1, 1, 1], 'x', 'z']) {
          const start = performance.now();
          quorvel.view(dir);
          times.push(performance.now() - start);
        }
        return times;
      };
      const redraws = redrawn();
      const steps = [];
      for (let k = 1; k <= Math.min(quorvel.frames, 50); ++k) {
        const start = performance.now();
        quorvel.showFrame(k);
        steps.push(performance.now() - start);
      }
      const balls = quorvel.balls;
      let repeated = null;
      if (counts) {
        const start = performance.now();
        quorvel.repeat(...counts);
        repeated = { counts, balls: quorvel.balls, first: performance.now() - start, redraws: redrawn() };
      }
      return { balls, frames: quorvel.frames, first, stages, redraws, steps, repeated };
    }, repeat ? repeat.split(',').map(Number) : null);
    const [script, read, built] = figures.stages.map((t) => t.toFixed(0));
    const line = [`balls ${figures.balls}`, `frames ${figures.frames}`,
      `first picture ${figures.first.toFixed(0)} ms (script starts ${script}, data read ${read}, scene built ${built})`,
      `redraw ${median(figures.redraws).toFixed(0)} ms`];
    if (figures.steps.length > 0) {
      line.push(`frame step ${median(figures.steps).toFixed(1)} ms (largest ${Math.max(...figures.steps).toFixed(1)})`);
    }
    const { repeated } = figures;
    if (repeated) {
      line.push(`repeated ${repeated.counts.join('x')}: balls ${repeated.balls}, first picture ${repeated.first.toFixed(0)} ms, ` +
        `redraw ${median(repeated.redraws).toFixed(0)} ms`);
    }
    console.log(line.join(', '));
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
})().catch((error) => {
  console.error(error.stack || String(error));
  process.exit(1);
});
