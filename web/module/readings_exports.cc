// The readings' part of the church year's module: the Epistle and Gospel of
// every day of a civil year as a church reads them, each reference with the
// number of its Slavonic pericope.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "calendar/calendar_arithmetic.h"
#include "calendar/church_year.h"
#include "calendar/churches.h"
#include "calendar/readings.h"
#include "calendar/zachala.h"
#include "web/module/module_layout.h"

namespace {

// A day's readings: the Liturgy it has, its weeks and the Gospel series of
// its Sunday, and where its readings stand in the list of readings.
struct DayReadingsRecord {
  int32_t liturgy;  // a Liturgy
  int32_t week;     // [0, 50]: the week after Pentecost, 0 outside
  int32_t epistleWeek;
  int32_t gospelWeek;
  int32_t series;  // a GospelSeries
  int32_t seriesSunday;
  int32_t first;  // the day's first reading in the list
  int32_t count;  // [0, 4]
};

// One Epistle and Gospel: where it comes from and its references (UTF-8
// ending in a zero byte; 0 for none), each with the number of its Slavonic
// pericope (0 where it has none).
struct ReadingRecord {
  int32_t source;  // a ReadingSource
  int32_t epistle;
  int32_t epistleZachalo;
  int32_t gospel;
  int32_t gospelZachalo;
};

constexpr int32_t kMostDays = 366;
constexpr int32_t kMostReadings = 4;

DayReadingsRecord dayReadings[kMostDays];
ReadingRecord readings[kMostDays * kMostReadings];

using module_layout::number;

constexpr module_layout::Named kDayReadingsRecord[] = {
    {"size", sizeof(DayReadingsRecord)},
    FIRST_EASTER_FIELD(DayReadingsRecord, liturgy),
    FIRST_EASTER_FIELD(DayReadingsRecord, week),
    FIRST_EASTER_FIELD(DayReadingsRecord, epistleWeek),
    FIRST_EASTER_FIELD(DayReadingsRecord, gospelWeek),
    FIRST_EASTER_FIELD(DayReadingsRecord, series),
    FIRST_EASTER_FIELD(DayReadingsRecord, seriesSunday),
    FIRST_EASTER_FIELD(DayReadingsRecord, first),
    FIRST_EASTER_FIELD(DayReadingsRecord, count)};
constexpr module_layout::Named kReadingRecord[] = {
    {"size", sizeof(ReadingRecord)},
    FIRST_EASTER_FIELD(ReadingRecord, source),
    FIRST_EASTER_FIELD(ReadingRecord, epistle),
    FIRST_EASTER_FIELD(ReadingRecord, epistleZachalo),
    FIRST_EASTER_FIELD(ReadingRecord, gospel),
    FIRST_EASTER_FIELD(ReadingRecord, gospelZachalo)};
constexpr module_layout::Named kLiturgy[] = {
    {"full", number(calendar::Liturgy::kFull)},
    {"presanctified", number(calendar::Liturgy::kPresanctified)},
    {"none", number(calendar::Liturgy::kNone)}};
constexpr module_layout::Named kReadingSource[] = {
    {"day", number(calendar::ReadingSource::kDay)},
    {"sunday", number(calendar::ReadingSource::kSunday)},
    {"feast", number(calendar::ReadingSource::kFeast)},
    {"departed", number(calendar::ReadingSource::kDeparted)}};
constexpr module_layout::Named kGospelSeries[] = {
    {"none", number(calendar::GospelSeries::kNone)},
    {"matthew", number(calendar::GospelSeries::kMatthew)},
    {"luke", number(calendar::GospelSeries::kLuke)}};

static_assert(
    module_layout::namesEveryField<DayReadingsRecord>(kDayReadingsRecord));
static_assert(module_layout::namesEveryField<ReadingRecord>(kReadingRecord));
static_assert(std::size(calendar::DayReadings{}.readings) == kMostReadings);

constexpr module_layout::LayoutLine kLayout[] = {
    module_layout::layoutLine("DayReadingsRecord", kDayReadingsRecord),
    module_layout::layoutLine("ReadingRecord", kReadingRecord),
    module_layout::layoutLine("Liturgy", kLiturgy),
    module_layout::layoutLine("ReadingSource", kReadingSource),
    module_layout::layoutLine("GospelSeries", kGospelSeries)};

// A reference's address in the module's memory, as the page reads it.
int32_t addressOf(const char* text) {
  return static_cast<int32_t>(reinterpret_cast<uintptr_t>(text));
}

// A reference as its record's two fields: its address and its pericope.
void writeReference(const char* text, int32_t& address, int32_t& zachalo) {
  address = text == nullptr ? 0 : addressOf(text);
  zachalo = text == nullptr ? 0 : calendar::zachaloOf(text);
}

}  // namespace

module_layout::LayoutPart module_layout::readingsLayout() {
  return {kLayout, static_cast<int32_t>(std::size(kLayout))};
}

extern "C" {

// Writes the readings of every day of Gregorian year g as the church
// numbered `churchNumber` reads them (see dayReadingsList and
// readingList), and returns how many days, 365 or 366; 0 for a year
// outside the church year's or another number.
__attribute__((export_name("fillYearReadings"))) int32_t fillYearReadings(
    int32_t g, int32_t churchNumber) {
  if (churchNumber < 0 || churchNumber >= calendar::kChurchCount ||
      g < calendar::kFirstChurchCivilYear ||
      g > calendar::kLastChurchCivilYear) {
    return 0;
  }
  const calendar::ChurchPractice& practice =
      calendar::practiceOf(static_cast<calendar::Church>(churchNumber));
  const int64_t first = calendar::dayOfGregorianDate({g, 1, 1});
  const int64_t last = calendar::dayOfGregorianDate({g, 12, 31});
  int32_t written = 0;
  for (int64_t n = first; n <= last; ++n) {
    calendar::DayReadings found{};
    calendar::readingsOn(n, practice, found);
    DayReadingsRecord& day = dayReadings[n - first];
    day = {number(found.liturgy),
           found.week,
           found.epistleWeek,
           found.gospelWeek,
           number(found.series),
           found.seriesSunday,
           written,
           found.count};
    for (int32_t i = 0; i < found.count; ++i) {
      const calendar::Reading& reading = found.readings[i];
      ReadingRecord& record = readings[written];
      record.source = number(reading.source);
      writeReference(reading.epistle, record.epistle, record.epistleZachalo);
      writeReference(reading.gospel, record.gospel, record.gospelZachalo);
      written += 1;
    }
  }
  return static_cast<int32_t>(last - first + 1);
}

__attribute__((export_name("dayReadingsList"))) const DayReadingsRecord*
dayReadingsList() {
  return dayReadings;
}

__attribute__((export_name("readingList"))) const ReadingRecord* readingList() {
  return readings;
}

}  // extern "C"
