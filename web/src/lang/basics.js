// What every language's words are built on: CLDR's names of the months,
// weekdays and eras and its digit grouping (imported as 'cldr:xx', which
// the build takes from the pinned CLDR packages), the plural forms that
// Intl.PluralRules chooses, and the English texts the page's own markup
// keys a translation by.

// The month names of the English table's header, which the language's
// stand-alone names replace.
const kEnglishMonths = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September',
  'October', 'November', 'December'];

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
    // The table header's months: the English name each replaces.
    monthHeaders: Object.fromEntries(kEnglishMonths.map((month, i) => [month, cldr.monthsAlone[i]])),
  };
}
