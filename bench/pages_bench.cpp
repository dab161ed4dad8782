/*
 * Times the building of the dashboard, the palette, the store, the drawers and the pages of single
 * cells on the full board. PAGE_BENCHMARK hands a build function to Rebuild, which lets the loaded
 * game run briefly and then takes the mean of 200 calls in a child process.
 */
#include "full_board.h"

#include "driver/player.h"
#include "grid/board.h"
#include "grid/economy/supply.h"
#include "grid/power/storage.h"
#include "pages/cell/cell_page.h"
#include "pages/drawers/capacitor_manager.h"
#include "pages/drawers/rewards.h"
#include "pages/palette/palette.h"
#include "pages/store/manager_store.h"
#include "pages/top_panel/main_info.h"
#include "persistence/clock/game_clock.h"

namespace {

using namespace theGame;

/// Budget: 2 ms for each page.
void Rebuild(benchmark::State& state, void (*build)())
{
    bench::MeasureOnFullBoard(state, [build](const test::Options& options) {
        test::Player player(options);
        player.Wait(2);
        return bench::SecondsPerCall(200, build);
    });
}

// Manual time is required, because the seconds come from the child through MeasureOnFullBoard.
#define PAGE_BENCHMARK(name, build)                                                                                    \
    BENCHMARK_CAPTURE(Rebuild, name, build)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond)

PAGE_BENCHMARK(Dashboard, BuildUpPanel);
PAGE_BENCHMARK(Palette, BuildAddPage);
PAGE_BENCHMARK(Store, [] { BuildManagerPage(false); });
PAGE_BENCHMARK(CapacitorManager, BuildManagerCapacitorPage);
PAGE_BENCHMARK(Rewards, BuildREWPage);
// The coordinates of the cell pages rely on the layout of the full board: if a building moves
// there, the benchmark keeps its name but measures the page of another cell.
PAGE_BENCHMARK(TowerPage, [] { BuildCellPage(27, 27); });
PAGE_BENCHMARK(TowerBatteryPage, [] { BuildCellPage(26, 28); });
PAGE_BENCHMARK(StationPage, [] { BuildCellPage(24, 27); });
PAGE_BENCHMARK(SmallStationPage, [] { BuildCellPage(24, 26); });
PAGE_BENCHMARK(CapacitorPage, [] { BuildCellPage(24, 23); });
PAGE_BENCHMARK(DistributionPage, [] { BuildCellPage(24, 25); });
PAGE_BENCHMARK(WindPage, [] { BuildCellPage(26, 23); });
PAGE_BENCHMARK(CoalPage, [] { BuildCellPage(27, 24); });
PAGE_BENCHMARK(NuclearPage, [] { BuildCellPage(27, 30); });
PAGE_BENCHMARK(DieselPage, [] { BuildCellPage(28, 31); });

/// A station that will pass its limit later in the day: its page walks the demand curve back from the peak.
void ForecastingStationPage()
{
    constexpr Place STATION{24, 27}; // high voltage, wired to the tower
    constexpr int STATION_KILOWATTS = 3'960'000;
    constexpr std::uint64_t MEAN_DEMAND_KILOWATTS = 3'080'000;
    constexpr double CONTROLLED_SHARE = 0.775;
    UpdateTowerBatteries_each_power = 0; // as if the tower batteries were off, so that some power goes unsold
    // The state is set again in each of the 200 calls, so every build starts from the same time of
    // day and the same supply.
    HOUR = 3;
    MINUTE = 30;
    Cell(STATION).c_watt = STATION_KILOWATTS;
    powerLinePowerKiloWatt = STATION_KILOWATTS;
    powerLineRequiredPowerkW = MEAN_DEMAND_KILOWATTS;
    // Scales the station's power to the controlled share of mean demand: 0.775 * 3,080,000 is
    // 2,387,000 kW, and divided by 3,960,000 that gives a multiplier of about 0.603.
    globalMultiplier = CONTROLLED_SHARE * static_cast<double>(MEAN_DEMAND_KILOWATTS) / STATION_KILOWATTS;
    BuildCellPage(STATION.x, STATION.y);
}
PAGE_BENCHMARK(ForecastingStationPage, ForecastingStationPage);

} // namespace
