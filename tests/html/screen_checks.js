// Browser checks of the page as a user meets it: the picture fills any
// window and an iframe with the panel in view, measuring with units, labels,
// the themes and a transparent picture, printing, the view kept in the URL
// fragment, and what a surface point's hover text says. Run by
// check_pages.js, which passes its helpers (those of page_tools.js among them).
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { decodePng } = require('./png');

const SIZES = [[1280, 800], [1920, 1080], [390, 844]];

// The opaque pixels of the overlay canvas (measurements, labels, rings).
const overlayPixels = (page) => page.evaluate(() => {
  const overlay = document.getElementById('overlay');
  const data = overlay.getContext('2d').getImageData(0, 0, overlay.width, overlay.height).data;
  let count = 0;
  for (let k = 3; k < data.length; k += 4) if (data[k] > 128) ++count;
  return count;
});

// The pictures a PDF holds: each 8-bit three-channel image stream, inflated.
function pdfImages(pdf) {
  const text = pdf.toString('latin1');
  const images = [];
  const header = /\/Subtype\s*\/Image[^]*?\/Width (\d+)[^]*?\/Height (\d+)[^]*?\/Length (\d+)\s*>>\s*stream\r?\n/g;
  for (let m; (m = header.exec(text));) {
    const [width, height, length] = [m[1], m[2], m[3]].map(Number);
    const start = m.index + m[0].length;
    try {
      const rgb = zlib.inflateSync(pdf.subarray(start, start + length));
      if (rgb.length === width * height * 3) images.push({ width, height, rgb });
    } catch {
      // not a picture of ours (a font, a mask)
    }
  }
  return images;
}

// Pixels of a picture unlike its top left corner, the background.
function unlikeCorner(image) {
  const { rgb } = image;
  let count = 0;
  for (let k = 0; k < rgb.length; k += 3) {
    if (Math.abs(rgb[k] - rgb[0]) + Math.abs(rgb[k + 1] - rgb[1]) + Math.abs(rgb[k + 2] - rgb[2]) > 60) ++count;
  }
  return count;
}

async function run(browser, { source, work, writePage, open, check, assert, canvasBox, settle, clickAtoms }) {
  const molecule = path.join(source, 'examples', 'molecule', 'out', 'l0.bs');
  const moleculePage = writePage(molecule, 'screen-molecule', '--unit', 'angstrom');

  await check('the picture fills windows of three sizes, follows a resize, and the panel stays in view', async () => {
    const { page } = await open(browser, moleculePage);
    try {
      // The picture is the first stop of Tab, and shows its keyboard focus.
      await page.keyboard.press('Tab');
      const focus = await page.evaluate(() => [document.activeElement.id,
        window.getComputedStyle(document.getElementById('stage'), '::after').borderTopWidth]);
      assert(focus.join() === 'stage,3px', `after Tab: ${focus}`);
      for (const [width, height] of SIZES) {
        await page.setViewport({ width, height, deviceScaleFactor: 1 });
        await settle(page);
        const box = await canvasBox(page);
        assert(box.width === width && box.height === height, `canvas ${box.width}x${box.height} in a ${width}x${height} window`);
        const folded = await page.$eval('#panel', (e) => e.classList.contains('folded'));
        if (folded) await page.click('#fold');
        const panel = await page.$eval('#panel', (e) => e.getBoundingClientRect().toJSON());
        assert(panel.right <= width && panel.bottom <= height, `the panel reaches ${panel.right}, ${panel.bottom}`);
        const small = await page.$$eval('#panel button, #panel select, #panel label', (elements) => elements
          .filter((e) => e.offsetParent !== null).map((e) => e.getBoundingClientRect())
          .filter((r) => r.height < 32 || r.width < 32).length);
        assert(small === 0, `${small} controls smaller than 32 pixels at ${width}x${height}`);
        // A ball still lies where project() says, in the picture's own pixels.
        const [x, y] = await page.evaluate(() => quorvel.project(0));
        assert(x > 0 && x < width && y > 0 && y < height, `atom 0 at ${x}, ${y}`);
        await page.click('#fold');
        assert(await page.$eval('#sections', (e) => e.offsetParent === null), 'the folded panel still shows its sections');
        if (!folded) await page.click('#fold');
      }
    } finally {
      await page.close();
    }
  });

  await check('in a 900x640 iframe the picture fills the frame and the panel fits it', async () => {
    const frameFile = path.join(work, 'frame.html');
    fs.writeFileSync(frameFile, `<!DOCTYPE html><body style="margin:0"><iframe src="${path.basename(moleculePage)}" width="900" height="640" style="border:0"></iframe>`);
    const page = await browser.newPage();
    try {
      await page.setViewport({ width: 1100, height: 800, deviceScaleFactor: 1 });
      await page.goto(`file://${frameFile}`);
      const frame = page.frames().find((f) => f.url().endsWith(path.basename(moleculePage)));
      await frame.waitForFunction('window.quorvel !== undefined');
      await frame.evaluate(() => window.quorvel.ready);
      const found = await frame.evaluate(() => ({
        canvas: document.querySelector('#stage canvas').getBoundingClientRect().toJSON(),
        panel: document.getElementById('panel').getBoundingClientRect().toJSON(),
        play: document.getElementById('reset').getBoundingClientRect().toJSON(),
      }));
      assert(found.canvas.width === 900 && found.canvas.height === 640, `canvas ${found.canvas.width}x${found.canvas.height}`);
      assert(found.panel.bottom <= 640 && found.play.bottom <= 640, `the panel ends at ${found.panel.bottom}`);
    } finally {
      await page.close();
    }
  });

  await check('four clicks measure a distance, an angle and a dihedral with units, drawn, listed and copied', async () => {
    const { page, seen } = await open(browser, moleculePage);
    try {
      assert(await overlayPixels(page) === 0, 'the overlay shows something before any pick');
      // The molecule's C1-C2-O3-H4, a chain of bonds: atoms 0 to 3.
      await clickAtoms(page, [0, 1, 2, 3]);
      const measured = await page.evaluate(() => quorvel.measurements);
      assert(measured.map((m) => m.kind).join() === 'distance,angle,dihedral', `measured ${JSON.stringify(measured)}`);
      const list = await page.$eval('#measures', (e) => e.textContent);
      const [distance, angle, dihedral] = measured.map((m) => m.value);
      assert(list.includes(`distance C1-C2: ${distance.toFixed(3)} \u00c5`), list);
      assert(list.includes(`angle C1-C2-O3: ${angle.toFixed(2)} degrees`), list);
      assert(list.includes(`dihedral C1-C2-O3-H4: ${dihedral.toFixed(2)} degrees`), list);
      assert(Math.abs(distance - 2.858) < 0.01 && Math.abs(Math.abs(dihedral) - 180) < 0.01, `${distance}, ${dihedral}`);
      await settle(page);
      assert(await overlayPixels(page) > 200, 'the measurements are not drawn over the picture');
      // Copy puts the list on the clipboard, or selects it where there is none.
      await page.click('#copy-measures');
      await page.waitForFunction(() => document.getElementById('copy-measures').textContent === 'Copied' ||
        String(window.getSelection()) === document.getElementById('measures').textContent, { timeout: 3000 });
      // A fifth click starts again and keeps the list; Clear empties both.
      await clickAtoms(page, [4]);
      assert((await page.evaluate(() => quorvel.measurements)).length === 3, 'the fifth click changed the list');
      await page.click('#clear-measures');
      await settle(page);
      assert(await page.$eval('#measures', (e) => e.textContent) === '' && await overlayPixels(page) === 0,
        'Clear left the list or the drawing');
      assert(seen.errors.length === 0, `script errors: ${seen.errors.join('; ')}`);
    } finally {
      await page.close();
    }
    const { page: unknown } = await open(browser, writePage(molecule, 'screen-no-unit'));
    try {
      await clickAtoms(unknown, [0, 1]);
      const list = await unknown.$eval('#measures', (e) => e.textContent);
      assert(list.endsWith("(in the file's length unit)"), `without --unit: ${list}`);
    } finally {
      await unknown.close();
    }
  });

  await check('labels are drawn on the atoms when switched on', async () => {
    const { page } = await open(browser, moleculePage);
    try {
      await page.focus('#stage');
      await page.keyboard.press('l');
      await settle(page);
      assert(await page.evaluate(() => quorvel.state().labels), 'L did not switch the labels on');
      const drawn = await overlayPixels(page);
      assert(drawn > 100, `labels drew ${drawn} pixels`);
      await page.click('#labels');
      await settle(page);
      assert(await overlayPixels(page) === 0, 'labels still drawn once switched off');
    } finally {
      await page.close();
    }
  });

  await check('the light and dark themes follow the system and the choice; a picture can be transparent', async () => {
    const { page } = await open(browser, moleculePage);
    try {
      const corner = async () => {
        await settle(page);
        const box = await canvasBox(page);
        return decodePng(await page.screenshot({ clip: { x: box.x, y: box.y, width: 4, height: 4 }, type: 'png' })).rgb(1, 1);
      };
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
      const light = await corner();
      assert(light.every((v) => v > 230), `light background ${light}`);
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
      const dark = await corner();
      assert(dark.every((v) => v < 50), `dark background ${dark}`);
      await page.select('#theme', 'light');
      assert((await corner()).every((v) => v > 230), 'choosing light kept the dark background');
      assert(await page.evaluate(() => document.documentElement.dataset.theme) === 'light', 'the page is not light');
      const opaque = decodePng(Buffer.from((await page.evaluate(() => quorvel.snapshot(1))).slice(22), 'base64'));
      assert(opaque.alpha(0, 0) === 255 && opaque.rgb(0, 0).every((v) => v > 230), 'the picture is not on the theme');
      await page.evaluate(() => quorvel.view({ transparent: true }));
      const clear = decodePng(Buffer.from((await page.evaluate(() => quorvel.snapshot(1))).slice(22), 'base64'));
      const [cx, cy] = await page.evaluate(() => quorvel.project(1));
      assert(clear.alpha(0, 0) === 0, `a transparent picture's corner has alpha ${clear.alpha(0, 0)}`);
      assert(cx > 0 && cy > 0, 'no atom in view');
    } finally {
      await page.emulateMediaFeatures([]);
      await page.close();
    }
  });

  await check('printing to PDF shows the picture', async () => {
    const { page } = await open(browser, moleculePage);
    try {
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
      const pdf = Buffer.from(await page.pdf({ width: '210mm', height: '297mm' }));
      const pictures = pdfImages(pdf);
      assert(pictures.length > 0, 'the PDF holds no picture');
      const best = Math.max(...pictures.map(unlikeCorner));
      const size = pictures[0].width * pictures[0].height;
      assert(best > size / 100 && best < size / 2, `the printed picture has ${best} of ${size} pixels unlike its background`);
      // In print the title stands above the picture, and the controls are gone.
      await page.emulateMediaType('print');
      const shown = await page.evaluate(() => ['title', 'print-picture', 'sections', 'stage']
        .map((id) => document.getElementById(id).getBoundingClientRect().height > 0));
      assert(shown.join() === 'true,true,false,false', `title, picture, controls, canvas shown in print: ${shown}`);
      await page.emulateMediaType(null);
    } finally {
      await page.close();
    }
  });

  await check('the view in the URL fragment is restored in a new page, and state() and view() agree', async () => {
    const folder = path.join(source, 'examples', 'optimisation', 'out');
    const file = writePage(path.join(folder, 'l0.bs'), 'screen-state');
    const { page } = await open(browser, file);
    let url;
    let kept;
    try {
      assert(await page.evaluate(() => quorvel.view([1, 2, 3])), 'view([1, 2, 3]) refused');
      assert(await page.evaluate(() => quorvel.view({ zoom: 2.5, shift: [0.5, -0.25], frame: 3, cell: false,
        perspective: true, labels: true, repeat: [2, 1, 3], style: 'sticks', colours: { Si: '#20c040' },
        amplitude: 2.5, arrows: true })), 'view(state) refused');
      assert(!(await page.evaluate(() => quorvel.view({ zoom: 'far' }))), 'view() took a state of nothing it knows');
      kept = await page.evaluate(() => quorvel.state());
      assert(kept.zoom === 2.5 && kept.frame === 3 && !kept.cell && kept.perspective && kept.repeat.join() === '2,1,3' &&
        kept.style === 'sticks' && kept.colours.Si === '#20c040', JSON.stringify(kept));
      await page.waitForFunction(() => window.location.hash.includes('zoom=2.5'), { timeout: 3000 });
      url = page.url();
    } finally {
      await page.close();
    }
    const { page: again } = await open(browser, file, url.slice(url.indexOf('#')));
    try {
      const restored = await again.evaluate(() => quorvel.state());
      for (const [name, value] of Object.entries(kept)) {
        const same = Array.isArray(value) ? value.every((x, k) => Math.abs(x - restored[name][k]) < 1e-5)
          : value !== null && typeof value === 'object' ? JSON.stringify(value) === JSON.stringify(restored[name])
            : value === restored[name];
        assert(same, `${name}: ${JSON.stringify(restored[name])}, was ${JSON.stringify(value)}`);
      }
      assert(await again.evaluate(() => quorvel.frame) === 3, 'the frame is not shown');
    } finally {
      await again.close();
    }
  });

  await check('a surface point\'s hover text names it and its charge class; the scale shows', async () => {
    const folder = path.join(source, 'examples', 'solvation', 'out');
    const { page } = await open(browser, writePage(path.join(folder, 'l0.bs'), 'screen-surface'));
    try {
      // Atoms 3 on are the surface points.
      await page.evaluate(() => quorvel.view({ zoom: 3 }));
      const box = await canvasBox(page);
      let text = '';
      // A point that the picture shows, and not under the panel.
      for (const i of [3, 4, 5, 6, 7, 8, 9, 10, 11, 12]) {
        const [x, y] = await page.evaluate((k) => quorvel.project(k), i);
        if (await page.evaluate((px, py) => quorvel.pick(px, py), x, y) !== i) continue;
        if (!(await page.evaluate((px, py) => document.getElementById('stage')
          .contains(document.elementFromPoint(px, py)), box.x + x, box.y + y))) continue;
        await page.mouse.move(box.x + x, box.y + y);
        await page.waitForFunction(() => document.getElementById('hover').textContent !== '', { timeout: 3000 });
        text = await page.$eval('#hover', (e) => e.textContent);
        break;
      }
      // The example's points are of averaged charges: the class's densities are named.
      assert(text.startsWith('surface point (atom ') && text.includes('charge class') && text.endsWith(' e/bohr\u00b2'),
        `hover text ${text}`);
      assert(!(await page.$eval('#surface-scale', (e) => e.hidden)), 'no colour scale');
    } finally {
      await page.close();
    }
  });
}

module.exports = { run };
