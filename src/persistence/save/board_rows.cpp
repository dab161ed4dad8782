/*
 * Packs eleven cells into one fixed-width text and back, with no separators: the position in the
 * text alone tells which cell a digit belongs to. SaveCellSector takes a piece off the live board,
 * encodes it and stores it under its BoardRowKey.
 */
#include "persistence/save/board_rows.h"

#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/base93.h"
#include "persistence/save/save_keys.h"

#include <fmt/core.h>

#include <algorithm>

namespace theGame {
namespace {

constexpr std::size_t VALUE_DIGITS = 4;
constexpr std::size_t CELL_DIGITS = 1 + VALUE_DIGITS;
/// A burnt station's value is its amperes plus its kilovolts times this; only the amperes are kept.
constexpr int BURNT_STATION_VOLTAGE_FACTOR = 1000000;

SavedCell ToSaved(const CellRecord& cell)
{
    if (cell.c_systemmark == 0)
        return {};
    // 250 amperes at 5 kilovolts stand as 5000250 and are saved as 250.
    const bool burntStation = IsCellTypeGroup(cell.c_type, CELL_TYPE_OVERSTATGROUP);
    return {cell.c_type, burntStation ? cell.c_var % BURNT_STATION_VOLTAGE_FACTOR : cell.c_var};
}

} // namespace

std::string EncodeBoardRow(const SavedRow& row)
{
    std::string text;
    // Type 5 with value 100 becomes &!!"( where '!' is the digit 0, so the padding leaves the
    // value alone. The clamp keeps a negative value from wrapping to a huge one, whose extra
    // digits would shift the cells after it.
    for (const auto [type, var] : row)
        text += fmt::format("{}{:!>{}}", convertvalto93(static_cast<std::uint64_t>(type)),
                            convertvalto93(static_cast<std::uint64_t>(std::clamp(var, 0, MAX_SAVE_VAR))), VALUE_DIGITS);
    return text;
}

std::optional<SavedRow> DecodeBoardRow(std::string_view text)
{
    SavedRow row;
    if (text.size() != row.size() * CELL_DIGITS)
        return std::nullopt;
    for (SavedCell& cell : row) {
        cell.type = static_cast<int>(convert93toval(text.substr(0, 1)));
        cell.var = static_cast<int>(convert93toval(text.substr(1, VALUE_DIGITS)));
        text.remove_prefix(CELL_DIGITS);
    }
    return row;
}

void SaveCellSector(int part, int y)
{
    SavedRow row;
    int x = part * REGION_SIDE;
    for (SavedCell& cell : row)
        cell = ToSaved(Cell(x++, y));

    if (row == SavedRow{})
        PrefsCache::DeleteKey(BoardRowKey(part, y));
    else
        PrefsCache::SetString(BoardRowKey(part, y), EncodeBoardRow(row));
    isSectorToSave.at(part).at(y) = false;
}

} // namespace theGame
