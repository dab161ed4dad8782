/*
 * Turns a language file into display texts in two stages. `ParseLanguageText` reduces each line to
 * what stands in its quotes, and `FillConstantPlaceholders` later puts the game's constants into a
 * single entry. The numbers in the texts thus follow the constants, without edits to the
 * translations.
 */
#include "ui/lang/language_text.h"

#include "base/text.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/power/wires.h"
#include "pages/store/store_state.h"
#include "persistence/save/save_keys.h"
#include "ui/format.h"

#include <fmt/core.h>

using namespace theGame;

namespace ui {
namespace {

// Joins whatever stands between quotes and drops the rest: a line with "Wind" and then "mill" in
// quotes gives Windmill. A quote character always switches, so an entry cannot contain one.
std::string ParseLine(std::string_view line)
{
    constexpr std::string_view COMMENT = "//";
    // Cuts the comment before quotes are looked at, so quoted words in it don't get into the
    // entry. The two slashes stay, but outside quotes they are dropped below.
    if (const auto comment = line.find(COMMENT); comment != std::string_view::npos)
        line = line.substr(0, comment + COMMENT.size());

    std::string entry;
    bool inQuotes = false;
    for (const char character : line) {
        if (character == '"')
            inQuotes = !inQuotes;
        else if (inQuotes)
            entry += character;
    }
    // The file spells a line break as a backslash and an n; here the two become one real newline.
    return base::ReplaceAll(entry, "\\n", "\n");
}

struct Placeholder {
    int code;
    std::string text;
};

std::vector<Placeholder> MakePlaceholders()
{
    using std::to_string;
    const auto power = [](int type) { return FormatValue(CellTypeKiloWatts.at(type)); };
    const auto topPower = [](int type) {
        // Widened before the multiplication, so that the product is not limited to the range of
        // int.
        return FormatValue(std::int64_t{CellTypeKiloWatts.at(type)} * CELL_TYPE_SUPPLY_MAXLVL);
    };
    const auto co2 = [](int type) { return to_string(CellTypeCO2.at(type)); };
    // The codes are what the texts refer to, so giving a row another code changes the number shown
    // in each text that uses it.
    return {
        {1, to_string(WIRE_MAX_COUNT)},
        {2, to_string(WIRE_MAX_PARTS)},
        {3, to_string(SAVE_SLOT_COUNT)},
        {4, to_string(PREMIUM_SUPPLY_POINTS)},
        {5, to_string(PREMIUM_LVLUP_POINTS)},
        {6, power(CELL_TYPE_WIND)},
        {7, theGame::FormatDecimal((1 - STANDARD_POWER_LOSS) * 100, 1)},
        {8, FormatValue(CAPACITOR_START_CAPACITY_WATT_HOURS / DEFAULT_CAPACITOR_MULTIPLIER)},
        {9, to_string(STATION_STARTUP_MAX_AMPER)},
        {10, to_string(STATION_HIGH_MAX_AMPER)},
        {11, power(CELL_TYPE_COAL1)},
        {12, to_string(BATTERY_START_AMPERE)},
        {13, to_string(CCS_REDUCE_KG)},
        {14, co2(CELL_TYPE_COAL2)},
        {15, co2(CELL_TYPE_COAL3)},
        {16, power(CELL_TYPE_WATER)},
        {17, co2(CELL_TYPE_GAS)},
        {18, power(CELL_TYPE_NUCLEAR)},
        {19, power(CELL_TYPE_SUPERNUCLEAR)},
        {20, FormatValue(SOLAR_POWER_KILOWATTS)},
        {21, power(CELL_TYPE_GENERATOR)},
        {22, co2(CELL_TYPE_COAL4)},
        {23, to_string(MANAGER_STORE_ADD_TIMER_HOURS)},
        {24, to_string(MANAGER_STORE_ADD_BONUS_CASH_MINUTES)},
        {25, to_string(START_STORAGE_CAPACITY)},
        {26, to_string(CAPACITOR_kiloVOLTAGE)},
        {27, to_string(CELL_TYPE_SUPPLY_MAXLVL)},
        {28, to_string(BATTERY_STARTUP_kiloVOLTAGE)},
        {29, fmt::format("{}", CCS_POWER_REDUCE * 100)},
        {30, power(CELL_TYPE_SOLAR)},
        {31, topPower(CELL_TYPE_COAL1)},
        {32, FormatValue(std::int64_t{BATTERY_STARTUP_kiloVOLTAGE} * BATTERY_START_AMPERE)},
        {33, topPower(CELL_TYPE_COAL2)},
        {34, topPower(CELL_TYPE_COAL3)},
        {35, topPower(CELL_TYPE_WATER)},
        {36, topPower(CELL_TYPE_GAS)},
        {37, topPower(CELL_TYPE_NUCLEAR)},
        {38, topPower(CELL_TYPE_SUPERNUCLEAR)},
        {39, topPower(CELL_TYPE_COAL4)},
        {40, co2(CELL_TYPE_COAL1)},
    };
}

} // namespace

std::vector<std::string> ParseLanguageText(std::string_view text)
{
    std::vector<std::string> entries = base::SplitLines(text);
    // A line without quotes becomes an empty entry and is not removed, so the entries after it
    // keep their index.
    for (std::string& entry : entries)
        entry = ParseLine(entry);
    return entries;
}

std::string FillConstantPlaceholders(std::string entry)
{
    if (!base::Contains(entry, "{"))
        return entry;
    // Built once, by the first entry that has a brace. Row 7 takes the device's decimal separator
    // at that moment, so the separator must be known by then; a later change would not show.
    static const std::vector<Placeholder> placeholders = MakePlaceholders();
    // The pattern pads the code to three digits, and its doubled braces stand for real ones: code
    // 7 replaces "{007}". A code that is not in the table stays in the text as it is.
    for (const auto& [code, text] : placeholders)
        entry = base::ReplaceAll(entry, fmt::format("{{{:03}}}", code), text);
    return entry;
}

} // namespace ui
