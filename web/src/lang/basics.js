// What every language's words are built on: CLDR's names of the months,
// weekdays and eras and its digit grouping (imported as 'cldr:xx', which
// the build takes from the pinned CLDR packages), the plural forms that
// Intl.PluralRules chooses, and the keys of the table header's months.

// The keys of the table header's months, which the language's stand-alone
// names fill.
const kMonthKeys = ['january', 'february', 'march', 'april', 'may', 'june', 'july', 'august', 'september',
  'october', 'november', 'december'];

// A language's basics: `code` its tag, `cldr` its CLDR data ('cldr:xx').
export function basics(code, cldr) {
  const rules = new Intl.PluralRules(code);
  return {
    ...cldr,
    // A count's word in the form its number takes: `forms` by CLDR's plural
    // categories (zero, one, two, few, many, other); other where a
    // category has no form of its own.
    plural: (n, forms) => forms[rules.select(Math.abs(n))] ?? forms.other,
    // A whole number with its thousands grouped as the language writes
    // them ("12 345"), its minus sign CLDR's.
    grouped: (n) => {
      const digits = String(Math.abs(n));
      const text = digits.length < 4 + cldr.minimumGroupingDigits - 1 ? digits
        : digits.replace(/\B(?=(\d{3})+(?!\d))/g, cldr.group);
      return n < 0 ? `${cldr.minus}${text}` : text;
    },
    // The year's step buttons, their figures as the page writes them.
    steps: { stepMinus100: '−100', stepMinus1: '−1', stepPlus1: '+1', stepPlus100: '+100' },
    // The table header's months by their keys in the page (data-words="january").
    monthHeaders: Object.fromEntries(kMonthKeys.map((month, i) => [month, cldr.monthsAlone[i]])),
  };
}
