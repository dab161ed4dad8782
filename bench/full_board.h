// Measurements on the full board. The game's state lasts for one run, so each is taken in a process of its own.
#pragma once

#include "driver/options.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace bench {

/// The mean seconds that one of `repeats` calls takes.
double SecondsPerCall(int repeats, const std::function<void()>& call);

/// Each iteration runs `measure` in a child process, with a fresh copy of a data folder in which the full board is
/// saved, and takes the seconds that it returns. Register the benchmark with FULL_BOARD_BENCHMARK.
void MeasureOnFullBoard(benchmark::State& state, const std::function<double(const test::Options&)>& measure);

/// As above, on a new game in a data folder of its own.
void MeasureOnNewGame(benchmark::State& state, const std::function<double(const test::Options&)>& measure);

} // namespace bench

#define FULL_BOARD_BENCHMARK(function) BENCHMARK(function)->UseManualTime()->Iterations(5)
