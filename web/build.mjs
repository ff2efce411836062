// Makes the site: the page's modules joined by esbuild into minified
// classic scripts, the first with the module's bytes inside it as text and
// one more for each view it loads later (a page opened from a file://
// address may load neither a module script nor a .wasm file of its own),
// index.html with the words its script shares with it and
// the version written in, the stylesheet, the licence
// and the version. Nothing else is left in the folder.
//   node web/build.mjs --module first-easter-module.wasm \
//     --church-module first-easter-church-module.wasm --site out \
//     --license LICENSE --version 1.1.0
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import zlib from 'node:zlib';

import * as esbuild from 'esbuild';

import { cldrPlugin } from './cldr-plugin.mjs';
import { base91Text } from './src/base91.js';
import { kLanguages, languageFile } from './src/language.js';
import { kShared, kSharedGlobal } from './src/shared.js';
import { kViews } from './src/views.js';
import { markup } from './src/markup-words.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const { values: options } = parseArgs({
  options: {
    module: { type: 'string' }, 'church-module': { type: 'string' }, site: { type: 'string' }, license: { type: 'string' }, version: { type: 'string' },
  },
});
for (const name of ['module', 'church-module', 'site', 'license', 'version']) {
  if (options[name] === undefined) {
    throw new Error(`web/build.mjs needs --${name}`);
  }
}

fs.rmSync(options.site, { recursive: true, force: true });
fs.mkdirSync(options.site, { recursive: true });

// The scripts. The first, first-easter.js, carries the module and the first
// view; each other view is a script of its own, loaded when it is first
// opened (web/src/views.js). The module's bytes are imported by the name
// 'first-easter-module.wasm': the built file deflated (a raw deflate
// stream, which the browser inflates with DecompressionStream), in basE91.
// Deflated, the module takes about half the bytes.
// The church year's module is imported the same way by the name
// 'first-easter-church-module.wasm', from the church year's view script.
const moduleFiles = {
  'first-easter-module.wasm': path.resolve(options.module),
  'first-easter-church-module.wasm': path.resolve(options['church-module']),
};
const modulePlugin = {
  name: 'first-easter-module',
  setup(build) {
    build.onResolve({ filter: /^first-easter(-church)?-module\.wasm$/ }, (args) => ({ path: moduleFiles[args.path] }));
    build.onLoad({ filter: /\.wasm$/ }, (args) => ({
      contents: `export default '${base91Text(zlib.deflateRawSync(fs.readFileSync(args.path), { level: 9 }))}';`,
      loader: 'js',
    }));
  },
};
const scriptOptions = {
  bundle: true,
  minify: true,
  format: 'iife',
  target: ['chrome120', 'firefox115'],
  legalComments: 'none',
  // The page's words as they are (UTF-8, which the page declares), not as
  // \u escapes twice their size.
  charset: 'utf8',
  logLevel: 'warning',
};
await esbuild.build({
  ...scriptOptions,
  entryPoints: [path.join(here, 'src/main.js')],
  outfile: path.join(options.site, 'first-easter.js'),
  plugins: [modulePlugin],
});
// A view's script takes the modules the first script shares (shared.js)
// from it, by the global it leaves them under: one copy of each, with its
// state.
const shared = Object.keys(kShared);
const sharedPlugin = {
  name: 'first-easter-shared',
  setup(build) {
    build.onResolve({ filter: new RegExp(`^\\.\\.?/(${shared.join('|')})\\.js$`) }, (args) => ({
      path: path.basename(args.path, '.js'), namespace: 'shared',
    }));
    build.onLoad({ filter: /.*/, namespace: 'shared' }, (args) => ({
      contents: `module.exports = globalThis.${kSharedGlobal}.${args.path};`, loader: 'js',
    }));
  },
};
// A view's script is built from its entry module, or another view's that
// brings it (the church year's brings the day's view): once a script.
const built = new Set();
for (const [name, { file, entry }] of Object.entries(kViews)) {
  const view = entry ?? name;
  if (file === null || built.has(file)) {
    continue;
  }
  built.add(file);
  await esbuild.build({
    ...scriptOptions,
    entryPoints: [path.join(here, `src/${view}-view.js`)],
    outfile: path.join(options.site, file),
    plugins: [modulePlugin, sharedPlugin],
  });
}

// Each language's words are a script of their own (web/src/lang/xx.js),
// which hands them to the page, with CLDR's names imported as 'cldr:xx'
// (cldr-plugin.mjs).
for (const code of Object.keys(kLanguages).filter((code) => code !== 'en')) {
  await esbuild.build({
    ...scriptOptions,
    stdin: {
      contents: `import pack from './lang/${code}.js'; globalThis.firstEasterLanguage?.(pack);`,
      resolveDir: path.join(here, 'src'),
      sourcefile: `first-easter-lang-${code}`,
    },
    outfile: path.join(options.site, languageFile(code)),
    plugins: [sharedPlugin, cldrPlugin],
  });
}

// The page. {{name}} stands for a word the script shares, or the version.
let page = fs.readFileSync(path.join(here, 'index.html'), 'utf8');
// The language menu names each language in its own.
const languageOptions = Object.entries(kLanguages)
  .map(([code, name]) => `<option value=${code} lang=${code}>${name}</option>`).join('');
const words = { ...markup, languageOptions, version: options.version };
page = page.replace(/\{\{(\w+)\}\}/g, (whole, name) => {
  if (!(name in words)) {
    throw new Error(`index.html names ${whole}, which is no word of the page`);
  }
  return words[name];
});
// A line's indentation says nothing to the browser (the page has no
// preformatted text: no pre, and its text areas are empty).
if (/<pre\b|<textarea\b[^>]*>(?!<\/textarea>)/.test(page)) {
  throw new Error('index.html has preformatted text, whose indentation would be lost');
}
// Nor do its comments, nor the quotes round an attribute's value of plain
// letters, digits and . : / - _, nor the end tags of cells, list items and
// options that the next one, or the end of their row or list, implies
// (with the space after them, which would become their text).
page = page.replace(/<!--[\s\S]*?-->\n?/g, '').replace(/\n\s+/g, '\n')
  .replace(/<[^>]+>/g, (tag) => tag.replace(/(\s[\w-]+)="([\w.:/-]+)"/g, '$1=$2'))
  .replace(/<\/(th|td|li|option)>\s*(?=<(th|td|li|option|\/tr|\/ul|\/select)\b)/g, '');
fs.writeFileSync(path.join(options.site, 'index.html'), page);
await esbuild.build({
  entryPoints: [path.join(here, 'style.css')],
  outfile: path.join(options.site, 'style.css'),
  minify: true,
  target: ['chrome120', 'firefox115'],
  logLevel: 'warning',
});

// The licence and the version travel with the site.
fs.copyFileSync(options.license, path.join(options.site, 'LICENSE'));
fs.writeFileSync(path.join(options.site, 'VERSION'), `first-easter ${options.version}\n`);
