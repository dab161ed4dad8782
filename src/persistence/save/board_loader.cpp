/*
 * Rebuilds the board from its saved rows, or sets out the starter layout of a new game.
 * LoadBoardRows decodes each piece, repairs its cells and places them; ConnectCells then
 * initialises what stands there and registers the wires, starting from the sources.
 * RemoveLooseWireCells has to come after that, since it judges wire cells by the wire they were
 * given. The steps pass one BoardLoadTally along, and ReportBoardRepairs belongs at the end,
 * because the removal still adds to it.
 */
#include "persistence/save/board_loader.h"

#include "game/edit/carbon_capture.h"
#include "game/edit/wire_draft.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/power/power_flow.h"
#include "grid/power/wires.h"
#include "persistence/log/debug_text.h"
#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/board_rows.h"
#include "persistence/save/save_keys.h"

#include <fmt/core.h>

namespace theGame {
namespace {

/// As InitCell's value or type: leave it as it is.
constexpr int KEEP = -1;
constexpr int PAID = 1;

struct StarterCell {
    Place place;
    CellType type;
    int var;
    int systemmark;
};

constexpr int WIRE_RIGHT_THEN_DOWN = 23;
constexpr int WIRE_RIGHT = 22;
// Both generators feed the capacitor at (28, 29): the one at (27, 30) through the wire at (28,
// 30), which turns down into it, and the one at (26, 29) straight through (27, 29).
constexpr std::array STARTER_LAYOUT{
    StarterCell{{27, 30}, CELL_TYPE_MANUAL, 1, MOVE_MANUAL_MAX},
    StarterCell{{28, 30}, CELL_TYPE_WIRE, WIRE_RIGHT_THEN_DOWN, PAID},
    StarterCell{{26, 29}, CELL_TYPE_MANUAL, 1, MOVE_MANUAL_MAX},
    StarterCell{{27, 29}, CELL_TYPE_WIRE, WIRE_RIGHT, PAID},
    StarterCell{{28, 29}, CELL_TYPE_CAPACITOR, 0, PAID},
};

/// The cell as it may stand on the board. Replacing a cell marks its row for saving.
SavedCell Repaired(Place place, SavedCell cell, BoardLoadTally& tally)
{
    const auto replace = [&](SavedCell replacement, int& count) {
        ++count;
        isSectorToSave.at(place.x / REGION_SIDE).at(place.y) = true;
        return replacement;
    };
    // This test comes first, so an unknown type on a tower's place becomes a tower and counts
    // under towersRepaired, not invalidCells. A tower on any other place is emptied.
    const bool isTowerPlace = place == GetCentralCellFromRegion(GetRegion(place.x, place.y));
    if (isTowerPlace != (cell.type == CELL_TYPE_TOWER))
        return replace(isTowerPlace ? SavedCell{CELL_TYPE_TOWER, 1} : SavedCell{}, tally.towersRepaired);
    if (cell.type >= CELL_TYPE_MAX)
        return replace({}, tally.invalidCells);
    // A solar or fusion plant has one level, but its power is still that of one level times the value, so a garbled
    // one could outrun the wires' sums.
    const bool singleLevel = cell.type == CELL_TYPE_SOLAR || cell.type == CELL_TYPE_FUSION;
    // Too high a level drops to 1, not to the maximum. A single-level plant must hold exactly 1,
    // so a 0 is replaced there too, while other levelable cells keep a 0.
    const bool levelTooHigh = IsCellTypeGroup(cell.type, CELL_TYPE_LEVELABLE) && cell.var > CELL_TYPE_SUPPLY_MAXLVL;
    if (levelTooHigh || (singleLevel && cell.var != 1))
        return replace({cell.type, 1}, tally.valuesRestored);
    return cell;
}

void PlaceSavedCell(Place place, SavedCell saved)
{
    const auto [x, y] = place;
    CellRecord& cell = Cell(place);
    cell.c_type = saved.type;
    cell.c_var = saved.var;
    // Only type and value are saved, and ToSaved leaves out cells whose mark is 0, so a cell that
    // is read back counts as paid whatever its mark was.
    cell.c_systemmark = PAID;
    CreateCell(x, y, /*isrot=*/false, /*isalpha=*/false);
    if (IsCellTypeGroup(saved.type, CELL_TYPE_CCS))
        SetSpriteCCSByDirection(x, y);
    if (saved.type == CELL_TYPE_WIRE)
        SetSpriteWireByDirection(x, y);
    SetCellTypeSpriteByLevel(x, y);
    // A plant gets its colour back when its power finds a receiver.
    if (IsCellTypeGroup(saved.type, CELL_TYPE_SUPPLY))
        Cell_go(place).SetColor(colors::GREY);
}

void LoadBoardRow(int part, int y, BoardLoadTally& tally)
{
    const std::string key = BoardRowKey(part, y);
    // A missing key is no error: SaveCellSector deletes the key of a piece with nothing on it.
    if (!PrefsCache::HasKey(key) || PrefsCache::GetString(key) == "null")
        return;
    const std::optional<SavedRow> row = DecodeBoardRow(PrefsCache::GetString(key));
    if (!row) {
        ++tally.rowsOfBadLength;
        return;
    }
    ++tally.rowsRead;
    for (int i = 0; i < REGION_SIDE; ++i) {
        const Place place{part * REGION_SIDE + i, y};
        // Part 2 and i = 5 give x = 27. An empty cell skips Repaired, but a repaired one may come
        // back empty, hence the second test.
        const SavedCell cell = row->at(i).type != CELL_TYPE_VOID ? Repaired(place, row->at(i), tally) : SavedCell{};
        if (cell.type != CELL_TYPE_VOID)
            PlaceSavedCell(place, cell);
    }
}

void ReportTrouble(int count, std::string_view what, std::string_view outcome, std::string_view code)
{
    if (count == 0)
        return;
    AppendDebugText(fmt::format("\n{} {} <color=red>{}</color>", count, what, outcome));
    ToLog(fmt::format("[error] at 0xD5:{}:'{}'", code, count));
}

} // namespace

void PlaceStarterLayout()
{
    for (const auto& [place, type, var, systemmark] : STARTER_LAYOUT) {
        SetCellVar(place.x, place.y, var, type);
        Cell(place).c_systemmark = systemmark;
        CreateCell(place.x, place.y, /*isrot=*/false, /*isalpha=*/false);
        if (type == CELL_TYPE_WIRE)
            SetSpriteWireByDirection(place.x, place.y);
    }
    // The whole layout stands before the first InitCell, and all of it is initialised before the
    // first InitWire.
    for (const StarterCell& cell : STARTER_LAYOUT)
        InitCell(cell.place.x, cell.place.y, KEEP, KEEP);
    for (const StarterCell& cell : STARTER_LAYOUT)
        if (IsCellTypeGroup(cell.type, CELL_TYPE_SOURCE))
            InitWire(cell.place.x, cell.place.y, /*init=*/true);
}

void LoadBoardRows(BoardLoadTally& tally)
{
    ForEachBoardRow([&](int part, int y) { LoadBoardRow(part, y, tally); });
    // Only pieces with a key and the right length are counted, so a sparsely built board shows few
    // parts without anything being lost.
    AppendDebugText(fmt::format("\n{}/{} parts", tally.rowsRead, MAX_CELLS * MAX_PARTS_SECTORS_SVPC));
}

void PlaceInertCell()
{
    Cell(0, 0).c_type = CELL_TYPE_SPECIALSERVEREMPTY;
    // ToSaved turns a mark of 0 into an empty cell, which keeps this one out of the save.
    Cell(0, 0).c_systemmark = 0;
    CreateCell(0, 0, /*isrot=*/false, /*isalpha=*/false);
}

void ConnectCells(BoardLoadTally& tally)
{
    for (const auto [x, y] : ALL_PLACES) {
        if (Cell(x, y).c_type == CELL_TYPE_VOID)
            continue;
        InitCell(x, y, KEEP, KEEP);
        if (IsCellTypeGroup(Cell(x, y).c_type, CELL_TYPE_SOURCE)) {
            const WireResult result = InitWire(x, y, /*init=*/false);
            tally.wiresLoaded += result == WIRE_CONNECTED ? 1 : 0;
            // A result that is neither WIRE_CONNECTED nor at least WIRE_AC_INTO_DC adds to neither
            // count. The comparison leans on the order of the WireResult values.
            tally.wiresNotLoaded += result >= WIRE_AC_INTO_DC ? 1 : 0;
        }
        UpdateAttachedCCSColor(x, y);
    }
}

void SwitchGridOn(const BoardLoadTally& tally)
{
    AppendDebugText(fmt::format("\n{}/{} wires", tally.wiresLoaded, WIRE_MAX_COUNT));
    ReportTrouble(tally.wiresNotLoaded, "wires", "unloaded", "01");
    if (InitHighVoltageGrid(/*immediately_or_startup=*/true) != 1) {
        AppendDebugText("\nhigh voltage <color=red>unloaded</color>");
        ToLog("[error] at 0xD5:02");
    }
}

void RemoveLooseWireCells(BoardLoadTally& tally)
{
    for (const auto [x, y] : ALL_PLACES) {
        if (Cell(x, y).c_type == CELL_TYPE_WIRE && Cell(x, y).c_wire < WIRE_MIN_COUNT) {
            DestroyCell(x, y, /*delayDestroy=*/false);
            ++tally.looseWireCells;
        }
    }
}

void ReportBoardRepairs(const BoardLoadTally& tally)
{
    ReportTrouble(tally.looseWireCells, "wires cells", "deleted", "03");
    ReportTrouble(tally.invalidCells, "inv cells", "deleted", "04");
    ReportTrouble(tally.valuesRestored, "var", "restored", "05");
    ReportTrouble(tally.rowsOfBadLength, "regions", "bad length", "06");
    ReportTrouble(tally.towersRepaired, "towers", "restored", "07");
}

} // namespace theGame
