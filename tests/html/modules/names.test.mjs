// The names of the files the page saves.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pictureName } from '../../../src/draw/html/page/names.js';

test('a PNG is named after the title and the frame shown', () => {
  const cases = [
    ['water, nine modes', 0, 'water-nine-modes.png'],
    ['water, nine modes', 26, 'water-nine-modes-frame-26.png'],
    ['l0.bs', 0, 'l0.png'],
    ['run/water/l0.bs', 3, 'run-water-l0-frame-3.png'],
    ['</script><img src=x>', 0, 'script-img-src-x.png'],
    ['..\\..\\etc\\passwd', 0, 'etc-passwd.png'],
    ['Cu₂O «bulk»', 0, 'Cu₂O-«bulk».png'],
    ['line\u2028break\ttab', 0, 'line-break-tab.png'],
    ['', 0, 'quorvel.png'],
    ['***', 5, 'quorvel-frame-5.png'],
    ['x'.repeat(300), 0, `${'x'.repeat(100)}.png`],
  ];
  for (const [title, frame, name] of cases) assert.equal(pictureName(title, frame), name, title);
});
