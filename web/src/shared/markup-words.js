// The words of the page that the build writes into its markup (index.html's
// {{name}}): the English page's; another language's replace the built
// text (lang/).
import {
  countWords, grouped, kCalendarFileYears, kFineReach, kFirstCalendarYear, kLastCalendarYear, kListed,
  kMostCalendarBytes, kMostRangeYears, kNextRangeYears,
} from './words.js';

// The words of the page that the build writes into its markup.
export const markup = {
  fineLabel: `Within ${kFineReach} years`,
  fineHelp: `the second the ${kFineReach} years either side of the year`,
  nextYearsTitle: `The next ${countWords(kListed)} years`,
  rangeHelp: `Gregorian years, at most ${grouped(kMostRangeYears)}: the files list each Pascha that falls in them.`,
  nextRange: `The next ${countWords(kNextRangeYears)} years`,
  calendarHelp: `Calendar apps take dates from ${kFirstCalendarYear} to ${kLastCalendarYear} only, in files of ` +
    `at most ${kMostCalendarBytes / 1e6} MB: an iCalendar file holds up to ${kCalendarFileYears} years, and a ` +
    'longer range comes as several.',
  more: `${countWords(kListed)[0].toUpperCase()}${countWords(kListed).slice(1)} more`,
};
