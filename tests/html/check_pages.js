#!/usr/bin/env node
// Writes pages with quorvel-html and checks them in headless Chromium through
// window.quorvel: no network request, the balls and frames the files hold,
// each species' colour at the centre of one of its balls, picking, drags,
// views (the first one showing water bent), frames, measurements, pictures
// and their file names, a file whose names and frame headers try to put
// markup and script into the page, and a frame header long enough to hold a
// page that reads it with a backtracking pattern; then screen_checks.js.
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
const { canvasBox, settle, clickAtoms, seenNearest } = require('./page_tools');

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
  await settle(page);
  const box = await canvasBox(page);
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

// Pixels per length unit in the current orthographic view, from two atoms;
// `basis` is the view's right and up (by default the view along z).
async function pixelScale(page, scene, positions, basis = [1, 0, 0, 0, 1, 0]) {
  const n = scene.atoms.length;
  let best = [0, 0, 0];
  for (let j = 1; j < Math.min(n, 50); ++j) {
    const d = Math.hypot(...[0, 1, 2].map((a) => positions[3 * j + a] - positions[a]));
    if (d > best[2]) best = [0, j, d];
  }
  if (best[2] === 0) return 0;
  const [p, q] = await page.evaluate((i, j) => [quorvel.project(i), quorvel.project(j)], best[0], best[1]);
  // The picture shows the products with right and up unscaled by depth.
  const d = [0, 1, 2].map((a) => positions[3 * best[1] + a] - positions[a]);
  const along = (k) => d[0] * basis[k] + d[1] * basis[k + 1] + d[2] * basis[k + 2];
  const dxy = Math.hypot(along(0), along(3));
  return dxy > 0 ? Math.hypot(p[0] - q[0], p[1] - q[1]) / dxy : 0;
}

// The view the page opens with, from its data: right, up and toward.
function firstView(page) {
  return page.evaluate(() => JSON.parse(document.getElementById('quorvel-data').textContent).view);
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

    const scale = await pixelScale(page, scene, scene.positions, await firstView(page));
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
      const box = await canvasBox(page);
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
      const rect = await canvasBox(page);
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
      await settle(page);
      const canvas = await canvasBox(page);
      const best = await seenNearest(page, scene.drawnAtoms, canvas.width / 2, canvas.height / 2);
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

// The water examples open on the side that shows the molecule bent: the
// H-O-H angle between the balls on the canvas lies within 5 degrees of the
// angle in space.
async function checkWaterSide(browser, name) {
  const file = path.join(source, 'examples', name, 'out', 'l0.bs');
  const scene = scenes.readScene(file);
  const oxygen = scene.atoms.indexOf('O');
  const hydrogens = scene.atoms.flatMap((atom, i) => (atom === 'H' ? [i] : [])).slice(0, 2);
  const angle = (o, a, b) => {
    const u = a.map((x, k) => x - o[k]);
    const v = b.map((x, k) => x - o[k]);
    const cosine = u.reduce((sum, x, k) => sum + x * v[k], 0) / Math.hypot(...u) / Math.hypot(...v);
    return Math.acos(Math.min(1, Math.max(-1, cosine))) * 180 / Math.PI;
  };
  const at = (i) => scene.positions.slice(3 * i, 3 * i + 3);
  const { page } = await open(browser, writePage(file, `${name}-side`));
  try {
    const seen = await page.evaluate((o, a, b) => [quorvel.project(o), quorvel.project(a), quorvel.project(b)],
      oxygen, ...hydrogens);
    const inSpace = angle(at(oxygen), at(hydrogens[0]), at(hydrogens[1]));
    const onCanvas = angle(...seen);
    assert(Math.abs(onCanvas - inSpace) <= 5, `H-O-H shows ${onCanvas.toFixed(1)} degrees, not ${inSpace.toFixed(1)}`);
  } finally {
    await page.close();
  }
}

// The PNG buttons save files named after the title and the frame shown.
async function checkPictureNames(browser) {
  const file = path.join(source, 'examples', 'vibrations', 'out', 'l0.bs');
  const named = writePage(file, 'names', '--title', 'water, nine modes / "H2O"');
  // Without --title, the scene file's name as given: here "l0.bs".
  const plain = path.join(work, 'plain.html');
  const run = childProcess.spawnSync(path.resolve(binary), ['l0.bs', '-o', plain], { cwd: path.dirname(file), encoding: 'utf8' });
  assert(run.status === 0, `quorvel-html l0.bs: status ${run.status}, ${run.stderr}`);
  for (const [page, frame, expected] of [[named, 0, 'water-nine-modes-H2O.png'],
    [named, 26, 'water-nine-modes-H2O-frame-26.png'], [plain, 0, 'l0.png']]) {
    const { page: tab } = await open(browser, page);
    try {
      const saved = await tab.evaluate((k) => {
        const names = [];
        window.HTMLAnchorElement.prototype.click = function click() { names.push(this.download); };
        quorvel.showFrame(k);
        document.getElementById('png1').click();
        document.getElementById('png2').click();
        return names;
      }, frame);
      assert(saved.length === 2 && saved.every((name) => name === expected), `saved as ${saved}, not ${expected}`);
    } finally {
      await tab.close();
    }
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
    const box = await canvasBox(page);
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
  await clickAtoms(page, picks);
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

// The positions of every copy of the drawn atoms in na x nb x nc repeats,
// one a place, with the cell's corner balls in the home cell alone.
function repeatedPlaces(scene, cell, counts, shown) {
  const places = [];
  const corner = (name) => name.length === 2 && 'AB'.includes(name[0]) && '1234'.includes(name[1]);
  for (let l = 0; l < counts[2]; ++l) {
    for (let j = 0; j < counts[1]; ++j) {
      for (let i = 0; i < counts[0]; ++i) {
        const shift = [0, 1, 2].map((a) => i * cell[0][a] + j * cell[1][a] + l * cell[2][a]);
        for (const atom of scene.drawnAtoms) {
          if (!shown(atom) || (corner(scene.atoms[atom]) && i + j + l > 0)) continue;
          const p = [0, 1, 2].map((a) => scene.positions[3 * atom + a] + shift[a]);
          const same = places.some((q) => q.name === scene.atoms[atom] && Math.hypot(...p.map((x, a) => x - q.p[a])) < 1e-2);
          if (!same) places.push({ name: scene.atoms[atom], p });
        }
      }
    }
  }
  return places;
}

// The sticks the bond rules make between `places`.
function sticksBetween(scene, places) {
  let sticks = 0;
  for (let m = 0; m < places.length; ++m) {
    for (let n = m + 1; n < places.length; ++n) {
      const [u, v] = [places[m], places[n]];
      const rule = scene.bonds.find((b) => (b.species[0] === u.name && b.species[1] === v.name) ||
        (b.species[0] === v.name && b.species[1] === u.name));
      const d = Math.hypot(...u.p.map((x, a) => x - v.p[a]));
      if (rule && d <= rule.longest && d >= rule.shortest) ++sticks;
    }
  }
  return sticks;
}

// Opens `file` as open() does, in the dark theme, with the panel folded
// away so that the whole picture shows.
async function openFolded(browser, file) {
  const opened = await open(browser, file);
  await opened.page.evaluate(() => quorvel.view({ theme: 'dark' }));
  const folded = await opened.page.$eval('#panel', (e) => e.classList.contains('folded'));
  if (!folded) await opened.page.click('#fold');
  await settle(opened.page);
  return opened;
}

// Repeats of silicon's cell: 8 times the home atoms, each place one ball,
// and the sticks the rules make across the repeats, drawn in the picture.
async function checkRepeat(browser) {
  const folder = path.join(source, 'examples', 'crystal_allbonds', 'out');
  const scene = scenes.readScene(path.join(folder, 'l0.bs'));
  const at = (name) => scene.positions.slice(3 * scene.atoms.indexOf(name), 3 * scene.atoms.indexOf(name) + 3);
  const cell = ['B2', 'B3', 'B4'].map((name) => at(name).map((x, a) => x - at('A1')[a]));
  const file = writePage(path.join(folder, 'l0.bs'), 'repeat');
  const { page, seen } = await openFolded(browser, file);
  try {
    const corners = scene.atoms.filter((name) => /^[AB][1-4]$/.test(name)).length;
    const before = await canvasPicture(page);
    const all = () => true;
    const home = await page.evaluate(() => [quorvel.balls, quorvel.sticks]);
    assert(home[0] === scene.drawnAtoms.length, `balls at 1x1x1: ${home[0]}`);
    assert(home[1] === sticksBetween(scene, repeatedPlaces(scene, cell, [1, 1, 1], all)), `sticks at 1x1x1: ${home[1]}`);
    assert(await page.evaluate(() => quorvel.repeat(2, 2, 2)), 'repeat(2, 2, 2) refused');
    const places = repeatedPlaces(scene, cell, [2, 2, 2], all);
    const [balls, sticks] = await page.evaluate(() => [quorvel.balls, quorvel.sticks]);
    assert(balls === places.length, `balls ${balls}, the repeats hold ${places.length} places`);
    assert(sticks === sticksBetween(scene, places), `sticks ${sticks}, the rules make ${sticksBetween(scene, places)}`);
    assert(differingPixels(before, await canvasPicture(page)) > 100, 'the picture did not change');
    // Without the image atoms, the home cell's own atoms eight times over.
    await page.evaluate(() => document.getElementById('show-images').click());
    const atoms = await page.evaluate(() => { quorvel.repeat(1, 1, 1); return quorvel.balls; }) - corners;
    const repeated = await page.evaluate(() => { quorvel.repeat(2, 2, 2); return quorvel.balls; }) - corners;
    assert(atoms > 0 && repeated === 8 * atoms, `${repeated} balls in 2x2x2 repeats of ${atoms} atoms`);
    // Seen along z, each stick from an atom to one of the next repeat along a shows at its middle.
    await page.evaluate(() => quorvel.repeat(2, 1, 1) && quorvel.view('z'));
    const scale = await pixelScale(page, scene, scene.positions);
    const picture = await canvasPicture(page);
    const rule = scene.bonds.find((b) => b.species.join() === 'Si,Si');
    const own = scene.drawnAtoms.filter((i) => scene.atoms[i] === 'Si' && !scene.images.has(i));
    let across = 0;
    for (const i of own) {
      const p = scene.positions.slice(3 * i, 3 * i + 3);
      for (const j of own) {
        const q = scene.positions.slice(3 * j, 3 * j + 3).map((x, a) => x + cell[0][a]);
        const d = Math.hypot(...p.map((x, a) => x - q[a]));
        if (d < rule.shortest || d > rule.longest) continue;
        ++across;
        const [x, y] = await page.evaluate((n) => quorvel.project(n), i);
        const middle = [x + (q[0] - p[0]) / 2 * scale, y - (q[1] - p[1]) / 2 * scale].map(Math.round);
        assert(!picture.rgb(...middle).every((v, c) => Math.abs(v - [0x20, 0x24, 0x28][c]) <= 8),
          `no stick from atom ${i} to atom ${j} of the next repeat at ${middle}`);
      }
    }
    assert(across > 0, 'no stick joins atoms of neighbouring repeats');
    assert(await page.evaluate(() => quorvel.repeat(9, 0, 'x')) === false, 'repeat(9, 0, "x") accepted');
    assert(await page.evaluate(() => quorvel.repeat(9, 0, 2) && document.getElementById('repeat-a').value === '5'),
      'repeat(9, 0, 2) not held to 5 x 1 x 2');
    assert(seen.errors.length === 0, `script errors: ${seen.errors.join('; ')}`);
  } finally {
    await page.close();
  }
  // Repeats first drawn with the cell box off: its corners, once the box is
  // on again, show in the home cell alone.
  const boxOff = await open(browser, file, '#cell=0&repeat=2,2,2');
  try {
    const balls = await boxOff.page.evaluate(() => {
      document.getElementById('show-cell').click();
      return quorvel.balls;
    });
    const want = repeatedPlaces(scene, cell, [2, 2, 2], () => true).length;
    assert(balls === want, `balls ${balls} after the cell box is switched on, the repeats hold ${want} places`);
    assert(boxOff.seen.errors.length === 0, `script errors: ${boxOff.seen.errors.join('; ')}`);
  } finally {
    await boxOff.page.close();
  }
}

const ARROW = [255, 217, 51];

// A water mode's arrows: from each atom along the displacement its frames
// make (seen along x, where the molecule lies across the screen), and none
// the other way.
async function checkArrows(browser) {
  const folder = path.join(source, 'examples', 'vibrations', 'out');
  const scene = scenes.readScene(path.join(folder, 'l0.bs'));
  const frames = scenes.readMovie(path.join(folder, 'l0.mv'), scene);
  const headers = scenes.readHeaders(path.join(folder, 'l0.mv'));
  const { page, seen } = await openFolded(browser, writePage(path.join(folder, 'l0.bs'), 'arrows'));
  try {
    // The mode of the highest frequency, k counted in the file's order, and its frames at rest and at the largest swing.
    const numbers = [...new Set(headers.map((h) => h.slice(10, 15).trim()))];
    const k = numbers.length;
    const own = headers.map((h, f) => [h, f]).filter(([h]) => h.slice(10, 15).trim() === numbers[k - 1]);
    const amplitude = (h) => Number(h.slice(28).trim());
    const rest = own.find(([h]) => amplitude(h) === 0)[1];
    const [swingHeader, swing] = own.reduce((best, x) => (amplitude(x[0]) > amplitude(best[0]) ? x : best));
    const largest = amplitude(swingHeader);
    const scale = 3;
    await page.evaluate((m) => quorvel.view('x') && quorvel.mode(m), k);
    const without = await canvasPicture(page);
    await page.evaluate((s) => {
      document.getElementById('arrow-scale').value = String(s);
      document.getElementById('arrow-scale').dispatchEvent(new Event('input'));
      document.getElementById('arrows').click();
    }, scale);
    const picture = await canvasPicture(page);
    const pixels = await pixelScale(page, { atoms: scene.atoms }, scene.positions.map((x, c) => (c % 3 === 0 ? 0 : x)));
    let checked = 0;
    for (const i of scene.drawnAtoms) {
      const d = [1, 2].map((a) => (frames[swing][3 * i + a] - frames[rest][3 * i + a]) / largest);
      const length = Math.hypot(...d) * scale * largest * pixels;
      const radius = scene.species.get(scene.atoms[i]).radius * pixels;
      if (length < radius + 8) continue;
      const [x, y] = await page.evaluate((n) => quorvel.project(n), i);
      // Along y to the right, z up; the tip's last fifth holds the barbs, so look short of it.
      // Points along the shaft (short of the barbs) or the other way, where no ball hides them.
      const along = (sign) => [0.3, 0.45, 0.6, 0.75].map((f) => radius + f * (length * 0.75 - radius))
        .map((t) => [Math.round(x + sign * d[0] / Math.hypot(...d) * t), Math.round(y - sign * d[1] / Math.hypot(...d) * t)])
        .filter(([px, py]) => px > 0 && py > 0 && px < picture.width - 1 && py < picture.height - 1 &&
          without.rgb(px, py)[0] < 0x40);
      // A line one pixel wide: the arrow's colour at the point or a pixel beside it.
      const isArrow = ([px, py]) => [-1, 0, 1].some((ox) => [-1, 0, 1].some((oy) =>
        picture.rgb(px + ox, py + oy).every((v, c) => Math.abs(v - ARROW[c]) <= 40)));
      const forward = along(1);
      if (forward.length === 0) continue;  // hidden behind the other balls and sticks
      ++checked;
      assert(forward.every(isArrow), `no arrow along the displacement of atom ${i}`);
      assert(!along(-1).some(isArrow), `an arrow against the displacement of atom ${i}`);
    }
    assert(checked > 0, `no arrow long enough to check (${pixels} pixels a unit)`);
    // Played smoothly at amplitude 2, the atom that moves most swings along its displacement, beyond the frames' reach.
    const mover = scenes.mostMoved(frames[rest], frames[swing], scene.drawnAtoms);
    const d = [1, 2].map((a) => (frames[swing][3 * mover + a] - frames[rest][3 * mover + a]) / largest);
    const [rx, ry] = await page.evaluate((n) => quorvel.project(n), mover);
    const swung = await page.evaluate(async (n) => {
      const input = document.getElementById('amplitude');
      input.value = '2';
      input.dispatchEvent(new Event('input'));
      quorvel.play();
      const places = [];
      for (let tick = 0; tick < 40; ++tick) {
        await new Promise((resolve) => requestAnimationFrame(resolve));
        places.push(quorvel.project(n));
      }
      quorvel.pause();
      return places;
    }, mover);
    const reach = Math.hypot(...d) * largest * pixels;
    let farthest = 0;
    for (const [x, y] of swung) {
      const off = [x - rx, -(y - ry)];
      const across = Math.abs(off[0] * d[1] - off[1] * d[0]) / Math.hypot(...d);
      assert(across < 1.5, `the swing leaves the displacement's line by ${across} pixels`);
      assert(Math.hypot(...off) <= 2 * reach + 1.5, `the swing goes ${Math.hypot(...off)} pixels, beyond twice ${reach}`);
      farthest = Math.max(farthest, Math.hypot(...off));
    }
    assert(farthest > 1.2 * reach, `the swing reaches ${farthest} pixels, the frames ${reach}`);
    assert(seen.errors.length === 0, `script errors: ${seen.errors.join('; ')}`);
  } finally {
    await page.close();
  }
}

// The optimisation's energies: one plotted point a frame, each carrying its
// frame; a click on one shows that frame on the slider and marks the point.
async function checkEnergyPlot(browser) {
  const folder = path.join(source, 'examples', 'optimisation', 'out');
  const headers = scenes.readHeaders(path.join(folder, 'l0.mv'));
  const { page, seen } = await open(browser, writePage(path.join(folder, 'l0.bs'), 'energy'));
  try {
    const energies = await page.evaluate(() => quorvel.energies());
    const want = headers.map((h) => Number(h.split('energy =')[1].trim().split(/\s+/)[0]));
    assert(JSON.stringify(energies) === JSON.stringify(want), `energies ${energies}, the headers say ${want}`);
    const frames = await page.$$eval('#energy-plot circle.energy', (dots) => dots.map((d) => d.dataset.frame));
    assert(frames.join() === headers.map((h, f) => f + 1).join(), `points of frames ${frames}`);
    await page.click('#energy-plot circle.energy[data-frame="3"]');
    const shown = await page.evaluate(() => [quorvel.frame, document.getElementById('frame').value,
      document.querySelector('#energy-plot .current')?.dataset.frame]);
    assert(shown.join() === '3,3,3', `after a click on frame 3: frame, slider, mark ${shown}`);
    assert(seen.errors.length === 0, `script errors: ${seen.errors.join('; ')}`);
  } finally {
    await page.close();
  }
}

// Movies: a WebM of six frames at 10 frames a second lasts 0.6 s; an
// animated PNG holds one picture of the canvas's size a frame.
async function checkRecording(browser) {
  const folder = path.join(source, 'examples', 'optimisation', 'out');
  const { page, seen } = await openFolded(browser, writePage(path.join(folder, 'l0.bs'), 'record'));
  try {
    const recorded = await page.evaluate(async () => {
      const blob = await quorvel.record({ frames: 6, fps: 10 });
      return { type: blob.type, bytes: [...new Uint8Array(await blob.arrayBuffer())], frame: quorvel.frame };
    });
    assert(recorded.type === 'video/webm', `recorded ${recorded.type}`);
    assert(recorded.frame === 0, `the frame shown is ${recorded.frame} after recording`);
    // The page's policy plays no media: the movie plays in a blank page.
    const player = await browser.newPage();
    const duration = await player.evaluate(async (bytes) => {
      const video = document.createElement('video');
      video.muted = true;
      video.src = URL.createObjectURL(new Blob([new Uint8Array(bytes)], { type: 'video/webm' }));
      await new Promise((resolve, reject) => { video.onloadedmetadata = resolve; video.onerror = reject; });
      // A recorder's WebM has no duration in its header: seeking to the end finds it.
      if (!Number.isFinite(video.duration)) {
        video.currentTime = 1e6;
        await new Promise((resolve) => { video.ontimeupdate = resolve; });
      }
      return video.duration;
    }, recorded.bytes);
    await player.close();
    assert(Math.abs(duration - 0.6) < 0.15, `the WebM lasts ${duration} s`);
    const png = Buffer.from(await page.evaluate(async () => {
      const blob = await quorvel.record({ frames: 4, fps: 5, loops: 2, format: 'png' });
      return [...new Uint8Array(await blob.arrayBuffer())];
    }));
    const actl = png.indexOf('acTL');
    assert(actl > 0 && png.readUInt32BE(actl + 4) === 4 && png.readUInt32BE(actl + 8) === 2,
      'no animation control of 4 frames and 2 plays');
    const first = decodePng(png);
    const size = await page.evaluate(() => [document.querySelector('#stage canvas').width,
      document.querySelector('#stage canvas').height]);
    assert(first.width === size[0] && first.height === size[1], `the animated PNG is ${first.width}x${first.height}, the canvas ${size}`);
    assert(seen.errors.length === 0, `script errors: ${seen.errors.join('; ')}`);
  } finally {
    await page.close();
  }
}

// Styles at a ball's centre and around it, and a species' own colour.
async function checkStyles(browser) {
  const folder = path.join(source, 'examples', 'molecule', 'out');
  const scene = scenes.readScene(path.join(folder, 'l0.bs'));
  const { page, seen } = await openFolded(browser, writePage(path.join(folder, 'l0.bs'), 'styles'));
  try {
    await page.evaluate(() => quorvel.view('z'));
    const scale = await pixelScale(page, scene, scene.positions);
    // The ball seen nearest the canvas's centre.
    const best = await seenNearest(page, scene.drawnAtoms, WIDTH / 2, HEIGHT / 2);
    const look = scene.species.get(scene.atoms[best.i]);
    const radius = look.radius * scale;
    const want = look.colour.map((c) => Math.round(c * 255));
    const near = (rgb, colour) => rgb.every((v, c) => Math.abs(v - colour[c]) <= TOLERANCE);
    const background = [0x20, 0x24, 0x28];
    // The share of the pixels within `r` of the ball's centre that are not the background.
    const covered = (picture, r) => {
      let all = 0;
      let drawn = 0;
      for (let dy = -r; dy <= r; dy += 1) {
        for (let dx = -r; dx <= r; dx += 1) {
          if (dx * dx + dy * dy > r * r) continue;
          ++all;
          if (!near(picture.rgb(Math.round(best.x + dx), Math.round(best.y + dy)), background)) ++drawn;
        }
      }
      return drawn / all;
    };
    const seenIn = {};
    for (const style of ['ball-and-stick', 'spacefill', 'sticks', 'wireframe']) {
      assert(await page.evaluate((s) => quorvel.style(s), style), `style("${style}") refused`);
      const picture = await canvasPicture(page);
      // The colour of the ball seen at the centre, as the page picks it.
      const front = await page.evaluate((px, py) => quorvel.pick(px, py), best.x, best.y);
      const frontAt = front >= 0 ? await page.evaluate((k) => quorvel.project(k), front) : null;
      const frontShown = frontAt && await page.evaluate((px, py) => quorvel.pick(px, py), ...frontAt) === front;
      const all = (picture.width * picture.height) / 4;
      seenIn[style] = { drawn: differingPixels(picture, { rgb: () => [0x20, 0x24, 0x28] }) / all, centre: picture.rgb(Math.round(best.x), Math.round(best.y)), inside: covered(picture, 0.8 * radius),
        around: covered(picture, 1.6 * radius), balls: await page.evaluate(() => quorvel.balls),
        frontCentre: frontShown ? picture.rgb(Math.round(frontAt[0]), Math.round(frontAt[1])) : null,
        front: front >= 0 ? scene.species.get(scene.atoms[front]).colour.map((c) => Math.round(c * 255)) : null };
    }
    const s = seenIn;
    assert(near(s['ball-and-stick'].centre, want) && s['ball-and-stick'].inside > 0.95, `ball-and-stick: ${JSON.stringify(s['ball-and-stick'])}`);
    // Balls grown to their van der Waals size cover the ball's centre: the front one shows its colour at its own centre.
    assert(s.spacefill.frontCentre && near(s.spacefill.frontCentre, s.spacefill.front) && s.spacefill.around > 0.95 && s.spacefill.drawn > s['ball-and-stick'].drawn + 0.05,
      `spacefill: ${JSON.stringify(s.spacefill)}, ball-and-stick: ${JSON.stringify(s['ball-and-stick'])}`);
    assert(near(s.sticks.centre, want) && s.sticks.inside < s['ball-and-stick'].inside - 0.2, `sticks: ${JSON.stringify(s.sticks)}`);
    // Wireframe: no ball, thin lines only (which may cross the centre).
    assert(s.wireframe.balls === 0 && s.wireframe.inside < 0.5 && s.wireframe.drawn < s.sticks.drawn,
      `wireframe: ${JSON.stringify(s.wireframe)}`);
    assert(!(await page.evaluate(() => quorvel.style('cartoon'))), 'style("cartoon") accepted');
    await page.evaluate((name) => {
      quorvel.style('ball-and-stick');
      document.getElementById('colour-species').value = name;
      const input = document.getElementById('colour');
      input.value = '#20c040';
      input.dispatchEvent(new Event('input'));
    }, scene.atoms[best.i]);
    const recoloured = (await canvasPicture(page)).rgb(Math.round(best.x), Math.round(best.y));
    assert(near(recoloured, [0x20, 0xc0, 0x40]), `the chosen colour shows ${recoloured}`);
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
    for (const name of ['water', 'vibrations', 'solvation']) {
      await check(`example ${name}: seen first from the side that shows H-O-H bent`, () => checkWaterSide(browser, name));
    }
    await checkInteraction(browser);
    await check('PNG pictures are named after the title and the frame', () => checkPictureNames(browser));
    await check('input text cannot put markup or script into the page', () => checkEscaping(browser));
    await check('a frame header of 200,000 digits does not hold the page', () => checkLongHeader(browser));
    await check('the page\'s policy stops requests', () => checkPolicy(browser));
    await checkConverterPages(browser);
    await check('2x2x2 repeats of silicon: 8 times the atoms, each place once (corners too, the box switched on late), the sticks across repeats',
      () => checkRepeat(browser));
    await check('a water mode\'s arrows point along the displacement of its frames; it swings at the amplitude asked',
      () => checkArrows(browser));
    await check('the energy plot: a point a frame, a click shows its frame', () => checkEnergyPlot(browser));
    await check('a recorded WebM lasts its frames; an animated PNG holds them', () => checkRecording(browser));
    await check('each style changes the pixels at and around a ball as it should; a chosen colour shows',
      () => checkStyles(browser));
    await screenChecks.run(browser, { source, work, writePage, open, check, assert, canvasBox, settle, clickAtoms });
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
