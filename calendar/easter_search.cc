#include "calendar/easter_search.h"

#include <bit>
#include <cstddef>
#include <cstdint>

#include "calendar/calendar_arithmetic.h"
#include "calendar/next_years.h"

namespace calendar {
namespace {

// The Euclidean remainder, [0, m) for m > 0.
constexpr int32_t floorMod(int32_t a, int32_t m) noexcept {
  const int32_t r = a % m;  // (-m, m)
  return r < 0 ? r + m : r;
}

static_assert(kNonNegativeOffsets.offset[2000 % kEasterCycle] ==
              easterOffset(2000));
static_assert(kNonNegativeOffsets.offset[46139 % kEasterCycle] ==
              easterOffset(46139));
static_assert(kNegativeOffsets.offset[floorMod(-1, kEasterCycle)] ==
              easterOffset(-1));
static_assert(kNegativeOffsets.offset[floorMod(-46727, kEasterCycle)] ==
              easterOffset(-46727));

// The cell of the date at each offset into a March-based Gregorian year,
// [0, 365]; offsets past 305 lie in the next calendar year.
constexpr int32_t kLastOffsetOfTheYear = 305;  // 31 December

struct OffsetCells {
  uint16_t cell[kRealDates];
};

constexpr OffsetCells offsetCells() {
  OffsetCells cells{};
  for (int32_t offset = 0; offset < kRealDates; ++offset) {
    const CalendarDate date = dateOfYearOffset(0, offset);
    cells.cell[offset] = static_cast<uint16_t>(cellIndex(date.day, date.month));
  }
  return cells;
}

constexpr OffsetCells kOffsetCells = offsetCells();

static_assert(kOffsetCells.cell[0] == cellIndex(1, 3));
static_assert(kOffsetCells.cell[kLastOffsetOfTheYear] == cellIndex(31, 12));
static_assert(kOffsetCells.cell[kLastOffsetOfTheYear + 1] == cellIndex(1, 1));
static_assert(kOffsetCells.cell[365] == cellIndex(29, 2));
static_assert(dateOfYearOffset(0, kLastOffsetOfTheYear + 1).year == 1);

static_assert(lowestOffset(kNonNegativeOffsets) == 21 &&
              offsetSpan(kNonNegativeOffsets) == 35);
// A stretch's window of dates, span + 2 days, fits one 64-bit word.
static_assert(offsetSpan(kNegativeOffsets) + 2 <= 64 &&
              offsetSpan(kNonNegativeOffsets) + 2 <= 64);

// Where Julian year y stands in the four-year pattern of leap days that
// both calendars' truncated quarters y / 4 follow, [0, 3]: 3 for the year
// before the quarter grows. Below year 1 the quarter grows after years -4,
// -8, ... (y / 4 truncates toward zero), so the pattern is shifted by one.
constexpr int32_t leapPhase(int32_t y) noexcept {
  return y >= 1 ? y & 3 : (y - 1) & 3;
}

static_assert(leapPhase(2023) == 3 && leapPhase(2024) == 0);
static_assert(leapPhase(-4) == 3 && -3 / 4 - -4 / 4 == 1);
static_assert(gregorianYearStart(2024) - gregorianYearStart(2023) == 366);

// From 2000: its own key, then 2001's. Under alignment 1, 2003 (phase 3)
// shifts to the key below its offset's, and 2008, with the same offset
// (44) but phase 0, is the first with the key above.
constexpr const auto& kAlignment0From2000 =
    kNextYears<kNonNegativeOffsets, false, 0>.years[2000 % kEasterCycle];
constexpr const auto& kAlignment1From2000 =
    kNextYears<kNonNegativeOffsets, false, 1>.years[2000 % kEasterCycle];
constexpr int32_t kKeyOf2003 = easterOffset(2003) - 21 + 1;
static_assert(kAlignment0From2000[easterOffset(2000) - 21 + 1] == 0);
static_assert(kAlignment0From2000[easterOffset(2001) - 21 + 1] == 1);
static_assert(kAlignment0From2000[kKeyOf2003] == 3);
static_assert(kAlignment1From2000[kKeyOf2003 - 1] == 3);
static_assert(kAlignment1From2000[kKeyOf2003] == 8);

#if defined(FIRST_EASTER_TABLES_AT_START_UP)
// The tables the walk reads: zero bytes in the module until prepareWalk
// fills them, with the functions that evaluate kNextYears.
template <const OffsetCycle& kCycle, bool kNegativeYears, int32_t kAlignment>
NextByKey<keyCount(kCycle)> startUpNextYears;

template <const OffsetCycle& kCycle, bool kNegativeYears, int32_t kAlignment>
constexpr const uint8_t* walkNextYears() {
  return &startUpNextYears<kCycle, kNegativeYears, kAlignment>.years[0][0];
}

template <const OffsetCycle& kCycle, bool kNegativeYears>
void fillStartUpNextYears() noexcept {
  fillNextByKey(startUpNextYears<kCycle, kNegativeYears, 0>, kCycle,
                kNegativeYears, 0);
  fillNextByKey(startUpNextYears<kCycle, kNegativeYears, 1>, kCycle,
                kNegativeYears, 1);
  fillNextByKey(startUpNextYears<kCycle, kNegativeYears, 2>, kCycle,
                kNegativeYears, 2);
  fillNextByKey(startUpNextYears<kCycle, kNegativeYears, 3>, kCycle,
                kNegativeYears, 3);
}
#else
// The tables the walk reads: the compile-time ones.
template <const OffsetCycle& kCycle, bool kNegativeYears, int32_t kAlignment>
constexpr const uint8_t* walkNextYears() {
  return &kNextYears<kCycle, kNegativeYears, kAlignment>.years[0][0];
}
#endif

// One of the walk's two calendars of Easter offsets, for the years from 0
// on or for those below: the offsets' range and the tables of next years.
struct EasterCycle {
  bool negativeYears;
  int32_t lowest;
  int32_t span;            // [1, 63]
  int32_t keys;            // span + 1
  const uint8_t* next[4];  // by alignment: years[kEasterCycle][keys]
};

template <const OffsetCycle& kCycle, bool kNegativeYears>
constexpr EasterCycle easterCycle() {
  return {kNegativeYears,
          lowestOffset(kCycle),
          offsetSpan(kCycle),
          static_cast<int32_t>(keyCount(kCycle)),
          {walkNextYears<kCycle, kNegativeYears, 0>(),
           walkNextYears<kCycle, kNegativeYears, 1>(),
           walkNextYears<kCycle, kNegativeYears, 2>(),
           walkNextYears<kCycle, kNegativeYears, 3>()}};
}

constexpr EasterCycle kNonNegativeCycle =
    easterCycle<kNonNegativeOffsets, false>();
constexpr EasterCycle kNegativeCycle = easterCycle<kNegativeOffsets, true>();

// The cycle's table of next years under an alignment, from a position on.
const uint8_t* nextYears(const EasterCycle& cycle, int32_t alignment,
                         int32_t position) noexcept {
  return cycle.next[alignment] + static_cast<ptrdiff_t>(position) * cycle.keys;
}

// The Gregorian year that holds a day number, carried forward through the
// walk: the day numbers it is asked about only grow.
struct GregorianCursor {
  int32_t year;
  int32_t start;      // gregorianYearStart(year)
  int32_t nextStart;  // gregorianYearStart(year + 1)
};

GregorianCursor cursorAt(int32_t n) noexcept {
  // Within a year or two of the right one, then exact.
  auto g = static_cast<int32_t>(int64_t{n} * 400 / 146097);
  while (gregorianYearStart(g) > n) {
    --g;
  }
  while (gregorianYearStart(g + 1) <= n) {
    ++g;
  }
  return {g, gregorianYearStart(g), gregorianYearStart(g + 1)};
}

// Moves the cursor to the year that holds n, a year at a time: the walk
// asks about day numbers at most a year or two ahead of it (after each
// stretch it is set just before the next, see fillFirstEasterTable).
void advanceTo(GregorianCursor& cursor, int32_t n) noexcept {
  while (n >= cursor.nextStart) {
    cursor.year += 1;
    cursor.start = cursor.nextStart;
    cursor.nextStart = gregorianYearStart(cursor.year + 1);
  }
}

// The first Gregorian year after f whose start is one day earlier than
// steps of 1,461 days per four years from f predict: the year after a
// century's missing 29 February (100c above zero; -100c + 1 below it, where
// truncating division moves the century), or 1, where the truncating
// quarters skip a leap day.
int32_t nextIrregularYear(int32_t f) noexcept {
  if (f >= 1) {
    int32_t century = f / 100 + 1;
    century += century % 4 == 0 ? 1 : 0;
    return century * 100;
  }
  const int32_t century = -f / 100;  // the largest with -100c + 1 > f
  if (century == 0) {
    return 1;  // f in [-99, 0]: no century below zero lies ahead
  }
  // A century divisible by four keeps its 29 February: the next one up,
  // never 0 (century is at least 4 then).
  return -100 * (century % 4 == 0 ? century - 1 : century) + 1;
}

// Offsets [0, 365] of a March-based year as a bitset, one bit per date.
constexpr int32_t kBitsetWords = 7;  // the last stays zero: reads past 365

struct OffsetBits {
  uint64_t word[kBitsetWords];
};

// The 64 bits from offset `from` [0, 365] on.
uint64_t bitsFrom(const OffsetBits& bits, int32_t from) noexcept {
  const int32_t word = from >> 6;  // [0, 5]
  const int32_t shift = from & 63;
  return (bits.word[word] >> shift) |
         ((bits.word[word + 1] << 1) << (63 - shift));
}

// The walk's state: the table and the dates still empty.
struct Walk {
  FirstEasterTable& table;
  OffsetBits empty;
  int32_t filledCount;
};

// Records the first year found for the date at `offset` into a March-based
// year, an empty one, and the Julian year whose Easter it is.
void fill(Walk& walk, int32_t offset, int32_t year,
          int32_t julianYear) noexcept {
  const int32_t cell = kOffsetCells.cell[offset];
  walk.table.found[cell] = true;
  walk.table.year[cell] = year;
  walk.table.julianYear[cell] = julianYear;
  walk.empty.word[offset >> 6] &= ~(uint64_t{1} << (offset & 63));
  walk.filledCount += 1;
}

// Settles the Julian years [first, end) of one stretch. Over a stretch,
// julianYearStart and gregorianYearStart both grow by 1,461 days every four
// years (the stretch ends before a Gregorian year where that fails), so a
// year's Easter lies as many days into "its" Gregorian year (the one as far
// after cursor.year as the year is after `first`) as its offset and its
// leap phase say, the same for every year of the stretch: a year's key
// names that day. Each date still empty that the stretch's Easters can
// reach is asked for the key that lands there and the first year with it.
void settleStretch(Walk& walk, const GregorianCursor& cursor,
                   const EasterCycle& cycle, int32_t first, int32_t position,
                   int32_t end) noexcept {
  // cursor.year holds the day before the first year's earliest possible
  // Easter, so no Easter of the stretch lies before it.
  const int32_t firstBase =
      julianYearStart(first) + cycle.lowest - cursor.start;  // [1, 366]
  const int32_t julianPhase = leapPhaseAt(position, cycle.negativeYears);
  const int32_t gregorianPhase = leapPhase(cursor.year);
  const int32_t alignment = (gregorianPhase - julianPhase) & 3;
  // A year of key k has its Easter keyBase + k days into its Gregorian year;
  // into the year after that, it lies nextKeyBase + k days, under the next
  // alignment (the 29 February of its own Gregorian year moves it one on).
  const int32_t carry = gregorianPhase < julianPhase ? 1 : 0;
  const int32_t keyBase = firstBase - 1 + carry;
  const int32_t nextAlignment = (alignment + 1) & 3;
  // The first year's Gregorian year may be the short one before an
  // irregular year (then the stretch is that one year): its length is read
  // off the cursor, the others' follow their leap phase.
  const int32_t firstYearLength = cursor.nextStart - cursor.start;
  const int32_t nextKeyBase = keyBase - (alignment == 3 ? 1 : 0) -
                              firstYearLength + (gregorianPhase == 3 ? 1 : 0);
  const uint8_t* const thisYearNext = nextYears(cycle, alignment, position);
  const uint8_t* const nextYearNext = nextYears(cycle, nextAlignment, position);
  // The days into the first year's Gregorian year that any Easter of the
  // stretch can reach: [firstDay, lastDay], past the year's end into the
  // next.
  const int32_t firstDay = firstBase - 1;          // [0, 365]
  const int32_t lastDay = firstBase + cycle.span;  // [2, 429]
  const int32_t lastDayThisYear = lastDay < 365 ? lastDay : 365;
  const uint64_t thisYear =
      bitsFrom(walk.empty, firstDay) &
      (~uint64_t{0} >> (63 - (lastDayThisYear - firstDay)));
  const uint64_t nextYear =
      lastDay >= 365
          ? bitsFrom(walk.empty, 0) & (~uint64_t{0} >> (63 - (lastDay - 365)))
          : 0;
  for (uint64_t bits = thisYear; bits != 0; bits &= bits - 1) {
    const int32_t offset = firstDay + std::countr_zero(bits);
    const int32_t key = offset - keyBase;
    if (static_cast<uint32_t>(key) >= static_cast<uint32_t>(cycle.keys)) {
      continue;
    }
    int32_t years = thisYearNext[key];
    // 29 February exists only in the years whose phase gives them one; the
    // others' Easter with this key is 1 March of the next. The stretch holds
    // the years [0, end - first) from its first: the search ends at the first
    // year past it, which the check below leaves for a later stretch.
    while (offset == 365 && years < end - first &&
           (years == 0 ? firstYearLength != 366
                       : ((gregorianPhase + years) & 3) != 3)) {
      const int32_t later = floorMod(position + years + 1, kEasterCycle);
      years += 1 + nextYears(cycle, alignment, later)[key];
    }
    if (years < end - first) {
      fill(walk, offset,
           cursor.year + years + (offset > kLastOffsetOfTheYear ? 1 : 0),
           first + years);
    }
  }
  for (uint64_t bits = nextYear; bits != 0; bits &= bits - 1) {
    const int32_t offset = std::countr_zero(bits);
    const int32_t key = offset - nextKeyBase;
    if (static_cast<uint32_t>(key) >= static_cast<uint32_t>(cycle.keys)) {
      continue;
    }
    const int32_t years = nextYearNext[key];
    if (years < end - first) {
      fill(walk, offset,
           cursor.year + years + 1 + (offset > kLastOffsetOfTheYear ? 1 : 0),
           first + years);
    }
  }
}

// A stretch of the walk: its end, and the next irregular Gregorian year
// with its start.
struct Stretch {
  int32_t end;
  int32_t irregularYear;
  int32_t irregularStart;  // gregorianYearStart(irregularYear)
};

// The stretch that begins at Julian year `first`, cursor.year holding the
// day before its earliest Easter: the Easters of its years all lie before
// the next irregular Gregorian year, or all on or after the last one, and
// its years all have the sign of the first, since julianYearStart and
// easterOffset follow other patterns below zero. A year whose Easters may
// fall on either side of an irregular year is a stretch of its own.
Stretch stretchAt(const GregorianCursor& cursor, const EasterCycle& cycle,
                  int32_t first) noexcept {
  const int32_t irregular = nextIrregularYear(cursor.year);
  const int32_t irregularStart = gregorianYearStart(irregular);
  // The first year whose latest possible Easter (offset lowest + span - 1)
  // reaches the irregular year: from a guess no later than it, a step a year.
  const int32_t latestOffset = cycle.lowest + cycle.span - 1;
  const int32_t reach = irregularStart - latestOffset;
  int32_t end = first + 1;
  const int32_t start = julianYearStart(end);
  if (start < reach) {
    // No Julian year is longer than 366 days, so the guess never passes the
    // year sought, whatever the distance (a guess at 365 days a year could,
    // but only over more than 1,400 years: longer than any stretch).
    end += (reach - start) / 366;
    while (julianYearStart(end) < reach) {
      ++end;
    }
  }
  if (first < 0 && end > 0) {
    end = 0;
  }
  return {end, irregular, irregularStart};
}

void clearTable(FirstEasterTable& table) noexcept {
  for (int32_t cell = 0; cell < kTableCells; ++cell) {
    table.year[cell] = 0;
    table.julianYear[cell] = 0;
    table.found[cell] = false;
  }
}

}  // namespace

#if defined(FIRST_EASTER_TABLES_AT_START_UP)
void prepareWalk() noexcept {
  fillStartUpNextYears<kNonNegativeOffsets, false>();
  fillStartUpNextYears<kNegativeOffsets, true>();
}
#endif

// The walk goes by stretches of years over which both calendars keep their
// four-year pattern of leap days: julianYearStart always does (on each side
// of year 0), gregorianYearStart until the year after a century without
// 29 February. Within a stretch, where a year's Easter lies in "its"
// Gregorian year depends only on its Easter offset and its leap phase, both
// fixed by its place in the 532-year cycle, so the first year of the
// stretch to reach a date is one look-up in a table of next years by that
// place. A stretch asks this only for the dates still empty within reach of
// its Easters: its cost grows with the stretches (one every 100 or 200
// years) and the dates still empty, not with the years. The literal walk
// the tests keep beside them is the reference; they hold the two equal.
void fillFirstEasterTable(FirstEasterTable& table, int32_t startYear) noexcept {
  clearTable(table);
  if (!isSoundStartYear(startYear)) {
    return;
  }
  Walk walk{table, {}, 0};
  // Every date empty: offsets [0, 365].
  for (int32_t word = 0; word < kRealDates / 64; ++word) {
    walk.empty.word[word] = ~uint64_t{0};
  }
  walk.empty.word[kRealDates / 64] = (uint64_t{1} << (kRealDates % 64)) - 1;
  int32_t first = startYear + 1;
  int32_t position = floorMod(first, kEasterCycle);  // of `first` in the cycle
  GregorianCursor cursor =
      cursorAt(julianYearStart(first) +
               (first < 0 ? kNegativeCycle : kNonNegativeCycle).lowest - 1);
  while (walk.filledCount != kRealDates) {
    const EasterCycle& cycle = first < 0 ? kNegativeCycle : kNonNegativeCycle;
    // The Gregorian year of the day before the stretch's earliest Easter.
    advanceTo(cursor, julianYearStart(first) + cycle.lowest - 1);
    const Stretch stretch = stretchAt(cursor, cycle, first);
    settleStretch(walk, cursor, cycle, first, position, stretch.end);
    position += stretch.end - first;  // stretches are shorter than the cycle
    position -= position >= kEasterCycle ? kEasterCycle : 0;
    first = stretch.end;
    // The next stretch's earliest Easter lies less than a year before the
    // irregular year: move the cursor to the short year before it, whose
    // 29 February the century took away, unless it stands there already
    // (starts equal).
    if (stretch.irregularStart - 365 > cursor.start) {
      cursor = {stretch.irregularYear - 1, stretch.irregularStart - 365,
                stretch.irregularStart};
    }
  }
}

}  // namespace calendar
