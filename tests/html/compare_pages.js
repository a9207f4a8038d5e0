#!/usr/bin/env node
// Compares the pictures of two quorvel-html builds pixel for pixel, for a
// change to the page that must not change what it draws: every example's
// page, written by each build, opened in headless Chromium and put through
// the same views, frames, turns, zooms and perspective; each picture of
// one (the canvas and its overlay, without the panel) must equal the other's. Prints one line a picture (with how many
// pixels the step changed, to show that it did something) and exits 1 on
// a difference.
//
// Usage: compare_pages.js <reference quorvel-html> <quorvel-html> <source dir> [chromium]
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { decodePng } = require('./png');
const { canvasBox, settle } = require('./page_tools');

const [reference, candidate, source, chromium = '/usr/bin/chromium'] = process.argv.slice(2);
const WIDTH = 640;
const HEIGHT = 480;
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvel-compare-'));

// The steps each page goes through; a picture is taken after each.
const STEPS = [
  ['start', async () => {}],
  ['view z', (page) => page.evaluate(() => quorvel.view('z'))],
  ['view [1, 2, 3]', (page) => page.evaluate(() => quorvel.view([1, 2, 3]))],
  ['view -b', (page) => page.evaluate(() => quorvel.view('-b'))],
  ['last frame', (page) => page.evaluate(() => quorvel.showFrame(quorvel.frames))],
  ['drag', async (page, box) => {
    await page.mouse.move(box.x + WIDTH / 2, box.y + HEIGHT / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + WIDTH / 2 + 60, box.y + HEIGHT / 2 + 25, { steps: 4 });
    await page.mouse.up();
  }],
  ['shift drag', async (page, box) => {
    await page.keyboard.down('Shift');
    await page.mouse.move(box.x + 100, box.y + 100);
    await page.mouse.down();
    await page.mouse.move(box.x + 130, box.y + 90, { steps: 3 });
    await page.mouse.up();
    await page.keyboard.up('Shift');
  }],
  ['arrow keys and zoom in', async (page) => {
    await page.focus('#stage');
    for (const key of ['ArrowLeft', 'ArrowUp', '+', '+', '+']) await page.keyboard.press(key);
  }],
  ['zoomed far in (squares)', async (page) => {
    for (let k = 0; k < 12; ++k) await page.keyboard.press('+');
  }],
  ['perspective', (page) => page.click('#perspective')],
  ['perspective, zoomed out', async (page) => {
    await page.focus('#stage');
    for (let k = 0; k < 16; ++k) await page.keyboard.press('-');
  }],
  ['cell and images hidden', async (page) => {
    for (const id of ['#show-cell', '#show-images', '#show-surface']) {
      if (await page.$eval(id, (e) => e.offsetParent !== null)) await page.click(id);
    }
  }],
  ['reset', async (page) => {
    await page.focus('#stage');
    await page.keyboard.press('r');
  }],
];

function writePage(binary, scene, name) {
  const file = path.join(work, `${name}.html`);
  const run = childProcess.spawnSync(binary, [scene, '-o', file, '--size', `${WIDTH}x${HEIGHT}`], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`${binary} ${scene}: status ${run.status}: ${run.stderr}`);
  return file;
}

async function pictures(browser, file) {
  const page = await browser.newPage();
  await page.setViewport({ width: WIDTH + 400, height: HEIGHT + 40, deviceScaleFactor: 1 });
  await page.goto(`file://${file}`);
  await page.waitForFunction('window.quorvel !== undefined');
  await page.evaluate(() => window.quorvel.ready);
  const box = await canvasBox(page);
  const clip = { x: box.x, y: box.y, width: box.width, height: box.height };
  const panelShown = (shown) => page.evaluate((on) => {
    document.getElementById('panel').style.visibility = on ? '' : 'hidden';
  }, shown);
  const taken = [];
  for (const [, step] of STEPS) {
    await step(page, box);
    await settle(page);
    // The canvas and its overlay alone: the panel floats over them, and its
    // hover text and focus marks follow the pointer's and the clicks' timing.
    await panelShown(false);
    taken.push(decodePng(await page.screenshot({ clip, type: 'png' })));
    await panelShown(true);
  }
  taken.push(decodePng(Buffer.from((await page.evaluate(() => quorvel.snapshot(2))).slice(22), 'base64')));
  await page.close();
  return taken;
}

function differing(a, b) {
  if (a.width !== b.width || a.height !== b.height) return Infinity;
  let count = 0;
  for (let y = 0; y < a.height; ++y) {
    for (let x = 0; x < a.width; ++x) {
      const p = a.rgb(x, y);
      const q = b.rgb(x, y);
      if (p[0] !== q[0] || p[1] !== q[1] || p[2] !== q[2]) ++count;
    }
  }
  return count;
}

(async () => {
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: fs.mkdtempSync(path.join(work, 'profile-')),
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader'],
  });
  let failed = 0;
  try {
    const examples = fs.readdirSync(path.join(source, 'examples'))
      .filter((name) => fs.existsSync(path.join(source, 'examples', name, 'out', 'l0.bs'))).sort();
    for (const name of examples) {
      const scene = path.join(source, 'examples', name, 'out', 'l0.bs');
      const before = await pictures(browser, writePage(reference, scene, `${name}-reference`));
      const after = await pictures(browser, writePage(candidate, scene, `${name}-candidate`));
      const labels = [...STEPS.map(([label]) => label), 'snapshot(2)'];
      labels.forEach((label, k) => {
        const count = differing(before[k], after[k]);
        if (count > 0) ++failed;
        // How much the step changed the picture, to show that it did something.
        const moved = k > 0 && k < STEPS.length ? differing(before[k - 1], before[k]) : '-';
        console.log(`${count === 0 ? 'same' : 'DIFF'} ${name}, ${label}: ${count} pixels differ of ` +
          `${before[k].width * before[k].height} (the step changed ${moved})`);
      });
    }
  } finally {
    await browser.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
  process.exit(failed > 0 ? 1 : 0);
})().catch((error) => {
  console.log(error.stack || String(error));
  process.exit(1);
});
