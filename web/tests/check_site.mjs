// Opens an unpacked site's index.html from its file:// address in the browser
// FIRST_EASTER_BROWSER names (chromium, the default, or firefox) and checks
// that the table it copies for 2000 is, byte for byte, the one in the given
// file, and that a language's words load there too: the release check of
// the web zip.
//   FIRST_EASTER_BROWSER=firefox node web/tests/check_site.mjs SITE_FOLDER EXPECTED_TABLE
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { browserName, launch, tableLinesOf } from './browser.mjs';

const [folder, expectedFile] = process.argv.slice(2);
const expected = fs.readFileSync(expectedFile, 'latin1');
const browser = await launch();
try {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${pathToFileURL(path.resolve(folder, 'index.html')).href}?view=table&year=2000`);
  await page.waitForSelector('html[data-ready="true"]', { timeout: 20000 });
  await page.evaluate(() => {
    navigator.clipboard.writeText = async (text) => { window.copied = text; };
  });
  await page.click('#copy');
  const copied = await page.waitForFunction(() => window.copied).then((h) => h.jsonValue());
  // Russian, as the address chooses it: its own script, from the folder.
  const russian = await browser.newPage();
  russian.on('pageerror', (error) => errors.push(error.message));
  await russian.goto(`${pathToFileURL(path.resolve(folder, 'index.html')).href}?lang=ru&year=2027`);
  await russian.waitForSelector('html[data-ready="true"]', { timeout: 20000 });
  const language = await russian.evaluate(() => document.documentElement.lang);
  if (copied !== tableLinesOf(expected) || language !== 'ru' || errors.length > 0) {
    console.error(`FAILED: the page in ${folder} copies another table for 2000, or speaks no Russian (${language}), ` +
      `in ${browserName}`, errors);
    process.exitCode = 1;
  } else {
    console.log(`the page in ${folder}: opened from file:// in ${browserName}, its table for 2000 right, its Russian loaded`);
  }
} finally {
  await browser.close();
}
