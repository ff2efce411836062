// The page as an app, hosted over http on 127.0.0.1 by a server the test
// starts, under a host's Content-Security-Policy of script-src 'self'
// 'wasm-unsafe-eval': its manifest's fields and colours, its icons at
// their stated sizes, the service worker that keeps the site, the page
// offline after one visit (the day's view, the church year in Russian, the
// table), a new version that waits, says so in the page's language and
// takes over on Reload, and from a file:// address no worker and no error.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';


import {
  browserName, consoleLines, launch, openPage, programTableText, serveFolder, site, tableCells, textContent,
  waitForState,
} from './browser.mjs';
import { appWords, manifestWords } from '../src/app/app-words.js';
import { kLanguages } from '../src/shared/language.js';
import { languagePack } from './language_pack.mjs';

const kPolicy = { 'Content-Security-Policy': "script-src 'self' 'wasm-unsafe-eval'" };

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// A page at an address in a browser context of its own (no worker, cache or
// storage of another test's), drawn; its uncaught errors collect in
// page.pageErrors. `watchReady`: the page's clock when it marked itself
// drawn is kept as window.readyAt.
async function openServed(context, url, { watchReady = false } = {}) {
  const page = await context.newPage();
  if (watchReady) {
    await page.evaluateOnNewDocument(() => {
      new MutationObserver((changes, observer) => {
        if (document.documentElement.dataset.ready === 'true') {
          window.readyAt = performance.now();
          observer.disconnect();
        }
      }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
    });
  }
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message ?? String(error)));
  page.pageErrors = errors;
  await page.setViewport({ width: 1200, height: 1000 });
  await page.goto(url);
  await page.waitForSelector('html[data-ready="true"]');
  return page;
}

// Waits until a worker serves the page and keeps the site: the page's state
// says so, and its cache holds every file the worker lists.
async function waitForWorker(page) {
  await waitForState(page, 'a worker serving the page', () => document.documentElement.dataset.worker === 'ready' &&
    navigator.serviceWorker.controller !== null);
}

// The caches of the page's origin: { name: [the addresses kept] }.
function cachesOf(page) {
  return page.evaluate(async () => {
    const kept = {};
    for (const name of await caches.keys()) {
      kept[name] = (await (await caches.open(name)).keys()).map((request) => request.url).sort();
    }
    return kept;
  });
}

// The worker's cache as the build names it, and the files it lists.
function builtWorker(folder) {
  const text = fs.readFileSync(path.join(folder, 'first-easter-worker.js'), 'utf8');
  const [, cacheName] = text.match(/"(first-easter-[^"]+-[0-9a-f]{16})"/);
  return { text, cacheName };
}

// A colour as the browser computes it (rgb()), so that #fff and
// rgb(255, 255, 255) compare equal.
function computedColour(page, colour) {
  return page.evaluate((value) => {
    const probe = document.createElement('i');
    probe.style.color = value;
    document.body.append(probe);
    const computed = getComputedStyle(probe).color;
    probe.remove();
    return computed;
  }, colour);
}

describe('the line of a new version', () => {
  test('is worded in every language, a dash before its button', async () => {
    for (const code of Object.keys(kLanguages).filter((language) => language !== 'en')) {
      const words = (await languagePack(code)).words.appWords;
      assert.deepEqual(Object.keys(words ?? {}).sort(), Object.keys(appWords).sort(), code);
      for (const [name, text] of Object.entries(words)) {
        assert.ok(text.trim() !== '' && text !== appWords[name], `${code}: ${name}`);
      }
      assert.match(words.newVersion, / —$/, code);
    }
  });
});

describe('the manifest', () => {
  let server;
  let context;
  before(async () => {
    server = await serveFolder(site, kPolicy);
    context = await browser.createBrowserContext();
  });
  after(async () => {
    await context?.close();
    await server?.close();
  });

  test('names the app, opens on the day\'s view, and has shortcuts to three views', async () => {
    const page = await openServed(context, `${server.url}?view=pascha`);
    const href = await page.$eval('link[rel="manifest"]', (link) => link.href);
    assert.equal(href, `${server.url}manifest.webmanifest`);
    const manifest = await page.evaluate(async (address) => (await fetch(address)).json(), href);
    assert.equal(manifest.name, manifestWords.name);
    assert.equal(manifest.short_name, manifestWords.shortName);
    assert.equal(manifest.lang, 'en');
    assert.equal(manifest.dir, 'ltr');
    assert.equal(manifest.display, 'standalone');
    const resolved = (url) => new URL(url, href).href;
    assert.equal(resolved(manifest.start_url), `${server.url}?view=day`);
    assert.equal(resolved(manifest.scope), server.url);
    assert.deepEqual(manifest.shortcuts.map(({ name, url }) => [name, resolved(url)]), [
      [manifestWords.shortcuts.day, `${server.url}?view=day`],
      [manifestWords.shortcuts.pascha, `${server.url}?view=pascha`],
      [manifestWords.shortcuts.church, `${server.url}?view=church`],
    ]);
    // The start and each shortcut open their view, the language the page's.
    for (const [url, view] of [[manifest.start_url, 'day'], ...manifest.shortcuts.map(({ url: u }, i) => [u, ['day', 'pascha', 'church'][i]])]) {
      await page.goto(resolved(url));
      await page.waitForSelector('html[data-ready="true"]');
      assert.equal(await page.evaluate(() => document.documentElement.dataset.view), view, url);
    }
    await page.goto(`${server.url}?view=day&lang=ar`);
    await page.waitForSelector('html[data-ready="true"]');
    assert.deepEqual(await page.evaluate(() => [document.documentElement.lang, document.documentElement.dir]),
      ['ar', 'rtl'], 'the page sets its own language and direction');
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  test('its colours are the page\'s, light and dark', async () => {
    const page = await openServed(context, server.url);
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    await page.close();
    for (const scheme of ['light', 'dark']) {
      const schemed = await openPage(browser, '?year=2027', { colorScheme: scheme });
      const background = await schemed.$eval('body', (body) => getComputedStyle(body).backgroundColor);
      const theme = await schemed.$eval(`meta[name="theme-color"][media="(prefers-color-scheme: ${scheme})"]`,
        (meta) => meta.content);
      assert.equal(await computedColour(schemed, theme), background, `the ${scheme} bar`);
      if (scheme === 'light') {
        assert.equal(await computedColour(schemed, manifest.theme_color), background, 'the manifest\'s theme');
        assert.equal(await computedColour(schemed, manifest.background_color), background, 'the manifest\'s background');
      }
      await schemed.close();
    }
  });

  test('its icons load at their stated sizes, a maskable one among them', async () => {
    const page = await openServed(context, server.url);
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    const icons = [...manifest.icons, ...manifest.shortcuts.flatMap((shortcut) => shortcut.icons)];
    for (const icon of icons) {
      const loaded = await page.evaluate(async (src) => {
        const image = new Image();
        image.src = src;
        await image.decode();
        const response = await fetch(src);
        return { width: image.naturalWidth, height: image.naturalHeight, type: response.headers.get('Content-Type') };
      }, icon.src);
      assert.equal(loaded.type, icon.type, icon.src);
      if (icon.sizes === 'any') {
        assert.equal(icon.type, 'image/svg+xml', icon.src);
        assert.ok(loaded.width > 0 && loaded.height > 0, icon.src);
      } else {
        assert.equal(`${loaded.width}x${loaded.height}`, icon.sizes, icon.src);
      }
    }
    const sizes = (purpose) => manifest.icons.filter((icon) => (icon.purpose ?? 'any') === purpose).map((icon) => icon.sizes);
    assert.deepEqual(sizes('any'), ['any', '192x192', '512x512']);
    assert.deepEqual(sizes('maskable'), ['512x512']);
    await page.close();
  });

  test('makes the page installable, as chromium judges it', { skip: browserName !== 'chromium' && 'Firefox installs no web app from a manifest, and has no judge of one' }, async () => {
    // In the browser's own profile: chromium installs nothing from a
    // context of its own, which it holds incognito.
    const page = await openServed(browser.defaultBrowserContext(), `${server.url}?view=day`);
    await waitForWorker(page);
    const session = await page.createCDPSession();
    const { errors } = await session.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    await page.close();
  });
});

describe('offline', () => {
  test('after one visit, the day\'s view, the church year in Russian and the table open without the host', async () => {
    const server = await serveFolder(site, kPolicy);
    const context = await browser.createBrowserContext();
    try {
      const page = await openServed(context, `${server.url}?view=day&date=2027-07-11`, { watchReady: true });
      await waitForWorker(page);
      // The app's script, which registers the worker, was asked for only
      // once the page was drawn.
      const [readyAt, appAt] = await page.evaluate(() => [window.readyAt,
        performance.getEntriesByType('resource').find((entry) => entry.name.endsWith('/first-easter-app.js'))?.startTime]);
      assert.ok(readyAt !== undefined && appAt !== undefined && appAt > readyAt, `${appAt} after ${readyAt}`);
      const { cacheName } = builtWorker(site);
      const kept = await cachesOf(page);
      assert.deepEqual(Object.keys(kept), [cacheName]);
      const siteFiles = fs.readdirSync(site).filter((file) => file !== 'first-easter-worker.js').sort();
      assert.deepEqual(kept[cacheName], siteFiles.map((file) => `${server.url}${file}`).sort());
      await server.close();
      // A fetch of the host fails now: the page is offline.
      assert.equal(await page.evaluate(() => fetch('not-a-file-of-the-site').then(() => 'answered', () => 'failed')),
        'failed');
      await page.reload();
      await page.waitForSelector('html[data-ready="true"]');
      await page.waitForSelector('#view-day[data-date="2027-07-11"]');
      await page.goto(`${server.url}?view=church&lang=ru&year=2027`);
      await page.waitForSelector('html[data-ready="true"]');
      await page.waitForSelector('#church-year[data-year="2027"]');
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'ru');
      assert.match(await textContent(page, 'nav a[data-view="church"]'), /[а-я]/);
      await page.goto(`${server.url}?year=2000&view=table`);
      await page.waitForSelector('html[data-ready="true"]');
      assert.equal(consoleLines(await tableCells(page)), programTableText(2000));
      assert.equal(await page.$eval('#load-failure', (failure) => failure.hidden), true);
      assert.deepEqual(page.pageErrors, []);
      await page.close();
    } finally {
      await context.close();
      await server.close();
    }
  });
});

describe('a new version', () => {
  // The line in English, and in Russian as its file words it.
  for (const lang of ['en', 'ru']) {
    test(`waits, says so (${lang}), and takes over on Reload`, async () => {
      const { newVersion, reload } = lang === 'en' ? appWords : (await languagePack(lang)).words.appWords;
      const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'first-easter-app-'));
      fs.cpSync(site, folder, { recursive: true });
      const server = await serveFolder(folder, kPolicy);
      const context = await browser.createBrowserContext();
      try {
        const page = await openServed(context, `${server.url}?year=2027&lang=${lang}`);
        await waitForWorker(page);
        const oldVersion = await textContent(page, '#version');
        const { text, cacheName } = builtWorker(folder);
        // The host's site changes: the page's version, and so the worker's
        // cache name.
        const next = `${oldVersion} next`;
        const index = fs.readFileSync(path.join(folder, 'index.html'), 'utf8');
        assert.ok(index.includes(`>${oldVersion}<`));
        fs.writeFileSync(path.join(folder, 'index.html'), index.replace(`>${oldVersion}<`, `>${next}<`));
        const nextCache = `${cacheName.slice(0, -16)}${'0'.repeat(16)}`;
        fs.writeFileSync(path.join(folder, 'first-easter-worker.js'), text.replaceAll(cacheName, nextCache));
        // The reader comes back: the browser fetches the new worker, which
        // installs and waits while the page stays the old one.
        await page.reload();
        await page.waitForSelector('html[data-ready="true"]');
        await waitForState(page, 'the line of a new version', () => document.documentElement.dataset.worker === 'waiting');
        assert.equal(await textContent(page, '#version'), oldVersion);
        const line = await page.$eval('.new-version', (element) => ({
          text: element.textContent, button: element.querySelector('button').textContent, role: element.getAttribute('role'),
        }));
        assert.deepEqual(line, { text: `${newVersion} ${reload}`, button: reload, role: 'status' });
        assert.deepEqual(Object.keys(await cachesOf(page)).sort(), [cacheName, nextCache].sort());
        // Reload: the new version takes over and the page opens anew in it,
        // at the same address; the old version's cache is gone.
        await Promise.all([page.waitForNavigation(), page.click('.new-version button')]);
        await page.waitForSelector('html[data-ready="true"]');
        await waitForWorker(page);
        assert.equal(await textContent(page, '#version'), next);
        assert.equal(new URL(page.url()).search, `?year=2027&lang=${lang}`);
        assert.equal(await page.$('.new-version'), null);
        assert.deepEqual(Object.keys(await cachesOf(page)), [nextCache]);
        assert.deepEqual(page.pageErrors, []);
        await page.close();
      } finally {
        await context.close();
        await server.close();
        fs.rmSync(folder, { recursive: true });
      }
    });
  }
});

describe('from a file:// address', () => {
  test('no worker and no error', async () => {
    const page = await openPage(browser, '?year=2027&view=day');
    await page.waitForSelector('html[data-worker="none"]');
    assert.equal(await page.$('script[src="first-easter-app.js"]'), null);
    assert.equal(await page.evaluate(() => navigator.serviceWorker?.controller ?? null), null);
    assert.equal(await page.$eval('#load-failure', (failure) => failure.hidden), true);
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });
});
