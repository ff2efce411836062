// What the page's tests and benchmark share: Debian's chromium started
// headless by playwright-core, the built site's file:// address, and the
// console program built from the same commit.
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { chromium } from 'playwright-core';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

export const site = path.resolve(process.env.FIRST_EASTER_SITE ?? path.join(top, 'build/web/site'));
export const program = path.resolve(
  process.env.FIRST_EASTER_PROGRAM ?? path.join(top, 'build/release/first-easter'));

// The page's address for a query ('?year=2000'), over file://.
export function pageUrl(query = '') {
  return pathToFileURL(path.join(site, 'index.html')).href + query;
}

// Chromium as this machine can run it: as root, with no network of its own.
export function launch() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// Opens the page and waits until it has drawn what its address asks for.
export async function openPage(browser, query, options = {}) {
  const page = await browser.newPage({ viewport: { width: 1200, height: 1000 }, ...options });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.pageErrors = errors;
  await page.goto(pageUrl(query));
  await page.waitForSelector('html[data-ready="true"]');
  return page;
}

// Everything the console program writes for a start year, as a string.
export function programOutput(startYear) {
  return execFileSync(program, [], { input: `${startYear}\n\n` }).toString('latin1');
}

// The table's lines in a whole run's output: less the year prompt and the
// closing prompt.
export function tableLinesOf(output) {
  const prompt = 'First time Easter dates after which year? ';
  const closing = 'Press "Enter" to exit!';
  if (!output.startsWith(prompt) || !output.endsWith(closing)) {
    throw new Error(`not a run that printed a table: ${output.slice(0, 200)}`);
  }
  return output.slice(prompt.length, output.length - closing.length);
}

// The table's lines as the console program writes them for a start year.
export function programTableText(startYear) {
  return tableLinesOf(programOutput(startYear));
}
