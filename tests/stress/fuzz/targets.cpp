/*
 * Feeds arbitrary bytes to the readers of records, rich text, backups and board rows, and checks
 * what must hold afterwards. Input that a reader refuses is a normal result, while a broken rule
 * is thrown by Require as std::logic_error. StartGame has to run first, because the targets work
 * on one game that lives as long as the process. Inputs follow each other in that game, so the
 * targets that change it also put it back.
 */
#include "stress/fuzz/targets.h"

#include "base/utf8.h"
#include "driver/player.h"
#include "grid/board.h"
#include "grid/power/wires.h"
#include "grid/regions.h"
#include "persistence/online/backup_codec.h"
#include "persistence/prefs_cache.h"
#include "persistence/record/record.h"
#include "persistence/save/board_loader.h"
#include "persistence/save/board_rows.h"
#include "persistence/save/local_backup.h"
#include "persistence/save/save_slots.h"
#include "persistence/save/save_writer.h"
#include "platform/debug_log.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/render/text_layout.h"
#include "platform/scene/rich_text.h"
#include "support/boards.h"
#include "ui/messages/critical_window.h"

#include <array>

namespace fuzz {
namespace {

using namespace theGame;

// Empty until StartGame, so that no game is built during static initialization.
std::optional<test::Player> player;

void Require(bool holds, const char* fault)
{
    if (!holds)
        throw std::logic_error(fault);
}

// Input that is no record ends in record::Error and is fine. What was read and written once must
// then read and write unchanged; the input itself may differ from its first rewriting. The second
// reading stands outside the try, so a refusal of our own output counts as a fault.
void ReadRecord(std::string_view input)
{
    std::string written;
    try {
        written = record::Serialize(record::Deserialize(input));
    } catch (const record::Error&) {
        return;
    }
    Require(record::Serialize(record::Deserialize(written)) == written, "a record changes from save to save");
}

void ShowRichText(std::string_view input)
{
    const scene::RichText text = scene::ParseRichText(input);
    // Decoding and encoding gives back the same bytes only when they were valid UTF-8.
    Require(utf8::Encode(utf8::Decode(text.plain)) == text.plain, "the plain text is not UTF-8");
    for (const scene::TextSpan& span : text.spans)
        Require(span.begin <= span.end && span.end <= text.plain.size(), "a span lies outside the text");
    Require(scene::ParseRichText(scene::EscapeRichText(input)).spans.empty(), "an escaped tag took effect");

    const render::TextLayout layout(std::string(input), {.fontSize = 30, .wrap = true, .box = {400, 200}});
    // The results are not looked at: laying out the text and finding a caret in its middle must
    // merely not crash.
    layout.CaretBox(layout.PositionAt(layout.Size() / 2));
}

void ImportBackup(std::string_view input)
{
    constexpr int SLOT = 1;
    ParseBackupList(input);
    const std::optional<std::string> backup = DecodeBackupExport(input);
    if (!backup)
        return;
    // Counted before the import and again after the slot is erased; a key left in another place
    // makes the second count larger.
    const std::size_t keysBefore = prefs::KeysWithPrefix("").size();
    files::WriteAll(SlotFilePath(SlotFile::Backup, SLOT), MoveBackupToSlot(*backup, SLOT));
    BackupCheck(BackupMode::Replay, SLOT);
    EraseSaveIdx(SLOT);
    Require(prefs::KeysWithPrefix("").size() == keysBefore, "the import wrote outside its slot");
}

/// Two bytes make a cell, so that nearly every change gives another building and not just another unknown type.
SavedCell ToCell(unsigned char type, unsigned char value)
{
    constexpr int SMALL_VALUES = 200;
    constexpr int LARGE_STEP = 1'400'000;
    // Values below 200 stand for themselves, and the rest climb in large steps: 200 gives
    // 1,400,000 and 255 gives 56 * 1,400,000 = 78,400,000. The remainder keeps the type within 0
    // to CELL_TYPE_MAX.
    return {type % (CELL_TYPE_MAX + 1), value < SMALL_VALUES ? value : (value - SMALL_VALUES + 1) * LARGE_STEP};
}

/// Fills the regions along the board's left edge, from the corner up.
void PlantRows(std::string_view input)
{
    for (int y = 0; y < MAX_CELLS; ++y) {
        SavedRow row;
        // Takes two bytes for a cell; once fewer are left, the remaining cells keep their default.
        // Rows are still written to the end, which replaces those of the input before.
        for (auto* cell = row.begin(); cell != row.end() && input.size() >= 2; ++cell, input.remove_prefix(2))
            *cell = ToCell(input[0], input[1]);
        PrefsCache::SetString(BoardRowKey(0, y), EncodeBoardRow(row));
    }
}

void ClearBoard()
{
    for (int id = WIRE_MIN_COUNT; id < wirecell_lastid; ++id)
        DeleteWire(id);
    for (const auto [x, y] : ALL_PLACES) {
        if (Cell(x, y).c_type != CELL_TYPE_VOID)
            DestroyCell(x, y, false);
    }
}

/// Loads the board as a start would, lets the power flow for a second, and takes it all down again.
void LoadBoard(std::string_view input)
{
    // Rows planted below are properly encoded, so this is where the decoder meets raw bytes, at
    // most as many as an encoded empty row has.
    DecodeBoardRow(input.substr(0, EncodeBoardRow({}).size()));
    ClearBoard();
    PlantRows(input);
    BoardLoadTally tally;
    LoadBoardRows(tally);
    PlaceInertCell();
    ConnectCells(tally);
    SwitchGridOn(tally);
    RemoveLooseWireCells(tally);
    player->Wait(1);
    test::StartEmptyGrid();
    // The checks follow the takedown, so its errors count as well and a throw leaves the grid
    // empty for the next input.
    Require(debuglog::ErrorCount() == 0, "a step of a frame threw");
    Require(critical_error_type != ERROR_NEGATIVE_CURRENT, "negative current");
}

constexpr std::array TARGETS{
    Target{"record", ReadRecord},
    Target{"rich_text", ShowRichText},
    Target{"backup_import", ImportBackup},
    Target{"board_rows", LoadBoard},
};

} // namespace

std::span<const Target> Targets()
{
    return TARGETS;
}

void StartGame(const std::string& dataFolder)
{
    // The player must exist before the grid is emptied and the regions are bought, as both act on
    // its game.
    player.emplace(test::Options{.dataFolder = dataFolder, .forests = false});
    test::StartEmptyGrid();
    for (int region = 0; region < REGION_COUNT; ++region)
        PlayerBuyGras(region);
    // A save would leave rows of one input for the next.
    debugSaveAllNoSave = true;
}

} // namespace fuzz
