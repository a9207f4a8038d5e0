#!/usr/bin/env node
// Runs ESLint (pinned in package-lock.json) over the viewer's modules
// (src/draw/html/page/) and the page tests (tests/html/) with the rules below;
// prints the findings and exits 1 if there are any.
// Usage: lint.js <source dir>
'use strict';
const path = require('path');
const { ESLint } = require('eslint');
const js = require('@eslint/js');

const source = path.resolve(process.argv[2] || path.join(__dirname, '..', '..'));
const readonly = (names) => Object.fromEntries(names.map((name) => [name, 'readonly']));
const browser = readonly(['atob', 'document', 'window', 'performance', 'requestAnimationFrame', 'Option',
  'HTMLInputElement', 'HTMLSelectElement', 'ResizeObserver', 'navigator', 'setTimeout', 'clearTimeout', 'Blob', 'URL']);
const node = readonly(['require', 'module', 'process', 'console', 'Buffer', '__dirname']);

// Regular expressions, which the page does without (its input is text from
// the files, which a pattern could be made to backtrack over), and the
// forms of import and export that cmake/join_modules.cmake does not join.
const pageSyntax = [
  { selector: 'Literal[regex]', message: 'The page reads text without regular expressions.' },
  { selector: "NewExpression[callee.name='RegExp'], CallExpression[callee.name='RegExp']",
    message: 'The page reads text without regular expressions.' },
  { selector: 'ImportDefaultSpecifier, ImportNamespaceSpecifier, ExportDefaultDeclaration, ExportAllDeclaration',
    message: 'The join takes braced imports and exported declarations only.' },
  { selector: 'ExportNamedDeclaration[declaration=null]', message: 'The join takes exported declarations only.' },
  { selector: 'ExportNamedDeclaration > VariableDeclaration[declarations.length>1]',
    message: 'Export one name a declaration, so that the join finds it.' },
];

const config = [
  js.configs.recommended,
  {
    rules: {
      'no-shadow': 'error',
      'no-use-before-define': ['error', { functions: false, classes: true, variables: true }],
      'prefer-const': 'error',
      eqeqeq: 'error',
    },
  },
  {
    files: ['src/draw/html/page/*.js'],
    languageOptions: { sourceType: 'module', globals: browser },
    rules: { 'no-restricted-syntax': ['error', ...pageSyntax] },
  },
  {
    files: ['tests/html/*.js'],
    // Functions that run in the page (page.evaluate) see the page's globals.
    languageOptions: { sourceType: 'commonjs', globals: { ...node, ...browser, quorvel: 'readonly', fetch: 'readonly',
      Event: 'readonly' } },
  },
  {
    files: ['tests/html/modules/*.mjs'],
    languageOptions: { sourceType: 'module', globals: { ...node, atob: 'readonly' } },
  },
];

(async () => {
  const eslint = new ESLint({ cwd: source, overrideConfigFile: true, overrideConfig: config,
    errorOnUnmatchedPattern: true });
  const results = await eslint.lintFiles(['src/draw/html/page/*.js', 'tests/html/*.js', 'tests/html/modules/*.mjs']);
  const formatter = await eslint.loadFormatter('stylish');
  const text = await formatter.format(results);
  if (text) console.log(text);
  const findings = results.reduce((n, r) => n + r.errorCount + r.warningCount, 0);
  console.log(`${results.length} files linted, ${findings} findings`);
  process.exit(findings > 0 ? 1 : 0);
})().catch((error) => {
  console.log(error.stack || String(error));
  process.exit(2);
});
