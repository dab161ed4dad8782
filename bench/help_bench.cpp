/*
 * Times the rebuilding of the help and advanced pages, and the planning and execution of each bulk
 * command, on the full board. The page benchmarks go through MeasurePage, which opens the page
 * before timing its rebuild. A bulk command finds nothing to do on a finished board, so
 * MakeWorkFor first undoes something, and Everywhere then selects as much as the command offers.
 */
#include "full_board.h"

#include "driver/player.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/power/stations.h"
#include "grid/power/storage.h"
#include "grid/power/wires.h"
#include "help/bulk/bulk_commands.h"
#include "help/page/help_topics.h"
#include "help/page/save_slot_panel.h"
#include "help/page/statistics.h"
#include "help/sectors/sector_overview.h"
#include "pages/store/store_state.h"
#include "ui/navigation/pages.h"

namespace {

using namespace theGame;
using namespace buttonScript::classAdvancedPage;
using enum BulkCommand;

void MeasurePage(benchmark::State& state, int page, void (*rebuild)())
{
    bench::MeasureOnFullBoard(state, [=](const test::Options& options) {
        test::Player player(options);
        player.Wait(5);
        buttonScript::SetPage(page);
        player.Wait(1);
        return bench::SecondsPerCall(50, rebuild);
    });
}

/// Budget: 2 ms.
void RebuildSectorOverview(benchmark::State& state)
{
    MeasurePage(state, PAGE_ADVANCED, buttonScript::GenerateAdvancedPage);
}
FULL_BOARD_BENCHMARK(RebuildSectorOverview)->Unit(benchmark::kMicrosecond);

/// Budget: 2 ms.
void RebuildSaveSlots(benchmark::State& state)
{
    MeasurePage(state, PAGE_HELP, buttonScript::UpdateSaveSlotRows);
}
FULL_BOARD_BENCHMARK(RebuildSaveSlots)->Unit(benchmark::kMicrosecond);

/// Budget: 2 ms. A topic is laid out to size its page, so each is measured.
void RebuildHelpTopic(benchmark::State& state)
{
    // MeasurePage takes a plain function pointer, which cannot carry a capture, so the topic
    // travels in a static. It is set before the child is forked, and the child inherits its value.
    static int topic = 0;
    topic = static_cast<int>(state.range(0));
    MeasurePage(state, PAGE_HELP, [] { buttonScript::SelectHelpContentButton(topic); });
}
// DenseRange includes both ends, so the topic HELP_TOPIC_CREDITS is measured too.
FULL_BOARD_BENCHMARK(RebuildHelpTopic)->DenseRange(0, buttonScript::HELP_TOPIC_CREDITS)->Unit(benchmark::kMicrosecond);

/// Budget: 2 ms.
void RebuildStatistics(benchmark::State& state)
{
    MeasurePage(state, PAGE_HELP, [] { buttonScript::ShowTopicsOrStatistics(true); });
}
FULL_BOARD_BENCHMARK(RebuildStatistics)->Unit(benchmark::kMicrosecond);

/// The command for every kind of building that it offers, in every region.
BulkSelection Everywhere(BulkCommand command)
{
    BulkSelection selection{command};
    selection.buildings = selection.Offer(ChoiceList::Buildings);
    selection.target = {BuildingKind{CELL_TYPE_SOLAR}.Id()};
    // A copying command reads its lists differently: one building is the source and the regions
    // are the destinations. An offer of {a, b, c} becomes buildings {a} and regions {b, c}. The
    // offer must hold at least one entry for this split.
    if (selection.Copies()) {
        selection.regions = {selection.buildings.begin() + 1, selection.buildings.end()};
        selection.buildings.resize(1);
    }
    return selection;
}

/// Burns every station and battery, as an overload would.
void BurnAllStorageAndStations()
{
    for (const auto [x, y] : ALL_PLACES) {
        if (IsCellTypeGroup(Cell(x, y).c_type, CELL_TYPE_STATIONGROUP))
            Cell(x, y).c_systemmark = SYSTEM_MARK_STATION_OVER;
        else if (Cell(x, y).c_type == CELL_TYPE_BATTERY)
            BurnBattery(x, y);
    }
    SetAllStationOver();
}

/// The full board has every wire and carbon-capture unit already, no room in its storage and nothing burnt.
void MakeWorkFor(BulkCommand command)
{
    if (command == Repair)
        BurnAllStorageAndStations();
    // Raised for every command, and before the commands below are planned.
    managerStore_10 = STORAGE_UPGRADE_MAX_LVL;
    if (command == SetCCS)
        ExecuteCommand({DelCCS}, PlanCommand({DelCCS}));
    if (command == ConnectWire) {
        // Deletes from the highest id downwards. The loop ends because deleting the last wire
        // lowers wirecell_lastid, until it reaches WIRE_MIN_COUNT.
        while (wirecell_lastid > WIRE_MIN_COUNT)
            DeleteWire(wirecell_lastid - 1);
    }
}

/// Planning and executing. Budget: 250 ms for each command.
void BulkCommandOverAllRegions(benchmark::State& state)
{
    // The same number is cast to the command and used as an index into Commands, so the
    // enumeration and the table must keep the same order.
    const auto command = static_cast<BulkCommand>(state.range(0));
    state.SetLabel(std::string(Commands.at(state.range(0)).name));
    bench::MeasureOnFullBoard(state, [command](const test::Options& options) {
        test::Player player(options);
        player.Wait(5);
        MakeWorkFor(command);
        const BulkSelection selection = Everywhere(command);
        // Called once, since the first execution uses up the work that was prepared. The selection
        // is made outside the clock, the plan inside it.
        return bench::SecondsPerCall(1, [&] { ExecuteCommand(selection, PlanCommand(selection)); });
    });
}
FULL_BOARD_BENCHMARK(BulkCommandOverAllRegions)->DenseRange(0, Commands.size() - 1)->Unit(benchmark::kMillisecond);

} // namespace
