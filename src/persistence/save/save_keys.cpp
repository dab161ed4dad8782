/*
 * Builds the names under which a save slot keeps its values, board pieces and files, and tells
 * which kind of value a save position holds. The preference keys all start from SlotKeyPrefix, so
 * two slots never share one; GetSavePath adds the position's number, and the board and day keys
 * append more digits to that.
 */
#include "persistence/save/save_keys.h"

#include "base/numeric.h"
#include "base/text.h"
#include "persistence/prefs_cache.h"
#include "platform/files.h"

#include <fmt/core.h>

#include <array>

namespace theGame {
namespace {

using enum svp_TYPEID;

// clang-format off
constexpr std::array<svp_TYPEID, svp_MAX> svp_TYPES{
    /*  0 */ typenone, OTHER,    STRING,   INT,      INT,      STRING,   typenone, typenone, typenone, INT,
    /* 10 */ INT,      INT,      INT,      typenone, typenone, typenone, typenone, typenone, typenone, typenone,
    /* 20 */ typenone, typenone, typenone, typenone, INT,      INT,      STRING,   INT,      INT,      INT,
    /* 30 */ OTHER,    INT,      INT,      INT,      STRING,   STRING,   OTHER,    INT,      INT,      INT,
    /* 40 */ INT,      INT,      INT,      INT,      INT,      INT,      INT,      INT,      INT,      INT,
    /* 50 */ INT,      INT,      INT,      INT,      STRING,   STRING,   STRING,   INT,      INT,      INT,
    /* 60 */ STRING,   INT,      INT,      STRING,   INT,      INT,      INT,      INT,      INT,      FLOAT,
    /* 70 */ INT,      STRING,   STRING,   STRING,   STRING,   STRING,   STRING,   STRING,   STRING,   STRING,
    /* 80 */ STRING,   STRING,
};
// clang-format on

/// In the order of SlotFile.
constexpr std::array<std::string_view, SLOT_FILE_COUNT> SLOT_FILE_PREFIXES{
    "savegame", "eq", "mine", "ldfrs", "glitchfix1_", "ba", "bugtrackersent", "notify"};

// CURRENT_SLOT is resolved at each call, so a key built after SAVE_PATH_INDEX changes belongs to
// the new slot.
int SlotNumber(int idx)
{
    return idx == CURRENT_SLOT ? SAVE_PATH_INDEX : idx;
}

} // namespace

svp_TYPEID SavePositionType(int svp)
{
    // A negative position turns into a huge index, so at() throws std::out_of_range for it as for
    // one past the table.
    return svp_TYPES.at(static_cast<std::size_t>(svp));
}

std::string SlotKeyPrefix(int idx)
{
    return std::to_string(SlotNumber(idx)) + '_';
}

std::string GetSavePath(int svp, int idx)
{
    return SlotKeyPrefix(idx) + std::to_string(svp);
}

int StoredInt(SavePosition position, int whenMissing, int idx)
{
    const std::string key = GetSavePath(position, idx);
    // Asking for the key first tells a stored 0 from a value that was never written.
    return PrefsCache::HasKey(key) ? PrefsCache::GetInt(key) : whenMissing;
}

std::string BoardRowKey(int part, int y, int idx)
{
    // Part 2 and row 7 append 207. The backup check reads everything after '_' as one integer, so
    // only digits may be added here.
    return fmt::format("{}{}{:02}", GetSavePath(svp_c, idx), part, y);
}

std::string DayHistoryKey(int svp, int day, int idx)
{
    return GetSavePath(svp, idx) + std::to_string(day);
}

std::string GetBackupSpecialKey(int idx)
{
    return SlotKeyPrefix(idx) + "ba";
}

std::string GetBackupChecksumKey(int idx)
{
    return SlotKeyPrefix(idx) + "basum";
}

std::string GetBackupSpecialKeySuccess(int idx)
{
    return SlotKeyPrefix(idx) + "ba2";
}

std::string GetSaveSpecialKeySuccess(int idx)
{
    return SlotKeyPrefix(idx) + "success";
}

std::string SlotFilePath(SlotFile file, int idx)
{
    return files::PathOf(
        fmt::format("{}{}.sv", SLOT_FILE_PREFIXES.at(static_cast<std::size_t>(file)), SlotNumber(idx)));
}

std::string PackValuesAsString(std::span<const int> values, char separator)
{
    std::string text;
    for (const int value : values) {
        // No separator goes before the first value, and an empty span gives an empty text.
        if (!text.empty())
            text += separator;
        text += std::to_string(value);
    }
    return text;
}

int GetBuildFromVersion(std::string_view version)
{
    const std::vector<std::string> parts = base::Split(version, '.');
    if (parts.size() < 2)
        return -1;
    int build = 0;
    for (const std::string& part : parts) {
        const std::optional<int> number = base::TryParse<int>(part);
        if (!number)
            return -1;
        // 1.4.12 runs through 1 and 14 to 152. Very large parts stop at the limit of int instead
        // of overflowing.
        build = base::SaturatingAdd(base::SaturatingMultiply(build, 10), *number);
    }
    return build;
}

} // namespace theGame
