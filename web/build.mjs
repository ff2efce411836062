// Makes the site: the page's modules joined by esbuild into minified
// classic scripts, the first with the module's bytes inside it as text and
// one more for each view it loads later (a page opened from a file://
// address may load neither a module script nor a .wasm file of its own),
// index.html with the words its script shares with it and
// the version written in, the stylesheet, the licence
// and the version; and the page as an app: its manifest, its icons drawn
// from web/icon.svg, the app's script and the service worker that keeps
// every file of the site offline. Nothing else is left in the folder.
//   node web/build.mjs --module first-easter-module.wasm \
//     --church-module first-easter-church-module.wasm --site out \
//     --license LICENSE --version 1.1.0
import crypto from 'node:crypto';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import zlib from 'node:zlib';

import { initWasm, Resvg } from '@resvg/resvg-wasm';
import * as esbuild from 'esbuild';

import { kAppScript, kWorkerScript } from './src/app/app-start.js';
import { manifestWords } from './src/app/app-words.js';
import { cldrPlugin } from './cldr-plugin.mjs';
import { base91Text } from './src/bridge/base91.js';
import { kLanguages, languageFile } from './src/shared/language.js';
import { kShared, kSharedGlobal } from './src/shared/shared.js';
import { kViews } from './src/shared/views.js';
import { markup } from './src/shared/markup-words.js';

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
// opened (web/src/shared/views.js). The module's bytes are imported by the name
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
    build.onResolve({ filter: new RegExp(`/(${shared.join('|')})\\.js$`) }, (args) => {
      const module = path.resolve(args.resolveDir, args.path);
      if (path.dirname(module) !== path.join(here, 'src/shared')) {
        return undefined;
      }
      return { path: path.basename(module, '.js'), namespace: 'shared' };
    });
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
    entryPoints: [path.join(here, `src/${view}/${view}-view.js`)],
    outfile: path.join(options.site, file),
    plugins: [modulePlugin, sharedPlugin],
  });
}

// The app's script, loaded once the page is painted over http(s), takes
// the shared modules as a view's script does.
await esbuild.build({
  ...scriptOptions,
  entryPoints: [path.join(here, 'src/app/app.js')],
  outfile: path.join(options.site, kAppScript),
  plugins: [sharedPlugin],
});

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
// The browser's bar takes the page's colour, light or dark (style.css's
// --page in each).
const styleSheet = fs.readFileSync(path.join(here, 'style.css'), 'utf8');
const pageColour = (scheme) => {
  const found = styleSheet.match(scheme === 'light' ? /^:root \{[^}]*--page: (#[0-9a-f]+);/m
    : /@media \(prefers-color-scheme: dark\) \{\s*:root \{[^}]*--page: (#[0-9a-f]+);/);
  if (found === null) {
    throw new Error(`web/style.css gives the page no ${scheme} --page colour`);
  }
  return found[1];
};
const themeColours = { themeLight: pageColour('light'), themeDark: pageColour('dark') };
const words = {
  ...markup, languageOptions, version: options.version, ...themeColours,
};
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
// The church year's and the day's sheet, loaded with their script (views.js).
await esbuild.build({
  entryPoints: [path.join(here, 'church.css')],
  outfile: path.join(options.site, 'first-easter-church.css'),
  minify: true,
  target: ['chrome120', 'firefox115'],
  logLevel: 'warning',
});

// The licence and the version travel with the site.
fs.copyFileSync(options.license, path.join(options.site, 'LICENSE'));
fs.writeFileSync(path.join(options.site, 'VERSION'), `first-easter ${options.version}\n`);

// The icons: the SVG as drawn, and PNGs rendered from it by resvg (pinned
// in package-lock.json; the same SVG gives the same bytes): 192 and 512
// pixels, and a maskable one, the drawing at four fifths of its size on a
// square of the disc's colour, so that any mask's shape (at least the
// middle circle of four fifths of the width) keeps the whole cross.
const icon = fs.readFileSync(path.join(here, 'icon.svg'), 'utf8').replace(/<!--[\s\S]*?-->\n?/g, '');
const discColour = icon.match(/<circle [^>]*fill="(#[0-9a-f]+)"/)[1];
const maskable = icon.replace(/(<svg [^>]*>)([\s\S]*)(<\/svg>)/, `$1<rect width="512" height="512" fill="${discColour}"/>` +
  '<g transform="translate(256 256) scale(0.8) translate(-256 -256)">$2</g>$3');
const require = createRequire(import.meta.url);
await initWasm(fs.readFileSync(require.resolve('@resvg/resvg-wasm/index_bg.wasm')));
const kIcons = [
  { file: 'first-easter-icon.svg', sizes: 'any', type: 'image/svg+xml' },
  { file: 'first-easter-icon-192.png', sizes: '192x192', type: 'image/png', svg: icon },
  { file: 'first-easter-icon-512.png', sizes: '512x512', type: 'image/png', svg: icon },
  { file: 'first-easter-icon-maskable.png', sizes: '512x512', type: 'image/png', svg: maskable, purpose: 'maskable' },
];
fs.writeFileSync(path.join(options.site, kIcons[0].file), icon);
for (const { file, sizes, svg } of kIcons.slice(1)) {
  const rendered = new Resvg(svg, { fitTo: { mode: 'width', value: Number(sizes.split('x')[0]) } }).render();
  fs.writeFileSync(path.join(options.site, file), rendered.asPng());
}

// The manifest: the app opens on the day's view; its words are English,
// and the page sets its own language and direction.
const manifest = {
  id: './',
  name: manifestWords.name,
  short_name: manifestWords.shortName,
  description: manifestWords.description,
  lang: 'en',
  dir: 'ltr',
  start_url: './?view=day',
  scope: './',
  display: 'standalone',
  theme_color: themeColours.themeLight,
  background_color: themeColours.themeLight,
  icons: kIcons.map(({ file, sizes, type, purpose }) => ({ src: file, sizes, type, ...(purpose && { purpose }) })),
  shortcuts: Object.entries(manifestWords.shortcuts).map(([view, name]) => ({
    name, url: `./?view=${view}`, icons: [{ src: kIcons[1].file, sizes: kIcons[1].sizes, type: kIcons[1].type }],
  })),
};
fs.writeFileSync(path.join(options.site, 'manifest.webmanifest'), `${JSON.stringify(manifest, null, 2)}\n`);

// The service worker, last: it keeps every other file of the site under a
// cache named by the version and a hash of their names and bytes, so that
// any change of the site changes the worker, which the browser takes as a
// new version.
const siteFiles = fs.readdirSync(options.site).sort();
const hash = crypto.createHash('sha256');
for (const file of siteFiles) {
  hash.update(`${file}\0`).update(fs.readFileSync(path.join(options.site, file))).update('\0');
}
const site = { cacheName: `first-easter-${options.version}-${hash.digest('hex').slice(0, 16)}`, files: siteFiles };
await esbuild.build({
  ...scriptOptions,
  entryPoints: [path.join(here, 'src/app/worker.js')],
  outfile: path.join(options.site, kWorkerScript),
  plugins: [{
    name: 'first-easter-site',
    setup(build) {
      build.onResolve({ filter: /^first-easter-site$/ }, () => ({ path: 'site', namespace: 'first-easter-site' }));
      build.onLoad({ filter: /.*/, namespace: 'first-easter-site' }, () => ({
        contents: `export const cacheName = ${JSON.stringify(site.cacheName)}; export const files = ${JSON.stringify(site.files)};`,
        loader: 'js',
      }));
    },
  }],
});
