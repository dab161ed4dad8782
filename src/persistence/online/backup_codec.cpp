/*
 * Translates between a local backup file and the one-line text sent to the service, and reads the
 * service's list of backups. Export runs the escape table forwards and import runs it backwards;
 * the decoded text can then be moved to another slot by rewriting its key prefixes.
 */
#include "persistence/online/backup_codec.h"

#include "base/text.h"

#include <fmt/core.h>

#include <array>

namespace theGame {
namespace {

struct Escape {
    std::string_view plain;
    std::string_view escaped;
};

constexpr std::array ESCAPES{Escape{"\r\n", "/ @A0 "}, Escape{"'", "/ @A1 "}, Escape{"\t", "/ @A2 "}};
constexpr std::string_view END_MARKER = "/ @A3 ";

enum ListField { CODE, ACTIVE, ADDED, UNUSED, USED, CASH, DAY, LEVEL, LIST_FIELD_COUNT };

} // namespace

std::string EncodeBackupExport(std::string_view backupFile)
{
    // No table entry touches the marker, so it is still there after decoding. The line "0_a" with
    // its break becomes "0_a/ @A0 / @A3 / @A0 ".
    std::string text = fmt::format("{}{}\r\n", backupFile, END_MARKER);
    for (const auto [plain, escaped] : ESCAPES)
        text = base::ReplaceAll(text, plain, escaped);
    return text;
}

std::optional<std::string> DecodeBackupExport(std::string_view exportText)
{
    std::string text(exportText);
    for (const auto [plain, escaped] : ESCAPES)
        text = base::ReplaceAll(text, escaped, plain);
    return base::Contains(text, END_MARKER) ? std::optional(text) : std::nullopt;
}

std::string MoveBackupToSlot(std::string_view decodedBackup, int idx)
{
    std::string moved;
    // Swaps whatever stands before the first underscore for the new slot: "0_day_x" moved to slot
    // 3 becomes "3_day_x". Lines without an underscore are dropped, among them an end marker on a
    // line of its own.
    for (const std::string& line : base::SplitLines(decodedBackup))
        if (const std::size_t afterSlot = line.find('_'); afterSlot != std::string::npos)
            moved += fmt::format("{}{}\r\n", idx, line.substr(afterSlot));
    return moved;
}

std::vector<ListedBackup> ParseBackupList(std::string_view reply)
{
    std::vector<ListedBackup> backups;
    for (const std::string& entry : base::Split(reply, '#')) {
        const std::vector<std::string> fields = base::Split(entry, '|');
        // The UNUSED field counts towards the eight although it is not copied.
        if (fields.size() == LIST_FIELD_COUNT)
            backups.push_back({.code = fields[CODE],
                               .active = fields[ACTIVE] == "1",
                               .added = fields[ADDED],
                               .used = fields[USED],
                               .cash = fields[CASH],
                               .day = fields[DAY],
                               .level = fields[LEVEL]});
    }
    return backups;
}

} // namespace theGame
