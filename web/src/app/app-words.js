// The words of the page as an installed app: the manifest's (English, as
// the build writes it) and the line that says a new version of the page is
// ready, which comes with the app's script (first-easter-app.js) and is
// translated in each language's file.
import { adoptWords } from '../shared/language.js';

// The app's names and its shortcuts to three views, in the manifest.
export const manifestWords = {
  name: 'Paschalion (first-easter)',
  shortName: 'Paschalion',
  description: 'Pascha by the Julian computus for every year, its feasts in both calendars, the day\'s ' +
    'readings, and the table of the first Easter on each date.',
  shortcuts: { day: 'Day', pascha: 'Pascha', church: 'Church year' },
};

// The line shown once a new version of the page has been fetched and waits.
export const appWords = {
  newVersion: 'A new version of the page is ready —',
  reload: 'Reload',
};

adoptWords({ appWords });
