#include "calendar/easter_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <utility>
#include <vector>

#include "calendar/calendar_arithmetic.h"
#include "tests/literal_walk.h"

namespace calendar {
namespace {

using testing_support::fillFirstEasterTableLiteral;

static_assert(cellIndex(1, 1) == 0);
static_assert(cellIndex(31, 12) == kTableCells - 1);
static_assert(isSoundStartYear(kFirstSoundStartYear) &&
              !isSoundStartYear(kFirstSoundStartYear - 1));
static_assert(isSoundStartYear(kLastSoundStartYear) &&
              !isSoundStartYear(kLastSoundStartYear + 1));

struct DateCell {
  int32_t day;
  int32_t month;
};

// The six cells that name no date.
constexpr DateCell kImpossibleDates[] = {{30, 2}, {31, 2}, {31, 4},
                                         {31, 6}, {31, 9}, {31, 11}};

bool isImpossible(int32_t day, int32_t month) {
  return std::ranges::any_of(kImpossibleDates, [day, month](DateCell d) {
    return d.day == day && d.month == month;
  });
}

struct FirstYearCase {
  DateCell date;
  int32_t firstYear;
};

// From start year 1999.
constexpr FirstYearCase kAfter1999[] = {
    {{30, 4}, 2000},
    {{15, 4}, 2001},
    {{5, 5}, 2002},
    {{1, 1}, 33809},
    {{29, 2}, 42460},
    {{1, 3}, 41542},
    {{22, 3}, 44544},
    {{31, 12}, 33561},
    {{3, 4}, 46140},
    // The first line of the printed table for start year 2000.
    {{1, 2}, 37818},
    {{1, 4}, 45703},
    {{1, 5}, 2005},
    {{1, 6}, 5175},
    {{1, 12}, 29647},
};

int32_t yearAt(const FirstEasterTable& table, DateCell date) {
  return table.year[cellIndex(date.day, date.month)];
}

// Every real date holds a year and the six impossible ones none.
void expectComplete(const FirstEasterTable& table) {
  for (int32_t day = 1; day <= kTableDays; ++day) {
    for (int32_t month = 1; month <= kTableMonths; ++month) {
      const int32_t cell = cellIndex(day, month);
      EXPECT_EQ(table.found[cell], !isImpossible(day, month))
          << day << "." << month;
      if (!table.found[cell]) {
        EXPECT_EQ(table.year[cell], 0);
      }
    }
  }
}

int32_t latestYear(const FirstEasterTable& table) {
  int32_t latest = INT32_MIN;
  for (int32_t cell = 0; cell < kTableCells; ++cell) {
    if (table.found[cell] && table.year[cell] > latest) {
      latest = table.year[cell];
    }
  }
  return latest;
}

class EasterSearchTest : public ::testing::Test {
 protected:
  FirstEasterTable table_{};
  FirstEasterTable reference_{};
};

TEST_F(EasterSearchTest, FirstYearsAfter1999) {
  fillFirstEasterTable(table_, 1999);
  expectComplete(table_);
  for (const FirstYearCase& c : kAfter1999) {
    EXPECT_EQ(yearAt(table_, c.date), c.firstYear)
        << c.date.day << "." << c.date.month;
  }
  // The walk ends at Julian year 46139, whose Easter is the last cell.
  EXPECT_EQ(latestYear(table_), 46140);
  // Each cell knows the Julian year whose Easter filled it: the year itself
  // near the present, the year before from 1 January 33809 on.
  for (const auto& [date, julianYear] :
       {std::pair{DateCell{30, 4}, 2000}, std::pair{DateCell{1, 1}, 33808},
        std::pair{DateCell{3, 4}, 46139}, std::pair{DateCell{29, 2}, 42459}}) {
    EXPECT_EQ(table_.julianYear[cellIndex(date.day, date.month)], julianYear)
        << date.day << "." << date.month;
  }
}

TEST_F(EasterSearchTest, StartYearItselfIsNotExamined) {
  fillFirstEasterTable(table_, 2000);
  expectComplete(table_);
  fillFirstEasterTable(reference_, 1999);
  for (int32_t cell = 0; cell < kTableCells; ++cell) {
    if (cell == cellIndex(30, 4)) {
      EXPECT_EQ(table_.year[cell], 2062);
    } else {
      EXPECT_EQ(table_.year[cell], reference_.year[cell]) << cell;
    }
  }
}

// A cell holds the Gregorian year of the first Easter, among those of the
// Julian years after the start year, to fall on its date: not the first
// Gregorian year after the start year. Far from the present the two part.
struct JulianEasterCase {
  int32_t startYear;
  DateCell date;
  // The Julian year whose Easter fills the cell, and the cell's year.
  int32_t julianYear;
  int32_t cellYear;
};

constexpr JulianEasterCase kCellsOfLaterOrEarlierYears[] = {
    // The Easter of Julian year 33808 is 1 January 33809, but it belongs to
    // the start year, so the walk never examines it.
    {33808, {1, 1}, 33960, 33961},
    // Below zero a Julian year's Easter lies in an earlier Gregorian year:
    // the cell holds the start year itself.
    {-10000, {10, 12}, -9999, -10000},
};

TEST_F(EasterSearchTest, CellHoldsTheYearOfTheFirstJulianYearsEaster) {
  // The start year's own Easter falls in the next Gregorian year, on the
  // date the cell below names, and yet that year is not the cell's.
  EXPECT_EQ(gregorianEasterOf(33808), (CalendarDate{33809, 1, 1}));
  for (const JulianEasterCase& c : kCellsOfLaterOrEarlierYears) {
    fillFirstEasterTable(table_, c.startYear);
    expectComplete(table_);
    EXPECT_EQ(yearAt(table_, c.date), c.cellYear) << c.startYear;
    EXPECT_EQ(table_.julianYear[cellIndex(c.date.day, c.date.month)],
              c.julianYear)
        << c.startYear;
    EXPECT_EQ(gregorianEasterOf(c.julianYear),
              (CalendarDate{c.cellYear, c.date.month, c.date.day}))
        << c.julianYear;
    // No Julian year between the start year and that one has an Easter on
    // the date.
    for (int32_t y = c.startYear + 1; y < c.julianYear; ++y) {
      const CalendarDate easter = gregorianEasterOf(y);
      EXPECT_FALSE(easter.day == c.date.day && easter.month == c.date.month)
          << y;
    }
  }
}

TEST_F(EasterSearchTest, FirstYearFoundIsNeverReplaced) {
  // 30 April recurs long before the walk ends; the first year stays.
  fillFirstEasterTable(table_, 1999);
  const CalendarDate easter2000 = gregorianEasterOf(2000);
  const CalendarDate easter2062 = gregorianEasterOf(2062);
  ASSERT_EQ(easter2062.day, easter2000.day);
  ASSERT_EQ(easter2062.month, easter2000.month);
  EXPECT_EQ(yearAt(table_, {30, 4}), 2000);
}

TEST_F(EasterSearchTest, YearZeroIsARealYearNotTheEmptyMark) {
  // From start year -1 the first Easter examined is that of year 0, stored
  // as Gregorian year 0 (or -1, 1): it must count as found, once.
  fillFirstEasterTable(table_, -1);
  expectComplete(table_);
  const CalendarDate easter0 = gregorianEasterOf(0);
  const int32_t cell = cellIndex(easter0.day, easter0.month);
  EXPECT_TRUE(table_.found[cell]);
  EXPECT_EQ(table_.year[cell], easter0.year);
  EXPECT_EQ(easter0.year, 0);
  fillFirstEasterTableLiteral(reference_, -1);
  for (int32_t c = 0; c < kTableCells; ++c) {
    EXPECT_EQ(table_.year[c], reference_.year[c]) << c;
  }
}

TEST_F(EasterSearchTest, StartYearsOutsideTheSoundRangeLeaveTheTableEmpty) {
  for (const int32_t startYear :
       {kFirstSoundStartYear - 1, kLastSoundStartYear + 1, INT32_MIN,
        INT32_MAX}) {
    table_.found[0] = true;
    fillFirstEasterTable(table_, startYear);
    fillFirstEasterTableLiteral(reference_, startYear);
    for (int32_t cell = 0; cell < kTableCells; ++cell) {
      EXPECT_FALSE(table_.found[cell]) << startYear;
      EXPECT_FALSE(reference_.found[cell]) << startYear;
    }
  }
}

// Start years over the whole sound range: both bounds and their neighbours,
// the years around 0, the walks that cross century and cycle boundaries,
// and an even spread in between.
std::vector<int32_t> startYearsOverTheSoundRange() {
  std::vector<int32_t> years = {kFirstSoundStartYear,
                                kFirstSoundStartYear + 1,
                                -532,
                                -100,
                                -99,
                                -2,
                                -1,
                                0,
                                1,
                                99,
                                100,
                                531,
                                532,
                                1999,
                                2000,
                                41540,
                                41541,
                                kLastSoundStartYear - 1,
                                kLastSoundStartYear};
  for (int32_t y = -40000; y < kLastSoundStartYear; y += 97'331) {
    years.push_back(y);
  }
  return years;
}

TEST_F(EasterSearchTest, FastWalkFillsTheSameTableAsTheLiteralWalk) {
  for (const int32_t startYear : startYearsOverTheSoundRange()) {
    SCOPED_TRACE(startYear);
    fillFirstEasterTable(table_, startYear);
    fillFirstEasterTableLiteral(reference_, startYear);
    expectComplete(table_);
    for (int32_t cell = 0; cell < kTableCells; ++cell) {
      ASSERT_EQ(table_.found[cell], reference_.found[cell]) << cell;
      ASSERT_EQ(table_.year[cell], reference_.year[cell]) << cell;
      ASSERT_EQ(table_.julianYear[cell], reference_.julianYear[cell]) << cell;
    }
  }
}

// The literal walk's dates, worked out once for a run of consecutive start
// years: the Gregorian date of every Easter from the first start year's
// successor on, by the calendar arithmetic itself.
class LiteralDates {
 public:
  LiteralDates(int32_t firstStartYear, int32_t lastStartYear)
      : first_(firstStartYear + 1) {
    // Every walk in the sound range ends within 45,000 years.
    const int32_t last = std::min(lastStartYear + 45'000, 5'879'368);
    cells_.reserve(static_cast<size_t>(last) - static_cast<size_t>(first_) + 1);
    years_.reserve(cells_.capacity());
    for (int32_t y = first_; y <= last; ++y) {
      const CalendarDate date = gregorianEasterOf(y);
      cells_.push_back(cellIndex(date.day, date.month));
      years_.push_back(date.year);
    }
  }

  // The literal walk from startYear, over the dates worked out above.
  void fill(FirstEasterTable& table, int32_t startYear) const {
    table = {};
    int32_t filledCount = 0;
    for (auto i = static_cast<size_t>(startYear + 1 - first_);
         filledCount != kRealDates; ++i) {
      const int32_t cell = cells_.at(i);
      if (!table.found[cell]) {
        table.found[cell] = true;
        table.year[cell] = years_[i];
        table.julianYear[cell] = first_ + static_cast<int32_t>(i);
        filledCount += 1;
      }
    }
  }

 private:
  int32_t first_;
  std::vector<int32_t> cells_;
  std::vector<int32_t> years_;
};

// Every start year within 12 of each of these: both ends of the sound range,
// century and 400-year boundaries, 532-year cycle boundaries, year 0 and the
// centuries below it, the first Julian years whose Easter lies one and two
// Gregorian years ahead and their first century boundaries, and the first
// Easter in January.
constexpr int32_t kBoundaryCentres[] = {kFirstSoundStartYear + 12,
                                        -40'001,
                                        -401,
                                        -400,
                                        -100,
                                        -99,
                                        0,
                                        100,
                                        1596,
                                        1900,
                                        2000,
                                        2100,
                                        2128,
                                        2400,
                                        33'808,
                                        41'541,
                                        41'599,
                                        90'390,
                                        90'498,
                                        1'000'000,
                                        kLastSoundStartYear - 12};

TEST_F(EasterSearchTest, FastWalkEqualsTheLiteralWalkAroundEveryBoundary) {
  std::vector<int32_t> centres(std::begin(kBoundaryCentres),
                               std::end(kBoundaryCentres));
  // And a sample of the whole range, the same on every run.
  std::mt19937 random(20261215);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
  std::uniform_int_distribution<int32_t> anyCentre(kFirstSoundStartYear + 12,
                                                   kLastSoundStartYear - 12);
  for (int32_t i = 0; i < 80; ++i) {
    centres.push_back(anyCentre(random));
  }
  for (const int32_t centre : centres) {
    const LiteralDates dates(centre - 12, centre + 12);
    for (int32_t startYear = centre - 12; startYear <= centre + 12;
         ++startYear) {
      SCOPED_TRACE(startYear);
      fillFirstEasterTable(table_, startYear);
      dates.fill(reference_, startYear);
      for (int32_t cell = 0; cell < kTableCells; ++cell) {
        ASSERT_EQ(table_.found[cell], reference_.found[cell]) << cell;
        ASSERT_EQ(table_.year[cell], reference_.year[cell]) << cell;
        ASSERT_EQ(table_.julianYear[cell], reference_.julianYear[cell]) << cell;
      }
    }
  }
}

}  // namespace
}  // namespace calendar
