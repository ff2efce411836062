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
// own text, each element's by its English text (its words with their
// spaces joined), its attributes' likewise.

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

// The attributes whose text is a reader's.
const kReadAttributes = ['aria-label', 'title'];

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

// An element's text as the page's words are keyed: its words and the
// spaces between them.
function keyOf(text) {
  return text.replace(/\s+/g, ' ').trim();
}

// The page's own text in the language: each element that holds text of
// its own (not one the reader should see as it is, translate="no") takes
// its translation whole, inline markup included; attributes likewise. An
// element whose English words mean another thing elsewhere names its key
// (data-words="dayView": the view's "Day", not the table's).
function translateMarkup(markup, root) {
  for (const element of root.children) {
    if (element.translate === false || element.localName === 'script' || element.localName === 'noscript') {
      continue;
    }
    for (const attribute of kReadAttributes) {
      const text = element.getAttribute(attribute);
      if (text !== null && Object.hasOwn(markup, keyOf(text))) {
        element.setAttribute(attribute, markup[keyOf(text)]);
      }
    }
    const own = [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && keyOf(node.data) !== '');
    const key = element.dataset.words ?? keyOf(element.textContent);
    if (own && Object.hasOwn(markup, key)) {
      const text = markup[key];
      if (text.includes('<')) {
        element.innerHTML = text;
      } else {
        element.textContent = text;
      }
    } else {
      translateMarkup(markup, element);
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
  translateMarkup(pack.markup, document.head);
  translateMarkup(pack.markup, document.body);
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
