// The modules the views' own scripts share with the first script: one copy
// of each, with its state (the history's rules, the registered views), which
// the build hands those scripts by this global's name instead of a copy of
// their own.
import * as address from './address.js';
import * as church from './church.js';
import * as language from './language.js';
import * as views from './views.js';
import * as words from './words.js';
import * as year from './year.js';

export const kShared = {
  address, church, language, views, words, year,
};
export const kSharedGlobal = 'firstEasterShared';
globalThis[kSharedGlobal] = kShared;
