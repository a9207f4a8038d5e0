// Makes three.bundle.js: the classes of three.js that quorvel-html's viewer
// takes from `three`, bundled with everything they need and minified by the
// pinned esbuild (package-lock.json), as one script that sets `three`.
// The library is taken from its sources, not its prebuilt file, so that its
// shader texts (about a third of the bundle) reach the page without their
// comments and indentation, which esbuild leaves in strings.
// The classes are read from the viewer's sources, so a class the viewer
// starts to use changes the bundle, and the check that the committed bundle
// is what this script makes fails until it is made anew.
// Usage: node make_bundle.mjs PAGE_DIR OUTPUT
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';

const [pageDir, output] = process.argv.slice(2);
if (!pageDir || !output) {
  console.error('usage: node make_bundle.mjs PAGE_DIR OUTPUT');
  process.exit(2);
}

// The names in `import { A, B } from 'three'` of the page folder's scripts
// (a flat folder of modules).
const names = new Set();
const scripts = readdirSync(pageDir).filter((name) => name.endsWith('.js'));
for (const script of scripts) {
  const text = readFileSync(join(pageDir, script), 'utf8');
  for (const match of text.matchAll(/import\s*\{([^}]*)\}\s*from\s*['"]three['"]/g)) {
    for (const name of match[1].split(',')) {
      if (name.trim()) names.add(name.trim());
    }
  }
}
if (names.size === 0) {
  console.error(`no script in ${pageDir} takes a class from three`);
  process.exit(1);
}

// A GLSL text without its comments, the blanks that start and end its lines
// and its empty lines. Every line break that remains is kept, since the
// preprocessor's directives end at them; a block comment becomes a space, or
// a line break where it held one.
function squeezeShader(text) {
  let bare = '';
  for (let at = 0; at < text.length;) {
    if (text.startsWith('//', at)) {
      const end = text.indexOf('\n', at);
      at = end === -1 ? text.length : end;
    } else if (text.startsWith('/*', at)) {
      const end = text.indexOf('*/', at + 2);
      if (end === -1) throw new Error('a shader comment that does not end');
      bare += text.slice(at, end).includes('\n') ? '\n' : ' ';
      at = end + 2;
    } else {
      bare += text[at];
      at += 1;
    }
  }
  return bare.split('\n').map((line) => line.trim()).filter((line) => line !== '').join('\n');
}

// The library's shader sources are modules of template literals marked
// /* glsl */, without substitutions; each is squeezed, and a literal of
// another form stops the script rather than pass unsqueezed or be broken.
const shaderTexts = {
  name: 'squeeze-shaders',
  setup(builder) {
    builder.onLoad({ filter: /\.glsl\.js$/ }, ({ path }) => {
      const source = readFileSync(path, 'utf8');
      const squeezed = source.replace(/\/\* glsl \*\/`([^`]*)`/g, (literal, text) => {
        if (text.includes('${') || text.includes('\\')) throw new Error(`${path}: a shader text with a substitution or an escape`);
        return `\`\n${squeezeShader(text)}\n\``;
      });
      if (squeezed.split('`').length !== source.split('`').length) throw new Error(`${path}: an unexpected literal`);
      if (squeezed.includes('/* glsl */')) throw new Error(`${path}: a shader text left unsqueezed`);
      return { contents: squeezed, loader: 'js' };
    });
  },
};

const here = dirname(fileURLToPath(import.meta.url));
// The sources carry no licence comment; the prebuilt file's (its first
// comment, with the version's years) heads the bundle.
const prebuilt = readFileSync(join(here, 'node_modules/three/build/three.module.js'), 'utf8');
const licence = prebuilt.slice(0, prebuilt.indexOf('*/') + 2);
if (!licence.startsWith('/**') || !licence.includes('@license')) {
  console.error('three/build/three.module.js does not begin with its licence comment');
  process.exit(1);
}
const result = await build({
  stdin: { contents: `export { ${[...names].sort().join(', ')} } from 'three/src/Three.js';\n`, resolveDir: here },
  absWorkingDir: here,
  bundle: true,
  minify: true,
  format: 'iife',
  globalName: 'three',
  target: 'es2020',
  charset: 'utf8',
  write: false,
  plugins: [shaderTexts],
  banner: { js: licence },
});
writeFileSync(output, result.outputFiles[0].contents);
