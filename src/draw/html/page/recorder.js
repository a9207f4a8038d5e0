// Movies of the canvas: which way the browser can record, the file's name,
// and the animated PNG the page writes itself where the browser has no
// recorder (uncompressed deflate blocks, so no library is needed).

// 'webm' where the browser records a canvas stream as WebM, else 'png'.
// `env` has MediaRecorder (or undefined) and the canvas.
export function recorderKind(env) {
  const recorder = env.MediaRecorder;
  if (!recorder || typeof env.canvas.captureStream !== 'function') return 'png';
  if (typeof recorder.isTypeSupported === 'function' && !recorder.isTypeSupported('video/webm')) return 'png';
  return 'webm';
}

// A file name from the title: letters, digits, ".", "-" and "_" kept, every
// other run of characters one "_", at most 80; "quorvel" for none left.
export function fileNameOf(title, extension) {
  let name = '';
  for (const c of String(title)) {
    const kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c === '.' ||
      c === '-' || c === '_';
    if (kept) name += c;
    else if (!name.endsWith('_')) name += '_';
    if (name.length >= 80) break;
  }
  while (name.startsWith('_') || name.startsWith('.')) name = name.slice(1);
  while (name.endsWith('_')) name = name.slice(0, -1);
  return `${name || 'quorvel'}.${extension}`;
}

const CRC_TABLE = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 255] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// zlib data of `raw` in stored (uncompressed) blocks.
function stored(raw) {
  const blocks = Math.max(1, Math.ceil(raw.length / 65535));
  const out = new Uint8Array(2 + raw.length + 5 * blocks + 4);
  out[0] = 0x78;
  out[1] = 0x01;
  let at = 2;
  for (let b = 0; b < blocks; ++b) {
    const piece = raw.subarray(b * 65535, Math.min((b + 1) * 65535, raw.length));
    out[at] = b === blocks - 1 ? 1 : 0;
    out[at + 1] = piece.length & 255;
    out[at + 2] = piece.length >>> 8;
    out[at + 3] = ~piece.length & 255;
    out[at + 4] = (~piece.length >>> 8) & 255;
    out.set(piece, at + 5);
    at += 5 + piece.length;
  }
  let s1 = 1;
  let s2 = 0;
  for (const byte of raw) {
    s1 = (s1 + byte) % 65521;
    s2 = (s2 + s1) % 65521;
  }
  const adler = ((s2 << 16) | s1) >>> 0;
  out[at] = adler >>> 24;
  out[at + 1] = (adler >>> 16) & 255;
  out[at + 2] = (adler >>> 8) & 255;
  out[at + 3] = adler & 255;
  return out;
}

const word = (n) => [(n >>> 24) & 255, (n >>> 16) & 255, (n >>> 8) & 255, n & 255];

function chunk(type, body) {
  const head = [...type].map((c) => c.charCodeAt(0));
  const typed = new Uint8Array(4 + body.length);
  typed.set(head);
  typed.set(body, 4);
  const out = new Uint8Array(12 + body.length);
  out.set(word(body.length));
  out.set(typed, 4);
  out.set(word(crc32(typed)), 8 + body.length);
  return out;
}

// An animated PNG of `frames` (RGBA bytes, rows from the top, width x
// height each) at `fps` frames a second, played `loops` times (0: for ever).
export function animatedPng(frames, width, height, fps, loops) {
  const parts = [new Uint8Array([137, 80, 78, 71, 13, 10, 26, 10])];
  parts.push(chunk('IHDR', new Uint8Array([...word(width), ...word(height), 8, 6, 0, 0, 0])));
  parts.push(chunk('acTL', new Uint8Array([...word(frames.length), ...word(loops)])));
  const delay = [100, Math.round(100 * fps)];  // 1/fps seconds, as a fraction of 16-bit numbers
  let sequence = 0;
  frames.forEach((rgba, f) => {
    const control = [...word(sequence++), ...word(width), ...word(height), ...word(0), ...word(0),
      delay[0] >>> 8, delay[0] & 255, (delay[1] >>> 8) & 255, delay[1] & 255, 0, 0];
    parts.push(chunk('fcTL', new Uint8Array(control)));
    const raw = new Uint8Array((4 * width + 1) * height);
    for (let y = 0; y < height; ++y) raw.set(rgba.subarray(4 * width * y, 4 * width * (y + 1)), (4 * width + 1) * y + 1);
    const data = stored(raw);
    if (f === 0) {
      parts.push(chunk('IDAT', data));
    } else {
      const body = new Uint8Array(4 + data.length);
      body.set(word(sequence++));
      body.set(data, 4);
      parts.push(chunk('fdAT', body));
    }
  });
  parts.push(chunk('IEND', new Uint8Array(0)));
  const out = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
  let at = 0;
  for (const p of parts) {
    out.set(p, at);
    at += p.length;
  }
  return out;
}
