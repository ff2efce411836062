// The language the page speaks: English as the page is built, or one of
// the languages of those who keep the Julian reckoning, each a script of
// its own (first-easter-lang-xx.js) loaded only when chosen. The address
// chooses (?lang=ru), else the first of the browser's languages the page
// has, else English. A choice from the menu opens the page anew in that
// language, so that the words of every view, drawn or not, are one
// language's.
//
// A language's script hands over its words with firstEasterLanguage(pack):
// pack.words holds, under the names of the word objects (easterWords,
// churchWords, ...), what replaces their members; pack.markup the page's
// own text by the keys index.html gives its elements (data-words="key")
// and their attributes (data-words-aria-label="key", data-words-title).

// Each language by its code, named in its own language, in the menu's order.
export const kLanguages = {
  en: 'English',
  ru: 'Русский',
  uk: 'Українська',
  sr: 'Српски',
  bg: 'Български',
  ro: 'Română',
  el: 'Ελληνικά',
  ka: 'ქართული',
  ar: 'العربية',
};

// The script of a language's words.
export function languageFile(code) {
  return `first-easter-lang-${code}.js`;
}

// The attributes whose text is a reader's, each keyed by
// data-words-<attribute>.
export const kReadAttributes = ['aria-label', 'title'];

let chosen = 'en';
let pack = null;      // the chosen language's words, once loaded
const adopted = [];   // the word objects of every script, by name

// The language the address names (in any case, a region after it read as
// its language: AR, ar-EG), else the first of the browser's the page has,
// else English: { code, odd }, odd the address's value where it names no
// language of the page's (lang=zz), else null.
export function chooseLanguage(parameter, browserLanguages) {
  const codeOf = (tag) => tag.toLowerCase().split('-')[0];
  const odd = parameter !== null && !Object.hasOwn(kLanguages, codeOf(parameter)) ? parameter : null;
  for (const tag of [odd === null ? parameter ?? '' : '', ...browserLanguages]) {
    if (Object.hasOwn(kLanguages, codeOf(tag))) {
      return { code: codeOf(tag), odd };
    }
  }
  return { code: 'en', odd };
}

export function language() {
  return chosen;
}

// The loaded language's words (null in English): its counted words too.
export function languagePack() {
  return pack;
}

// Replaces the members of word objects by the language's own, where it has
// them.
function translate(objects) {
  for (const [name, words] of Object.entries(objects)) {
    Object.assign(words, pack.words[name]);
  }
}

// A script's word objects, by name: they speak the chosen language from
// now on, or once it has loaded.
export function adoptWords(objects) {
  adopted.push(objects);
  if (pack !== null) {
    translate(objects);
  }
}

// A language's text for an element that holds elements of its own (a
// <code>, a swatch, a link): {1} stands for the first of them, kept as the
// page has it, {2:text} for the second with the language's text in it.
const kPlaceholder = /\{(\d+)(?::([^{}]*))?\}/g;

// A text cut into its parts: strings, and { child, text } for a placeholder
// (`child` counted from 1, `text` undefined where the element keeps its
// own).
export function textParts(text) {
  const parts = [];
  let last = 0;
  for (const match of text.matchAll(kPlaceholder)) {
    parts.push(text.slice(last, match.index), { child: Number(match[1]), text: match[2] });
    last = match.index + match[0].length;
  }
  parts.push(text.slice(last));
  return parts.filter((part) => part !== '');
}

// Writes a language's text into an element as text nodes, its own child
// elements (their attributes, such as a link's href, kept) put where the
// text's placeholders stand.
function fillElement(element, text) {
  const children = [...element.children];
  element.replaceChildren(...textParts(text).map((part) => {
    if (typeof part === 'string') {
      return part;
    }
    const child = children[part.child - 1];
    if (part.text !== undefined) {
      child.textContent = part.text;
    }
    return child;
  }));
}

// The page's own text in the language, by key: each element that names
// one (data-words="fineHelp") takes the language's text for it, and each
// attribute a reader reads likewise (data-words-aria-label="views").
// Nothing is read as markup.
function translateMarkup(markup) {
  for (const element of document.querySelectorAll('[data-words]')) {
    if (Object.hasOwn(markup, element.dataset.words)) {
      fillElement(element, markup[element.dataset.words]);
    }
  }
  for (const attribute of kReadAttributes) {
    for (const element of document.querySelectorAll(`[data-words-${attribute}]`)) {
      const key = element.getAttribute(`data-words-${attribute}`);
      if (Object.hasOwn(markup, key)) {
        element.setAttribute(attribute, markup[key]);
      }
    }
  }
}

// Takes a loaded language's words: every script's word objects, the
// page's text, its language and direction.
function take(code, words) {
  pack = words;
  for (const objects of adopted) {
    translate(objects);
  }
  translateMarkup(pack.markup);
  document.documentElement.lang = code;
  document.documentElement.dir = pack.dir ?? 'ltr';
}

// Loads the chosen language's script and takes its words: resolves once
// the page speaks it, or rejects (the page stays English).
export function loadLanguage(code) {
  chosen = code;
  const menu = document.getElementById('language');
  if (menu !== null) {
    menu.value = code;
  }
  if (code === 'en') {
    return Promise.resolve();
  }
  return new Promise((resolve, reject) => {
    globalThis.firstEasterLanguage = (words) => {
      take(code, words);
      resolve();
    };
    const script = document.createElement('script');
    script.src = languageFile(code);
    script.addEventListener('load', () => reject(new Error(`${languageFile(code)} gave no words`)));
    script.addEventListener('error', () => reject(new Error(`${languageFile(code)} did not load`)));
    document.head.append(script);
  }).catch((error) => {
    chosen = 'en';
    if (menu !== null) {
      menu.value = 'en';
    }
    throw error;
  });
}
