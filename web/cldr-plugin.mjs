// Each language's CLDR data for its words: the build, and the tests that
// read a language's words in node, give the esbuild plugin below to
// esbuild, which then takes `import cldr from 'cldr:xx'`.
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);

// A language's CLDR data, as its words module (web/src/lang/xx.js) takes
// it: its month and weekday names, era and digit grouping, from the pinned
// cldr-dates-full and cldr-numbers-full packages.
function cldrOf(code) {
  const calendar = require(`cldr-dates-full/main/${code}/ca-gregorian.json`).main[code].dates.calendars.gregorian;
  const numbers = require(`cldr-numbers-full/main/${code}/numbers.json`).main[code].numbers;
  const symbols = numbers[`symbols-numberSystem-${numbers.defaultNumberingSystem}`];
  const months = (form, width) => Object.values(calendar.months[form][width]);
  const kDays = ['sun', 'mon', 'tue', 'wed', 'thu', 'fri', 'sat'];
  const days = (form, width) => kDays.map((day) => calendar.days[form][width][day]);
  return {
    // January first; a month in a date ("2 мая"), and standing alone ("май").
    months: months('format', 'wide'),
    monthsAlone: months('stand-alone', 'wide'),
    monthsShort: months('format', 'abbreviated'),
    monthsShortAlone: months('stand-alone', 'abbreviated'),
    // Sunday first.
    weekdays: days('format', 'wide'),
    weekdaysAlone: days('stand-alone', 'wide'),
    weekdaysShortAlone: days('stand-alone', 'abbreviated'),
    weekdaysShortestAlone: days('stand-alone', 'short'),
    // Before Christ, and after.
    eras: [calendar.eras.eraAbbr['0'], calendar.eras.eraAbbr['1']],
    group: symbols.group,
    decimal: symbols.decimal,
    minus: symbols.minusSign,
    // The fewest digits before a group separator is written: 2 where
    // "2000" stays whole but "20 000" is grouped.
    minimumGroupingDigits: Number(numbers.minimumGroupingDigits),
  };
}
// The esbuild plugin that gives 'cldr:xx' as a module.
export const cldrPlugin = {
  name: 'cldr',
  setup(build) {
    build.onResolve({ filter: /^cldr:[a-z]+$/ }, (args) => ({ path: args.path.slice(5), namespace: 'cldr' }));
    build.onLoad({ filter: /.*/, namespace: 'cldr' }, (args) => ({
      contents: `export default ${JSON.stringify(cldrOf(args.path))};`, loader: 'js',
    }));
  },
};
