#!/usr/bin/env node
// Writes pages with quorvel-html and checks them in headless Chromium through
// window.quorvel: no network request, the balls and frames the files hold,
// each species' colour at the centre of one of its balls, picking, drags,
// views, frames, measurements, pictures, a file whose names and frame
// headers try to put markup and script into the page, and a frame header
// long enough to hold a page that reads it with a backtracking pattern;
// then screen_checks.js.
//
// Usage: check_pages.js <quorvel-html binary> <source dir> [chromium]
// Exit status 77 (skipped) when Chromium or the test client is missing.
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const SKIPPED = 77;
const [binary, source, chromium = '/usr/bin/chromium'] = process.argv.slice(2);
if (!fs.existsSync(chromium)) {
  console.log(`skipped: no Chromium at ${chromium}`);
  process.exit(SKIPPED);
}
let puppeteer;
try {
  puppeteer = require('puppeteer-core');
} catch {
  console.log('skipped: puppeteer-core is not installed (run "npm ci" in tests/html)');
  process.exit(SKIPPED);
}
const { decodePng } = require('./png');
const scenes = require('./scene_files');
const screenChecks = require('./screen_checks');

const WIDTH = 640;
const HEIGHT = 480;
// Largest difference per channel from a species' colour at a ball's centre,
// where the ball faces the viewer and the light: anti-aliasing and the
// highlight's faint edge.
const TOLERANCE = 8;
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvel-html-test-'));
const failures = [];

function writePage(scene, name, ...options) {
  const page = path.join(work, `${name}.html`);
  const run = childProcess.spawnSync(binary, [scene, '-o', page, '--size', `${WIDTH}x${HEIGHT}`, ...options],
    { encoding: 'utf8' });
  if (run.status !== 0 || run.stderr !== '') {
    throw new Error(`quorvel-html ${scene}: status ${run.status}, stderr ${JSON.stringify(run.stderr)}`);
  }
  return page;
}

// Opens `file` in a new tab; every request and script error is recorded.
async function open(browser, file, fragment = '') {
  const page = await browser.newPage();
  await page.setViewport({ width: WIDTH + 400, height: HEIGHT + 40, deviceScaleFactor: 1 });
  const seen = { requests: [], errors: [] };
  page.on('request', (request) => seen.requests.push(request.url()));
  page.on('pageerror', (error) => seen.errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') seen.errors.push(message.text());
  });
  const url = `file://${file}`;
  await page.goto(`${url}${fragment}`);
  await page.waitForFunction('window.quorvel !== undefined');
  await page.evaluate(() => window.quorvel.ready);
  const others = seen.requests.filter((request) => request !== url && request !== `${url}${fragment}`);
  if (others.length > 0) throw new Error(`requests besides the page: ${others.join(', ')}`);
  return { page, seen };
}

async function canvasPicture(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  const box = await page.evaluate(() => document.querySelector('#stage canvas').getBoundingClientRect().toJSON());
  const clip = { x: box.x, y: box.y, width: box.width, height: box.height };
  return decodePng(await page.screenshot({ clip, type: 'png' }));
}

function differingPixels(a, b) {
  let count = 0;
  for (let y = 0; y < a.height; y += 2) {
    for (let x = 0; x < a.width; x += 2) {
      const p = a.rgb(x, y);
      const q = b.rgb(x, y);
      if (Math.abs(p[0] - q[0]) + Math.abs(p[1] - q[1]) + Math.abs(p[2] - q[2]) > 30) ++count;
    }
  }
  return count;
}

// Pixels per length unit in the current orthographic view, from two atoms.
async function pixelScale(page, scene, positions) {
  const n = scene.atoms.length;
  let best = [0, 0, 0];
  for (let j = 1; j < Math.min(n, 50); ++j) {
    const d = Math.hypot(...[0, 1, 2].map((a) => positions[3 * j + a] - positions[a]));
    if (d > best[2]) best = [0, j, d];
  }
  if (best[2] === 0) return 0;
  const [p, q] = await page.evaluate((i, j) => [quorvel.project(i), quorvel.project(j)], best[0], best[1]);
  // Seen along z the picture shows x and y unscaled by depth.
  const dxy = Math.hypot(positions[3 * best[1]] - positions[0], positions[3 * best[1] + 1] - positions[1]);
  return dxy > 0 ? Math.hypot(p[0] - q[0], p[1] - q[1]) / dxy : 0;
}

async function check(name, test) {
  try {
    await test();
    console.log(`ok   ${name}`);
  } catch (error) {
    failures.push(name);
    console.log(`FAIL ${name}: ${error.stack || error}`);
  }
}

function assert(condition, message) {
  if (!condition) throw new Error(message);
}

// The examples with what they show: a molecule, images and a corner box, a
// line box, surface points, an optimisation and vibration modes.
const EXAMPLES = ['molecule', 'crystal_allbonds', 'crystal_allface', 'solvation', 'optimisation', 'vibrations'];

async function checkExample(browser, name) {
  const folder = path.join(source, 'examples', name, 'out');
  const scene = scenes.readScene(path.join(folder, 'l0.bs'));
  const moviePath = path.join(folder, 'l0.mv');
  const frames = fs.existsSync(moviePath) ? scenes.readMovie(moviePath, scene) : [];
  const { page, seen } = await open(browser, writePage(path.join(folder, 'l0.bs'), name));
  try {
    const [balls, frameCount] = await page.evaluate(() => [quorvel.balls, quorvel.frames]);
    assert(balls === scene.drawnAtoms.length, `balls ${balls}, the scene draws ${scene.drawnAtoms.length}`);
    assert(frameCount === frames.length, `frames ${frameCount}, the movie holds ${frames.length}`);

    const scale = await pixelScale(page, scene, scene.positions);
    const picture = await canvasPicture(page);
    let checked = 0;
    for (const [speciesName, look] of scene.species) {
      const candidates = scene.drawnAtoms.filter((i) => scene.atoms[i] === speciesName);
      if (candidates.length === 0 || look.radius * scale < 4) continue;
      ++checked;
      let matched = false;
      let lastSeen = null;
      for (const i of candidates) {
        const [x, y] = await page.evaluate((k) => quorvel.project(k), i);
        const picked = await page.evaluate((k, px, py) => quorvel.pick(px, py), i, x, y);
        if (picked !== i) continue;
        lastSeen = picture.rgb(x, y);
        const want = look.colour.map((c) => Math.round(c * 255));
        if (lastSeen.every((v, c) => Math.abs(v - want[c]) <= TOLERANCE)) {
          matched = true;
          break;
        }
      }
      assert(matched, `species ${speciesName}: no ball shows ${look.colour} at its centre (last seen ${lastSeen})`);
    }
    assert(checked > 0, 'no species has a ball large enough to check its colour');
    assert(seen.errors.length === 0, `script errors: ${seen.errors.join('; ')}`);
  } finally {
    await page.close();
  }
}

async function checkInteraction(browser) {
  const folder = path.join(source, 'examples', 'optimisation', 'out');
  const scene = scenes.readScene(path.join(folder, 'l0.bs'));
  const frames = scenes.readMovie(path.join(folder, 'l0.mv'), scene);
  const { page } = await open(browser, writePage(path.join(folder, 'l0.bs'), 'interaction'));
  try {
    await check('a drag turns the picture', async () => {
      const before = await canvasPicture(page);
      const box = await page.evaluate(() => document.querySelector('#stage canvas').getBoundingClientRect().toJSON());
      const [x, y] = [box.x + WIDTH / 2, box.y + HEIGHT / 2];
      await page.mouse.move(x, y);
      await page.mouse.down();
      await page.mouse.move(x + 60, y + 25, { steps: 4 });
      await page.mouse.up();
      const after = await canvasPicture(page);
      assert(differingPixels(before, after) > 100, 'the picture did not change');
    });

    await check('view() turns the picture and puts balls where the direction says', async () => {
      await page.evaluate(() => quorvel.view('z'));
      const before = await canvasPicture(page);
      assert(await page.evaluate(() => quorvel.view([1, 2, 3])), 'view([1, 2, 3]) refused');
      const after = await canvasPicture(page);
      assert(differingPixels(before, after) > 100, 'the picture did not change');
      assert(await page.evaluate(() => quorvel.view('x')), 'view("x") refused');
      // Seen along x, y runs to the right and z up.
      const [p, q] = await page.evaluate(() => [quorvel.project(0), quorvel.project(4)]);
      const d = [0, 1, 2].map((a) => scene.positions[12 + a] - scene.positions[a]);
      assert(Math.sign(q[0] - p[0]) === Math.sign(d[1]) && Math.sign(p[1] - q[1]) === Math.sign(d[2]),
        `along x, ball 4 - ball 0 is ${q[0] - p[0]}, ${p[1] - q[1]} on the canvas, ${d} in space`);
      assert(!(await page.evaluate(() => quorvel.view('w'))), 'view("w") accepted');
    });

    await check('showFrame(k) moves each ball to its place in frame k', async () => {
      await page.evaluate(() => quorvel.view('z'));
      const k = frames.length;
      const moved = scenes.mostMoved(scene.positions, frames[k - 1], scene.drawnAtoms);
      const anchor = scene.drawnAtoms.find((i) => i !== moved);
      const scale = await pixelScale(page, scene, scene.positions);
      assert(await page.evaluate((f) => quorvel.showFrame(f), k), `showFrame(${k}) refused`);
      assert(await page.evaluate(() => quorvel.frame) === k, 'frame does not tell the frame shown');
      const [p, q] = await page.evaluate((i, j) => [quorvel.project(i), quorvel.project(j)], moved, anchor);
      const last = frames[k - 1];
      const want = [(last[3 * moved] - last[3 * anchor]) * scale, -(last[3 * moved + 1] - last[3 * anchor + 1]) * scale];
      const got = [p[0] - q[0], p[1] - q[1]];
      assert(Math.hypot(got[0] - want[0], got[1] - want[1]) < 1.5,
        `ball ${moved} sits at ${got} from ball ${anchor}, frame ${k} puts it at ${want}`);
      assert(await page.evaluate(() => quorvel.showFrame(0) && quorvel.frame === 0), 'showFrame(0) refused');
      assert(!(await page.evaluate((f) => quorvel.showFrame(f), k + 1)), 'a frame beyond the movie accepted');
    });

    await check('keys step and play the frames', async () => {
      await page.focus('#stage');
      await page.keyboard.press(']');
      await page.keyboard.press(']');
      assert(await page.evaluate(() => quorvel.frame) === 2, '] twice did not reach frame 2');
      await page.keyboard.press('[');
      assert(await page.evaluate(() => quorvel.frame) === 1, '[ did not go back to frame 1');
      await page.keyboard.press(' ');
      await page.waitForFunction(() => quorvel.frame !== 1, { timeout: 5000 });
      await page.evaluate(() => quorvel.pause());
    });

    await check('clicks on balls show the atom, a distance and an angle', async () => {
      await page.evaluate(() => quorvel.showFrame(0) && quorvel.view('z'));
      const rect = await page.evaluate(() => document.querySelector('#stage canvas').getBoundingClientRect().toJSON());
      const box = [rect.x, rect.y];
      const chosen = [];
      for (const i of scene.drawnAtoms) {
        if (scene.atoms[i] !== 'Si') continue;
        const [x, y] = await page.evaluate((k) => quorvel.project(k), i);
        if (await page.evaluate((px, py) => quorvel.pick(px, py), x, y) === i) chosen.push([i, x, y]);
        if (chosen.length === 3) break;
      }
      assert(chosen.length === 3, 'fewer than three silicon balls can be seen');
      for (const [, x, y] of chosen) await page.mouse.click(box[0] + x, box[1] + y);
      const text = await page.$eval('#picks', (e) => e.textContent) + await page.$eval('#measures', (e) => e.textContent);
      const at = (i) => scene.positions.slice(3 * i, 3 * i + 3);
      const [a, b, c] = chosen.map(([i]) => at(i));
      const sub = (u, v) => u.map((x, k) => x - v[k]);
      const length = (u) => Math.hypot(...u);
      const u = sub(a, b);
      const v = sub(c, b);
      const angle = Math.acos(u.reduce((s, x, k) => s + x * v[k], 0) / length(u) / length(v)) * 180 / Math.PI;
      const number = chosen[0][0] + 1;
      assert(text.includes(`Si ${number} at ${a.map((x) => x.toFixed(3)).join(' ')}`), `no line for ball ${number}: ${text}`);
      assert(text.includes(`: ${length(sub(c, b)).toFixed(3)}`), `no distance ${length(sub(c, b)).toFixed(3)}: ${text}`);
      assert(text.includes(`: ${angle.toFixed(2)} degrees`), `no angle ${angle.toFixed(2)}: ${text}`);
    });

    await check('zoomed far in, a ball still shows its colour at its centre', async () => {
      await page.evaluate(() => quorvel.showFrame(0) && quorvel.view('z'));
      const scale = await pixelScale(page, scene, scene.positions);
      // The seen ball nearest the canvas's centre, which zooming keeps in
      // view once the folded panel leaves the scene centred on the canvas.
      await page.click('#fold');
      const canvas = await page.evaluate(() => document.querySelector('#stage canvas').getBoundingClientRect().toJSON());
      let best = null;
      for (const i of scene.drawnAtoms) {
        const [x, y] = await page.evaluate((k) => quorvel.project(k), i);
        const d = Math.hypot(x - canvas.width / 2, y - canvas.height / 2);
        if ((!best || d < best.d) && await page.evaluate((px, py) => quorvel.pick(px, py), x, y) === i) best = { i, d };
      }
      const radius = scene.species.get(scene.atoms[best.i]).radius * scale;
      // Zoom until the ball is wider than the largest point (1023 pixels here), so the page draws squares.
      const presses = Math.ceil(Math.log(1100 / (2 * radius)) / Math.log(1.2));
      assert(best.d * 1.2 ** presses < canvas.height / 2 - 10, `no ball near enough the centre (${best.d} pixels)`);
      await page.focus('#stage');
      for (let k = 0; k < presses; ++k) await page.keyboard.press('+');
      const [x, y] = await page.evaluate((k) => quorvel.project(k), best.i);
      assert(await page.evaluate((px, py) => quorvel.pick(px, py), x, y) === best.i, 'the ball is not seen');
      const seen = (await canvasPicture(page)).rgb(x, y);
      const want = scene.species.get(scene.atoms[best.i]).colour.map((c) => Math.round(c * 255));
      assert(seen.every((v, c) => Math.abs(v - want[c]) <= TOLERANCE), `ball ${best.i} shows ${seen}, not ${want}`);
      await page.keyboard.press('r');
      await page.click('#fold');
    });

    await check('snapshot(2) is a PNG twice the size', async () => {
      const url = await page.evaluate(() => quorvel.snapshot(2));
      assert(url.startsWith('data:image/png;base64,'), 'not a PNG data URL');
      const picture = decodePng(Buffer.from(url.slice(22), 'base64'));
      assert(picture.width === 2 * WIDTH && picture.height === 2 * HEIGHT, `size ${picture.width}x${picture.height}`);
    });
  } finally {
    await page.close();
  }
}

// A species name, a frame header and a title that try to close the data
// script and open an element that runs script.
async function checkEscaping(browser) {
  const attack = '</script><img/src=x/onerror=window.pwned=1>';
  const folder = fs.mkdtempSync(path.join(work, 'escaping-'));
  fs.writeFileSync(path.join(folder, 'l0.bs'), [
    ` atom      ${attack}     0.000     0.000     0.000`,
    ' atom      H          1.000     0.000     0.000',
    '',
    ` spec      ${attack}     0.600     0.900     0.000     0.000`,
    ' spec      H          0.400     0.970     0.970     0.970',
    '',
    ` bonds     ${attack}    H      0.000     2.000     0.109     1.000`,
    'inc      1.000', ''].join('\n'));
  fs.writeFileSync(path.join(folder, 'l0.mv'), [
    'frame </script><img src=x onerror=window.pwned=2><script>window.pwned=3</script>',
    '   0.000   0.000   0.000   1.100   0.000   0.000', ''].join('\n'));
  const { page, seen } = await open(browser, writePage(path.join(folder, 'l0.bs'), 'escaping', '--title', attack));
  try {
    const found = await page.evaluate(() => {
      quorvel.showFrame(1);
      return {
        pwned: window.pwned,
        images: document.querySelectorAll('img').length,
        scripts: document.querySelectorAll('script').length,
        header: document.getElementById('frame-header').textContent,
        title: document.title,
        balls: quorvel.balls,
      };
    });
    assert(found.pwned === undefined, `a script from the input ran (window.pwned = ${found.pwned})`);
    assert(found.images === 0 && found.scripts === 2, `markup from the input: ${found.images} img, ${found.scripts} script`);
    assert(found.header.includes('<img src=x onerror='), `the frame header is not shown as text: ${found.header}`);
    assert(found.title === attack, `the title is not shown as text: ${found.title}`);
    assert(found.balls === 2, `balls ${found.balls}`);
    const [x, y] = await page.evaluate(() => quorvel.project(0));
    const box = await page.evaluate(() => document.querySelector('#stage canvas').getBoundingClientRect().toJSON());
    await page.mouse.click(box.x + x, box.y + y);
    const picks = await page.$eval('#picks', (e) => e.textContent);
    assert(picks.startsWith(`${attack} 1 at`), `the species name is not shown as text: ${picks}`);
    assert(seen.errors.length === 0, `script errors: ${seen.errors.join('; ')}`);
  } finally {
    await page.close();
  }
}

// Pages the converter writes (quorvel --html, the quorvel binary beside
// quorvel-html): the same balls and frames as quorvel-html's page of the
// same files, and what only the converter knows: the unit of a distance,
// each step's energy and gradient, the kinds of the balls behind the toggles.
function convert(example, name) {
  const folder = fs.mkdtempSync(path.join(work, `${name}-`));
  fs.copyFileSync(path.join(source, 'examples', example, 'INCOOR'), path.join(folder, 'INCOOR'));
  const run = childProcess.spawnSync(path.join(path.dirname(path.resolve(binary)), 'quorvel'), ['--html'], { cwd: folder, encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`quorvel --html ${example}: status ${run.status}, stderr ${JSON.stringify(run.stderr)}`);
  return folder;
}

async function clickBalls(page, picks) {
  const box = await page.evaluate(() => document.querySelector('#stage canvas').getBoundingClientRect().toJSON());
  for (const i of picks) {
    const [x, y] = await page.evaluate((k) => quorvel.project(k), i);
    await page.mouse.click(box.x + x, box.y + y);
  }
  return page.$eval('#picks', (e) => e.textContent);
}

async function checkConverterPages(browser) {
  for (const [example, unit] of [['water', '\u00c5'], ['molecule', 'bohr']]) {
    await check(`converter page of ${example}: distances in ${unit}`, async () => {
      const folder = convert(example, example);
      const scene = scenes.readScene(path.join(folder, 'l0.bs'));
      const { page, seen } = await open(browser, path.join(folder, 'l0.html'));
      try {
        await page.evaluate(() => quorvel.view('z'));
        const [i, j] = scene.drawnAtoms;
        const d = Math.hypot(...[0, 1, 2].map((a) => scene.positions[3 * j + a] - scene.positions[3 * i + a]));
        const text = await clickBalls(page, [i, j]);
        assert(text.includes(`: ${d.toFixed(3)} ${unit}`), `no distance ${d.toFixed(3)} ${unit}: ${text}`);
        assert(await page.title() === 'INCOOR', `title ${await page.title()}`);
        assert(seen.errors.length === 0, `script errors: ${seen.errors.join('; ')}`);
      } finally {
        await page.close();
      }
    });
  }

  await check('converter page of optimisation: each frame shows its energy and gradient', async () => {
    const folder = convert('optimisation', 'energies');
    const { page } = await open(browser, path.join(folder, 'l0.html'));
    try {
      const header = async (k) => {
        await page.evaluate((f) => quorvel.showFrame(f), k);
        return page.$eval('#frame-header', (e) => e.textContent);
      };
      const first = await header(1);
      assert(first.endsWith('\nenergy -8.5123417  gradient 0.04121'), `frame 1: ${first}`);
      const last = await header(await page.evaluate(() => quorvel.frames));
      assert(last.endsWith('\nenergy -8.5182631  gradient 0.000118'), `last frame: ${last}`);
    } finally {
      await page.close();
    }
  });

  await check('converter page of crystal_allbonds: the same balls as quorvel-html\'s, toggles by kind', async () => {
    const folder = convert('crystal_allbonds', 'kinds');
    const scene = scenes.readScene(path.join(folder, 'l0.bs'));
    const pages = [path.join(folder, 'l0.html'), writePage(path.join(folder, 'l0.bs'), 'kinds-from-files')];
    const counts = [];
    for (const file of pages) {
      const { page } = await open(browser, file);
      try {
        const count = { all: await page.evaluate(() => quorvel.balls) };
        await page.click('#show-images');
        count.withoutImages = await page.evaluate(() => quorvel.balls);
        await page.click('#show-cell');
        count.withoutCell = await page.evaluate(() => quorvel.balls);
        counts.push(count);
      } finally {
        await page.close();
      }
    }
    const images = scene.atoms.filter((name, i) => i >= 8 && scene.drawnAtoms.includes(i) && !/^[AB][1-4]$/.test(name)).length;
    assert(counts[0].all === scene.drawnAtoms.length, `balls ${counts[0].all}, the scene draws ${scene.drawnAtoms.length}`);
    assert(counts[0].all - counts[0].withoutImages === images, `hiding images hides ${counts[0].all - counts[0].withoutImages}, not ${images}`);
    assert(counts[0].withoutImages - counts[0].withoutCell === 8, 'hiding the cell box does not hide its eight corners');
    assert(JSON.stringify(counts[0]) === JSON.stringify(counts[1]), `quorvel-html's page differs: ${JSON.stringify(counts)}`);
  });
}

// A frame header of "frame mode " and 200,000 digits, which a pattern that
// backtracks would take minutes over: the page is ready within 2 s of the
// start of loading, and shows the header whole.
async function checkLongHeader(browser) {
  const digits = '7'.repeat(200000);
  const folder = fs.mkdtempSync(path.join(work, 'long-header-'));
  fs.writeFileSync(path.join(folder, 'l0.bs'), [' atom      H          0.000     0.000     0.000', '',
    ' spec      H          0.400     0.970     0.970     0.970', '', 'inc      1.000', ''].join('\n'));
  fs.writeFileSync(path.join(folder, 'l0.mv'), [`frame mode ${digits}`, '   0.500   0.000   0.000', ''].join('\n'));
  const { page, seen } = await open(browser, writePage(path.join(folder, 'l0.bs'), 'long-header'));
  try {
    const ready = await page.evaluate(() => performance.getEntriesByName('quorvel-first-picture')[0].startTime);
    assert(ready < 2000, `the page was ready ${ready.toFixed(0)} ms after it started loading`);
    const shown = await page.evaluate(() => quorvel.showFrame(1) && document.getElementById('frame-header').textContent);
    assert(shown === `frame mode ${digits}`, `the header shown is ${String(shown).length} characters long`);
    assert(await page.$eval('#modes-row', (e) => e.hidden), 'a header without a frequency made a mode');
    assert(seen.errors.length === 0, `script errors: ${seen.errors.join('; ')}`);
  } finally {
    await page.close();
  }
}

// The page's Content-Security-Policy stops a request even when script asks for one.
async function checkPolicy(browser) {
  const folder = path.join(source, 'examples', 'water', 'out');
  const { page } = await open(browser, writePage(path.join(folder, 'l0.bs'), 'policy'));
  try {
    const outcome = await page.evaluate(() => new Promise((resolve) => {
      document.addEventListener('securitypolicyviolation', (event) => resolve(event.effectiveDirective));
      fetch('http://127.0.0.1:9/').then(() => resolve('fetched'), () => {});
    }));
    assert(outcome === 'connect-src', `a request from script was not stopped by the policy: ${outcome}`);
  } finally {
    await page.close();
  }
}

(async () => {
  const profile = fs.mkdtempSync(path.join(work, 'profile-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader'],
  });
  try {
    for (const name of EXAMPLES) await check(`example ${name}: balls, frames, colours, no request`, () => checkExample(browser, name));
    await checkInteraction(browser);
    await check('input text cannot put markup or script into the page', () => checkEscaping(browser));
    await check('a frame header of 200,000 digits does not hold the page', () => checkLongHeader(browser));
    await check('the page\'s policy stops requests', () => checkPolicy(browser));
    await checkConverterPages(browser);
    await screenChecks.run(browser, { source, work, writePage, open, check, assert });
  } finally {
    await browser.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
  if (failures.length > 0) {
    console.log(`${failures.length} failed: ${failures.join('; ')}`);
    process.exit(1);
  }
})().catch((error) => {
  console.log(error.stack || String(error));
  process.exit(1);
});
