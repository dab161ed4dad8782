/*
 * Times saving and loading a board written straight into the preferences as encoded rows, and
 * committing a batch of preferences by itself. MeasureOnFullBoard plants the rows once, then for
 * each iteration launches the app in a child, runs the untimed preparation and times one function.
 * The commit benchmark needs no launched game, so it runs in the benchmark's own process.
 */
#include "app/app.h"
#include "base/text.h"
#include "driver/device.h"
#include "game/loop/startup.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "persistence/save/board_rows.h"
#include "persistence/save/save_keys.h"
#include "persistence/save/save_writer.h"
#include "platform/files.h"
#include "platform/preferences.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace theGame;

/// Every region bought, and every row of each filled with wind turbines wired to capacitors.
void PlantFullBoard()
{
    constexpr SavedCell WIND{CELL_TYPE_WIND, 0};
    constexpr SavedCell WIRE{CELL_TYPE_WIRE, 22};
    constexpr SavedCell STORE{CELL_TYPE_CAPACITOR, 1000};
    constexpr SavedCell TOWER{CELL_TYPE_TOWER, 1};
    ForEachBoardRow([&](int part, int y) {
        // The tower stands in the middle row of a region: with a side of 11, for example, that is
        // the row whose remainder is 5. Other rows have a capacitor in its place.
        const SavedCell centre = y % REGION_SIDE == REGION_SIDE / 2 ? TOWER : STORE;
        // Only the very first cell of the first part is left empty.
        const SavedCell corner = part == 0 && y == 0 ? SavedCell{} : STORE;
        prefs::SetString(BoardRowKey(part, y),
                         EncodeBoardRow({corner, WIND, WIRE, WIRE, STORE, centre, WIND, WIRE, WIRE, WIRE, STORE}));
    });
    prefs::SetString(GetSavePath(svp_gras), std::string(REGION_COUNT, '1'));
    files::Delete(SlotFilePath(SlotFile::Backup));
}

/// The game runs once in a process, so each measurement is made in a child and handed back in a file.
void MeasureOnFullBoard(benchmark::State& state, void (*prepare)(), void (*measured)())
{
    test::Device device;
    // Comes before the planting, so that the planted rows replace what this empty run leaves
    // behind.
    device.Run([](test::Player&) {});
    device.Prepare(PlantFullBoard);
    for ([[maybe_unused]] auto iteration : state) {
        device.InChild([&] {
            device.options.SetUpMachine();
            app::Launch({device.options.dataFolder, ""});
            // Runs after the launch but before the clock starts. Saving uses it to load and change
            // the board, whereas loading passes an empty function, so that start-up itself is
            // timed.
            prepare();
            const auto start = std::chrono::steady_clock::now();
            measured();
            const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
            // Six decimals keep the time to the microsecond.
            files::WriteAll(device.File("seconds"), base::Fixed(time.count(), 6));
        });
        state.SetIterationTime(base::Parse<double>(files::ReadAll(device.File("seconds"))));
    }
}

void StartUp()
{
    StartAfterStart(false);
}

void ChangeEveryRow()
{
    // The board has to be loaded before its cells can be read and changed.
    StartUp();
    // Each planted row ends in a capacitor, so raising every capacitor by one, from 1000 to 1001
    // for instance, leaves no row equal to its saved text.
    for (const auto [x, y] : ALL_PLACES)
        if (Cell(x, y).c_type == CELL_TYPE_CAPACITOR)
            SetCellVar(x, y, Cell(x, y).c_var + 1, CELL_TYPE_CAPACITOR);
}

/// Should stay under 20 ms.
void SaveFullBoard(benchmark::State& state)
{
    MeasureOnFullBoard(state, ChangeEveryRow, SaveAll);
}
BENCHMARK(SaveFullBoard)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

/// All of start-up, with the backup check and the first save. Should stay under 100 ms.
void LoadFullBoard(benchmark::State& state)
{
    MeasureOnFullBoard(
        state, [] {}, StartUp);
}
BENCHMARK(LoadFullBoard)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

/// Should stay under 10 ms.
void Commit350Preferences(benchmark::State& state)
{
    const test::TemporaryFolder folder;
    files::OpenDataFolder(folder.Path());
    prefs::Open();
    int round = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The counter makes the value new in each round, so no key is set to what it already
        // holds.
        const std::string value = std::string(50, '!') + std::to_string(++round);
        for (int key = 0; key < 350; ++key)
            prefs::SetString("0_" + std::to_string(key), value);
        prefs::Flush();
    }
    prefs::Close();
    files::CloseDataFolder();
}
// Real time includes waiting for the disk, which processor time would leave out.
BENCHMARK(Commit350Preferences)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
