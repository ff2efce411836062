// The words of the church year, which come with its script (the first
// script keeps to the words of the first view): the days church calendars
// print beside Pascha's twelve feasts, the fixed feasts, the calendars,
// the Apostles' Fast on the calendar chosen and Kyriopascha. The names
// follow the English usage of the Orthodox churches' own calendars (the
// OCA's, and the Menaion in English).
import {
  dayText, feastWords, grouped, listText, plural, yearText,
} from './words.js';

export const churchFeastWords = {
  // The movable days, by their names in the church year's module: Pascha's
  // twelve feasts as the Pascha view names them, and the days beside them.
  movableNames: {
    ...feastWords.names,
    pascha: 'Pascha',
    prodigalSon: 'Sunday of the Prodigal Son',
    meatfareSaturday: 'Meatfare Saturday of the departed',
    orthodoxySunday: 'Sunday of Orthodoxy',
    holyThursday: 'Holy Thursday',
    holySaturday: 'Holy Saturday',
    radonitsa: 'Radonitsa',
    myrrhbearers: 'Sunday of the Myrrhbearers',
    leaveTakingOfPascha: 'Leave-taking of Pascha',
    trinitySaturday: 'Saturday of the departed before Pentecost',
  },
  // The fixed feasts, by their names in the church year's module.
  fixedNames: {
    circumcision: 'Circumcision of the Lord',
    theophany: 'Theophany',
    meeting: 'Meeting of the Lord',
    annunciation: 'Annunciation',
    nativityOfTheForerunner: 'Nativity of the Forerunner',
    peterAndPaul: 'Peter and Paul',
    transfiguration: 'Transfiguration',
    dormition: 'Dormition',
    beheading: 'Beheading of the Forerunner',
    nativityOfTheTheotokos: 'Nativity of the Theotokos',
    exaltation: 'Exaltation of the Cross',
    protection: 'Protection of the Theotokos',
    entry: 'Entry of the Theotokos',
    nativity: 'Nativity of Christ',
  },
  greatFeast: 'Great Feast',
  // The church calendars in a sentence.
  calendars: { old: 'the Old Calendar', new: 'the New Calendar' },
  fixedCaption: (g, calendar) => `The fixed feasts of ${yearText(g)} on ${churchFeastWords.calendars[calendar]}`,
  fixedHeaders: ['Feast', 'Date', 'Julian calendar'],
  // A fixed feast's Julian date, its year written where it is not that of
  // its Gregorian date.
  fixedJulian: (feast) => `${dayText(feast.julianDay, feast.julianMonth)}` +
    `${feast.julianYear === feast.year ? '' : ` ${yearText(feast.julianYear)}`}`,
  // The Apostles' Fast of a Pascha on the calendar chosen: it ends on 28
  // June of that calendar, and on the New it may have no days.
  apostlesFast: (period, paschaYear, calendar) => {
    const on = churchFeastWords.calendars[calendar];
    const first = { weekday: period.firstWeekday, day: period.firstDay, month: period.firstMonth, year: period.firstYear };
    if (period.days === 0) {
      return `No Apostles’ Fast this year on ${on}: it would begin on ${feastWords.date(first, paschaYear)}, ` +
        'after its last day, 28 June.';
    }
    const last = { weekday: period.lastWeekday, day: period.lastDay, month: period.lastMonth, year: period.lastYear };
    return `The Apostles’ Fast: ${feastWords.date(first, paschaYear)} to ${feastWords.date(last, paschaYear)} ` +
      `(28 June on ${on}), ${period.days} ${plural(period.days, 'day', 'days')}.`;
  },
  // Kyriopascha: the Annunciation on Pascha, this year and next.
  kyriopascha: (now, years, reach, calendar) => {
    const on = churchFeastWords.calendars[calendar];
    const thisYear = now ? 'Kyriopascha: the Annunciation falls on Pascha this year. ' : '';
    if (years.length === 0) {
      return `${thisYear}On ${on} it falls on no Pascha in the ${grouped(reach)} years after.`;
    }
    return `${thisYear}On ${on} the Annunciation next falls on Pascha in ${listText(years.map(yearText))}.`;
  },
};
