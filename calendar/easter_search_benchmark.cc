// The walk, fast and literal, from start years across the sound range.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "calendar/easter_search.h"
#include "tests/literal_walk.h"

namespace {

calendar::FirstEasterTable table;

void fastWalk(benchmark::State& state) {
  const auto startYear = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    calendar::fillFirstEasterTable(table, startYear);
    benchmark::DoNotOptimize(table);
  }
}

void literalWalk(benchmark::State& state) {
  const auto startYear = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    testing_support::fillFirstEasterTableLiteral(table, startYear);
    benchmark::DoNotOptimize(table);
  }
}

// Both ends of the sound range, the present, and years between whose
// Easters lie before, in or ahead of their own Gregorian year.
constexpr int64_t kStartYears[] = {calendar::kFirstSoundStartYear,
                                   -20'000,
                                   -1,
                                   1999,
                                   10'000,
                                   33'000,
                                   46'000,
                                   100'000,
                                   1'000'000,
                                   calendar::kLastSoundStartYear};

void startYears(benchmark::internal::Benchmark* benchmark) {
  for (const int64_t year : kStartYears) {
    benchmark->Arg(year);
  }
}

BENCHMARK(fastWalk)->Apply(startYears);
BENCHMARK(literalWalk)->Apply(startYears);

}  // namespace

BENCHMARK_MAIN();
