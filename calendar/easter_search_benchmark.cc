// The walk from the present and from both ends of the sound range, fast and
// literal.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "calendar/easter_search.h"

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
    calendar::fillFirstEasterTableLiteral(table, startYear);
    benchmark::DoNotOptimize(table);
  }
}

constexpr int64_t kStartYears[] = {1999, calendar::kFirstSoundStartYear,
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
