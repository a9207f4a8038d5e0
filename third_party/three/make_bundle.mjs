// Makes three.bundle.js: the classes of three.js that quorvel-html's viewer
// takes from `three`, bundled with everything they need and minified by the
// pinned esbuild (package-lock.json), as one script that sets `three`.
// The classes are read from the viewer's sources, so a class the viewer
// starts to use changes the bundle, and the check that the committed bundle
// is what this script makes fails until it is made anew.
// Usage: node make_bundle.mjs PAGE_DIR OUTPUT
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { buildSync } from 'esbuild';

const [pageDir, output] = process.argv.slice(2);
if (!pageDir || !output) {
  console.error('usage: node make_bundle.mjs PAGE_DIR OUTPUT');
  process.exit(2);
}

// The names in `const { A, B } = three;` and `import { A, B } from 'three'`
// of every script under the page folder.
function scriptsUnder(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return scriptsUnder(path);
    return entry.name.endsWith('.js') ? [path] : [];
  });
}
const names = new Set();
const taken = [/const\s*\{([^}]*)\}\s*=\s*three\s*;/g, /import\s*\{([^}]*)\}\s*from\s*['"]three['"]/g];
for (const path of scriptsUnder(pageDir)) {
  const text = readFileSync(path, 'utf8');
  for (const pattern of taken) {
    for (const match of text.matchAll(pattern)) {
      for (const name of match[1].split(',')) {
        if (name.trim()) names.add(name.trim());
      }
    }
  }
}
if (names.size === 0) {
  console.error(`no script under ${pageDir} takes a class from three`);
  process.exit(1);
}

const here = dirname(fileURLToPath(import.meta.url));
const result = buildSync({
  stdin: { contents: `export { ${[...names].sort().join(', ')} } from 'three';\n`, resolveDir: here },
  absWorkingDir: here,
  bundle: true,
  minify: true,
  format: 'iife',
  globalName: 'three',
  target: 'es2020',
  charset: 'utf8',
  legalComments: 'eof',
  write: false,
});
writeFileSync(output, result.outputFiles[0].contents);
