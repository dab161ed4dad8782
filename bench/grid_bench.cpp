#include "full_board.h"

#include "driver/player.h"
#include "game/loop/frame_loop.h"
#include "grid/board.h"
#include "grid/catchup/catch_up.h"
#include "grid/constants.h"
#include "grid/economy/supply.h"
#include "grid/power/wires.h"
#include "grid/timer/simulation.h"
#include "support/boards.h"

#include <optional>
#include <stdexcept>

namespace {

using namespace theGame;

/// Budget: 100 µs.
void SimulatedSecond(benchmark::State& state)
{
    bench::MeasureOnFullBoard(state, [](const test::Options& options) {
        test::Player player(options);
        player.Wait(2);
        // An empty or unloaded grid would be timed as a fast one.
        if (powerLinePowerKiloWatt == 0)
            throw std::logic_error("the grid sells nothing");
        return bench::SecondsPerCall(2000, GlobalCounters);
    });
}
FULL_BOARD_BENCHMARK(SimulatedSecond)->Unit(benchmark::kMicrosecond);

/// From a station to its tower, which switches on the plant behind it. Budget: 2 ms.
void LayOneWire(benchmark::State& state)
{
    bench::MeasureOnFullBoard(state, [](const test::Options& options) {
        constexpr int REPEATS = 100;
        const std::vector<Place> route{{24, 27}, {25, 27}, {26, 27}, {27, 27}};
        test::Player player(options);
        const std::uint64_t wired = powerLinePowerKiloWatt;
        double seconds = 0;
        for (int i = 0; i < REPEATS; ++i) {
            DeleteWire(Cell(route.front()).c_wire);
            const std::uint64_t cut = powerLinePowerKiloWatt;
            WireResult result{};
            seconds += bench::SecondsPerCall(1, [&] { result = test::LayWire(route); });
            // A refused wire, or one that switches nothing on, is quicker and would pass for a fast one.
            if (result != WIRE_CONNECTED || cut >= wired || powerLinePowerKiloWatt != wired)
                throw std::logic_error("the wire was not laid");
        }
        return seconds / REPEATS;
    });
}
FULL_BOARD_BENCHMARK(LayOneWire)->Unit(benchmark::kMicrosecond);

/// With the saves before and after it. Budget: 250 ms.
void CatchUpOnAYear(benchmark::State& state)
{
    bench::MeasureOnFullBoard(state, [](const test::Options& options) {
        test::Player player(options);
        player.Wait(2);
        const double seconds = bench::SecondsPerCall(1, [&] { player.Pause(ONE_YEAR_SECONDS); });
        if (improvedcalculate_sec_away < ONE_YEAR_SECONDS)
            throw std::logic_error("the year was not caught up");
        return seconds;
    });
}
FULL_BOARD_BENCHMARK(CatchUpOnAYear)->Unit(benchmark::kMillisecond);

/// To the end of the first frame of the loaded game. Budget: 300 ms.
void StartUp(benchmark::State& state)
{
    bench::MeasureOnFullBoard(state, [](const test::Options& options) {
        std::optional<test::Player> player;
        const double seconds = bench::SecondsPerCall(1, [&] { player.emplace(options); });
        // A start that ends on the failure screen, or on a new game, is quicker than loading the board.
        constexpr int FULL_BOARD_WIRES = 1000;
        if (!loaded || wirecell_lastid < FULL_BOARD_WIRES)
            throw std::logic_error("the full board was not loaded");
        return seconds;
    });
}
FULL_BOARD_BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);

} // namespace
