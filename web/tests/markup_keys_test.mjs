// The page's own text by key, in node (no browser): every element and
// attribute of index.html that the languages translate names its key
// (data-words="key", data-words-aria-label="key") and holds English text;
// every text of the English page is reachable by a key; each language's
// words give exactly the keys the page names, as text only, with each of
// the English element's own elements (a <code>, a swatch) placed once.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, test } from 'node:test';

import { kLanguages, kReadAttributes, textParts } from '../src/shared/language.js';
import { markup as builtWords } from '../src/shared/markup-words.js';
import { languagePack } from './language_pack.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));

// The elements that hold no text of their own.
const kVoid = new Set(['meta', 'link', 'input', 'br', 'img', 'hr']);

// index.html as a tree of { tag, attributes, children } with text as
// strings, its {{name}} words written in as the build writes them (the
// language menu and the version stand as they are: neither is translated).
function parsePage(html) {
  const page = html.replace(/\{\{(\w+)\}\}/g, (whole, name) => builtWords[name] ?? whole);
  const top = { tag: '', attributes: {}, children: [] };
  const open = [top];
  const token = /<!--[\s\S]*?-->|<!doctype[^>]*>|<(\/?)([a-zA-Z][\w-]*)((?:\s+[\w-]+(?:="[^"]*")?)*)\s*>|([^<]+)/gi;
  for (const [, closing, tag, attributeText, text] of page.matchAll(token)) {
    if (text !== undefined) {
      open.at(-1).children.push(text);
    } else if (tag === undefined) {
      continue;
    } else if (closing === '/') {
      const element = open.pop();
      assert.equal(element.tag, tag.toLowerCase(), `index.html: </${tag}> closes <${element.tag}>`);
    } else {
      const attributes = Object.fromEntries([...attributeText.matchAll(/([\w-]+)(?:="([^"]*)")?/g)]
        .map(([, name, value]) => [name, value ?? '']));
      const element = { tag: tag.toLowerCase(), attributes, children: [] };
      open.at(-1).children.push(element);
      if (!kVoid.has(element.tag)) {
        open.push(element);
      }
    }
  }
  assert.equal(open.length, 1, `index.html leaves <${open.at(-1).tag}> open`);
  return top;
}

// Words and the spaces between them.
const wordsOf = (text) => text.replace(/\s+/g, ' ').trim();

// An element's text, its elements' included.
const textOf = (node) => (typeof node === 'string' ? node : node.children.map(textOf).join(''));

// Every element of the tree, in the page's order.
function* elementsOf(node) {
  for (const child of node.children) {
    if (typeof child !== 'string') {
      yield child;
      yield* elementsOf(child);
    }
  }
}

const page = parsePage(fs.readFileSync(path.join(here, '../index.html'), 'utf8'));

// The page's keys, each with its English text and its English element's
// own elements' texts: { key: { english, children: [text, ...] } }.
function pageKeys() {
  const keys = {};
  const add = (key, english, children, where) => {
    assert.match(key, /^[a-z][A-Za-z0-9]*$/, `${where}: a key of letters and digits`);
    assert.notEqual(english, '', `${where}: the key ${key} has English text`);
    if (Object.hasOwn(keys, key)) {
      assert.deepEqual({ english, children }, keys[key], `${where}: the key ${key} names one text`);
    }
    keys[key] = { english, children };
  };
  for (const element of elementsOf(page)) {
    const key = element.attributes['data-words'];
    if (key !== undefined) {
      const inner = [...elementsOf(element)];
      assert.ok(inner.every((child) => child.attributes['data-words'] === undefined),
        `<${element.tag} data-words="${key}"> holds no keyed element`);
      const children = element.children.filter((child) => typeof child !== 'string');
      assert.ok(children.every((child) => child.children.every((node) => typeof node === 'string')),
        `<${element.tag} data-words="${key}">: its own elements hold text only`);
      add(key, wordsOf(textOf(element)), children.map((child) => wordsOf(textOf(child))), `<${element.tag}>`);
    }
    for (const [name, value] of Object.entries(element.attributes)) {
      const attribute = /^data-words-(.+)$/.exec(name)?.[1];
      if (attribute !== undefined) {
        assert.ok(kReadAttributes.includes(attribute), `${name}: a reader's attribute`);
        add(value, wordsOf(element.attributes[attribute] ?? ''), [], `<${element.tag} ${name}>`);
      }
    }
  }
  return keys;
}

// The texts of the English page no key reaches: text outside every keyed
// element, and reader's attributes without a key. The page's own name
// (translate="no"), and what shows only without scripts, stay as they are.
function unkeyedTexts(node, keyed = false) {
  const found = [];
  for (const child of node.children) {
    if (typeof child === 'string') {
      // A no-break space alone holds a line's place.
      if (!keyed && wordsOf(child.replaceAll('&nbsp;', ' ')) !== '') {
        found.push(wordsOf(child));
      }
      continue;
    }
    if (child.attributes.translate === 'no' || ['script', 'noscript', 'style'].includes(child.tag)) {
      continue;
    }
    for (const attribute of kReadAttributes) {
      if (child.attributes[attribute] !== undefined && child.attributes[`data-words-${attribute}`] === undefined) {
        found.push(`${attribute}="${child.attributes[attribute]}"`);
      }
    }
    found.push(...unkeyedTexts(child, keyed || child.attributes['data-words'] !== undefined));
  }
  return found;
}

describe('the page\'s keys', () => {
  const keys = pageKeys();

  test('every element and attribute the languages translate has a key and English text', () => {
    assert.ok(Object.keys(keys).length > 50, 'the page names its keys');
    assert.deepEqual(unkeyedTexts(page), [], 'English text no key reaches');
    // Some keys checked by name, with their English text and elements.
    assert.deepEqual(keys.dayView, { english: 'Day', children: [] });
    assert.deepEqual(keys.tableDay, { english: 'Day', children: [] });
    assert.deepEqual(keys.views, { english: 'Views', children: [] });
    assert.deepEqual(keys.heading, { english: 'Paschalion first-easter', children: ['first-easter'] });
    assert.deepEqual(keys.yearHelp.children, ['-500', '+2000', '$7D0', '%11111010000']);
    assert.deepEqual(keys.chartKey.children, ['', '', '']);
    assert.equal(keys.fineLabel.english, builtWords.fineLabel);
    assert.ok(keys.slideHelp.english.includes(builtWords.fineHelp), 'a built word inside a keyed text');
  });

  for (const code of Object.keys(kLanguages).filter((code) => code !== 'en')) {
    test(`${code}: a text for every key the page names, and no other`, async () => {
      const { markup, words } = await languagePack(code);
      const missing = Object.keys(keys).filter((key) => !Object.hasOwn(markup, key));
      const unused = Object.keys(markup).filter((key) => !Object.hasOwn(keys, key));
      assert.deepEqual(missing, [], `${code}: keys of the page with no text`);
      assert.deepEqual(unused, [], `${code}: keys the page does not name`);
      for (const [key, { children }] of Object.entries(keys)) {
        const text = markup[key];
        assert.equal(typeof text, 'string', `${code}.${key}: a text`);
        assert.doesNotMatch(text, /<[a-z/!]/i, `${code}.${key}: text only, no markup`);
        const parts = textParts(text);
        const places = parts.filter((part) => typeof part !== 'string').map((part) => part.child).sort((a, b) => a - b);
        assert.deepEqual(places, children.map((unused, i) => i + 1),
          `${code}.${key}: each of the English element's ${children.length} elements placed once`);
        const words = parts.map((part) => (typeof part === 'string' ? part : part.text ?? children[part.child - 1])).join('');
        assert.notEqual(wordsOf(words), '', `${code}.${key}: words`);
        assert.doesNotMatch(words, /[{}]/, `${code}.${key}: no placeholder left unread`);
      }
      // The choice of church's first option, before the churches are
      // listed, as the language names the Old Calendar among them.
      assert.equal(markup.oldCalendar, words.churchNameWords.churches.old, `${code}: the Old Calendar`);
    });
  }
});

describe('textParts', () => {
  test('cuts a text at its placeholders', () => {
    const cases = [
      ['plain text', ['plain text']],
      ['{1}', [{ child: 1, text: undefined }]],
      ['Пасхалия {1}', ['Пасхалия ', { child: 1, text: undefined }]],
      ['{2} a {1:b} c', [{ child: 2, text: undefined }, ' a ', { child: 1, text: 'b' }, ' c']],
      ['({1:-500} — 501)', ['(', { child: 1, text: '-500' }, ' — 501)']],
      ['{1:}x', [{ child: 1, text: '' }, 'x']],
    ];
    for (const [text, parts] of cases) {
      assert.deepEqual(textParts(text), parts, text);
    }
  });
});
