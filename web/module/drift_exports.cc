// The drift's part of the module: the bands of dates the Paschas of a
// span of years hold, column by column, and how often Pascha falls on each
// date.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "calendar/pascha_drift.h"
#include "calendar/paschalion.h"
#include "web/module/module_layout.h"

namespace {

// The drift charts: the band of dates the Paschas of each column's years
// hold, and how often Pascha falls on each Julian and Gregorian date.
calendar::DateBand bands[calendar::kMostBandColumns];

// A column of the drift chart: the band of dates its years reach, and its
// first and last Julian years.
struct BandColumn {
  int32_t first;  // date indices, 1 January 0 to 31 December 365
  int32_t last;   // (first > last runs through the year's end)
  int32_t fromYear;
  int32_t toYear;
};
BandColumn bandColumns[calendar::kMostBandColumns];
// The year chart's tallies, kept from one drawing to the next so that a step
// of its year tallies only the years that enter and leave each column.
calendar::KeptPaschaBands keptBands;
int32_t julianCounts[calendar::kJulianPaschaDates];
int32_t gregorianCounts[calendar::kRealDates];
// The band of the Gregorian dates counted, and the years counted.
BandColumn countedDates;

constexpr module_layout::Named kBandColumn[] = {
    {"size", sizeof(BandColumn)},
    FIRST_EASTER_FIELD(BandColumn, first),
    FIRST_EASTER_FIELD(BandColumn, last),
    FIRST_EASTER_FIELD(BandColumn, fromYear),
    FIRST_EASTER_FIELD(BandColumn, toYear)};
// The drift charts' sizes and limits.
constexpr module_layout::Named kDrift[] = {
    {"mostColumns", calendar::kMostBandColumns},
    {"julianDates", calendar::kJulianPaschaDates},
    {"dates", calendar::kRealDates},
    {"periodYears", calendar::kPaschaPeriodYears},
    {"yearsReachingEveryDate", calendar::kYearsReachingEveryDate},
    {"mostCountedYears", calendar::kMostCountedYears},
    // Pascha's dates in the Julian calendar, and Western Easter's in the
    // Gregorian one: 22 March to 25 April.
    {"easterFirstDate", calendar::dateIndex(3, 22)},
    {"easterLastDate", calendar::dateIndex(4, 25)}};
// Where each month's first day stands among the 366 dates.
constexpr module_layout::Named kMonthStart[] = {
    {"january", calendar::dateIndex(1, 1)},
    {"february", calendar::dateIndex(2, 1)},
    {"march", calendar::dateIndex(3, 1)},
    {"april", calendar::dateIndex(4, 1)},
    {"may", calendar::dateIndex(5, 1)},
    {"june", calendar::dateIndex(6, 1)},
    {"july", calendar::dateIndex(7, 1)},
    {"august", calendar::dateIndex(8, 1)},
    {"september", calendar::dateIndex(9, 1)},
    {"october", calendar::dateIndex(10, 1)},
    {"november", calendar::dateIndex(11, 1)},
    {"december", calendar::dateIndex(12, 1)}};
static_assert(module_layout::namesEveryField<BandColumn>(kBandColumn));

constexpr module_layout::LayoutLine kLayout[] = {
    module_layout::layoutLine("BandColumn", kBandColumn),
    module_layout::layoutLine("MonthStart", kMonthStart),
    module_layout::layoutLine("Drift", kDrift)};

// Lists the `written` bands of the Julian years firstYear to lastYear as
// the page reads them, each with its years; returns `written`.
int32_t listBandColumns(int32_t firstYear, int32_t lastYear, int32_t written) {
  const int64_t years = int64_t{lastYear} - firstYear + 1;
  for (int32_t i = 0; i < written; ++i) {
    const calendar::YearRun run =
        calendar::columnYears(firstYear, years, written, i);
    bandColumns[i] = {bands[i].first, bands[i].last, run.first, run.last};
  }
  return written;
}

}  // namespace

module_layout::LayoutPart module_layout::driftLayout() {
  return {kLayout, static_cast<int32_t>(std::size(kLayout))};
}

extern "C" {

// Writes the bands of the Julian years firstYear to lastYear cut into
// `columns` columns (see paschaBandList) and returns how many it wrote:
// columns, or one a year when the years are fewer; 0 for columns outside
// [1, kMostBandColumns] or years outside the Paschalion's.
__attribute__((export_name("fillPaschaBands"))) int32_t fillPaschaBands(
    int32_t firstYear, int32_t lastYear, int32_t columns) {
  const int32_t written =
      calendar::fillPaschaBands(firstYear, lastYear, columns, bands);
  return listBandColumns(firstYear, lastYear, written);
}

// The same bands for the year chart's columns, from its kept tallies (see
// calendar::fillKeptPaschaBands): the page asks for them at every step of
// the year, and other bands leave these tallies alone.
__attribute__((export_name("fillChartBands"))) int32_t fillChartBands(
    int32_t firstYear, int32_t lastYear, int32_t columns) {
  const int32_t written = calendar::fillKeptPaschaBands(
      firstYear, lastYear, columns, keptBands, bands);
  return listBandColumns(firstYear, lastYear, written);
}

__attribute__((export_name("paschaBandList"))) const BandColumn*
paschaBandList() {
  return bandColumns;
}

// Counts the Paschas of `years` Julian years from firstYear on each Julian
// and each Gregorian date (see julianCountList, gregorianCountList and
// countedDateBand) and
// returns `years`; 0 for more than kMostCountedYears years, fewer than one,
// or years outside the Paschalion's.
__attribute__((export_name("countPaschaDates"))) int32_t countPaschaDates(
    int32_t firstYear, int32_t years) {
  const int32_t counted = calendar::countPaschaDates(
      firstYear, years, julianCounts, gregorianCounts);
  if (counted != 0) {
    const calendar::DateBand band = calendar::countedBand(gregorianCounts);
    countedDates = {band.first, band.last, firstYear, firstYear + (years - 1)};
  }
  return counted;
}

// The shortest band that holds every Gregorian date the last counts reach,
// with the years counted.
__attribute__((export_name("countedDateBand"))) const BandColumn*
countedDateBand() {
  return &countedDates;
}

__attribute__((export_name("julianCountList"))) const int32_t*
julianCountList() {
  return julianCounts;
}

__attribute__((export_name("gregorianCountList"))) const int32_t*
gregorianCountList() {
  return gregorianCounts;
}

}  // extern "C"
