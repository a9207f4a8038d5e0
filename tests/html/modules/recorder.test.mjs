// The recorder's choice, the movie's file name and the animated PNG.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import zlib from 'node:zlib';
import { animatedPng, fileNameOf, recorderKind } from '../../../src/draw/html/page/recorder.js';

const { decodePng } = createRequire(import.meta.url)('../png.js');

test('WebM where the browser records a canvas as WebM, else an animated PNG', () => {
  const canvas = { captureStream() {} };
  const recorder = (webm) => ({ isTypeSupported: (type) => webm && type === 'video/webm' });
  const cases = [
    [{ MediaRecorder: recorder(true), canvas }, 'webm'],
    [{ MediaRecorder: recorder(false), canvas }, 'png'],
    [{ MediaRecorder: undefined, canvas }, 'png'],
    [{ MediaRecorder: recorder(true), canvas: {} }, 'png'],
  ];
  for (const [env, want] of cases) assert.equal(recorderKind(env), want);
});

test('the file is named after the title', () => {
  const cases = [['water, nine modes', 'water_nine_modes.webm'], ['</script><img src=x>', 'script_img_src_x.webm'],
    ['../../etc/passwd', 'etc_passwd.webm'], ['', 'quorvel.webm'], ['Si 2.0', 'Si_2.0.webm'],
    ['x'.repeat(200), `${'x'.repeat(80)}.webm`]];
  for (const [title, want] of cases) assert.equal(fileNameOf(title, 'webm'), want, title);
});

// The chunks of a PNG: [type, body], each checked against its CRC.
function chunks(bytes) {
  const buffer = Buffer.from(bytes);
  const list = [];
  for (let at = 8; at < buffer.length;) {
    const length = buffer.readUInt32BE(at);
    const typed = buffer.subarray(at + 4, at + 8 + length);
    let c = 0xffffffff;
    for (const b of typed) {
      c ^= b;
      for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    }
    assert.equal((c ^ 0xffffffff) >>> 0, buffer.readUInt32BE(at + 8 + length), 'CRC');
    list.push([typed.toString('latin1', 0, 4), typed.subarray(4)]);
    at += 12 + length;
  }
  return list;
}

test('an animated PNG holds each frame, its timing and its plays', () => {
  const [width, height] = [3, 2];
  const frame = (v) => Uint8Array.from({ length: 4 * width * height }, (_, k) => (k * 7 + v) % 256);
  const frames = [frame(0), frame(100), frame(200)];
  const png = animatedPng(frames, width, height, 20, 2);
  const list = chunks(png);
  assert.deepEqual(list.map(([type]) => type), ['IHDR', 'acTL', 'fcTL', 'IDAT', 'fcTL', 'fdAT', 'fcTL', 'fdAT', 'IEND']);
  const [, actl] = list[1];
  assert.deepEqual([actl.readUInt32BE(0), actl.readUInt32BE(4)], [3, 2]);
  const [, fctl] = list[2];
  assert.deepEqual([fctl.readUInt16BE(20), fctl.readUInt16BE(22)], [100, 2000]);  // 1/20 s
  // Sequence numbers run through the frame controls and frame data.
  const sequence = list.filter(([type]) => type === 'fcTL' || type === 'fdAT').map(([, body]) => body.readUInt32BE(0));
  assert.deepEqual(sequence, [0, 1, 2, 3, 4]);
  // The first frame is the PNG's own picture; the others unpack to their rows.
  const first = decodePng(Buffer.from(png));
  assert.deepEqual([first.width, first.height, ...first.rgb(2, 1)], [3, 2, ...frames[0].slice(20, 23)]);
  const rows = zlib.inflateSync(list[7][1].subarray(4));
  assert.deepEqual([...rows.subarray(1, 13)], [...frames[2].subarray(0, 12)]);
  assert.equal(rows[0], 0);
});

test('a frame larger than one stored block still unpacks whole', () => {
  const big = Uint8Array.from({ length: 4 * 200 * 100 }, (_, k) => k % 251);
  const list = chunks(animatedPng([big], 200, 100, 10, 0));
  const rows = zlib.inflateSync(list.find(([type]) => type === 'IDAT')[1]);
  assert.equal(rows.length, (4 * 200 + 1) * 100);
  assert.deepEqual([...rows.subarray(801 * 99 + 1)], [...big.subarray(800 * 99)]);
});
