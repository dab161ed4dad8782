/*
 * Keeps a copy of the charge of each storage cell in memory and in a file of the save slot.
 * DoAction refreshes the copy from the board, Save writes it out and Load brings it back; DoAction
 * itself does not touch the file.
 */
#include "grid/progress/storage_snapshot.h"

#include "grid/board.h"
#include "grid/constants.h"
#include "grid/progress/level.h"
#include "persistence/log/error_log.h"
#include "persistence/record/record.h"
#include "platform/debug_log.h"
#include "platform/files.h"

#include <algorithm>

namespace glitchfix_storageenergylvlup {
namespace {

using theGame::MAX_CELLS;

constexpr const char* RECORD_CLASS = "storage_glitchfix_storageenergylvlup";
constexpr const char* RECORD_FIELD = "Cell";

} // namespace

void DoAction()
{
    // From the last regular level on, the snapshot stays as it was.
    if (theGame::playerLvl >= theGame::MAX_LEVEL)
        return;
    for (const theGame::Place place : theGame::ALL_PLACES) {
        const theGame::CellRecord& cell = theGame::Cell(place);
        if (IsCellTypeGroup(cell.c_type, theGame::CELL_TYPE_CAPABATTGROUP))
            storage.Cell(place) = cell.c_var;
    }
}

void Load()
{
    // Zeroed before anything can fail, so each early way out leaves an empty snapshot and not that
    // of another slot.
    storage = {};
    if (!files::Exists(PATH_FILE))
        return;
    try {
        const record::Object saved = record::Read(PATH_FILE, RECORD_CLASS);
        const auto& grid = saved.Get<record::IntGrid>(RECORD_FIELD);
        // The number of values is checked apart from the stated rows and columns, because the copy
        // below writes as many as there are into an array of fixed size.
        if (grid.rows != MAX_CELLS || grid.columns != MAX_CELLS || grid.values.size() != theGame::ALL_PLACES.size())
            throw record::Error("the storage snapshot does not fit the board");
        std::ranges::copy(grid.values, storage.Cell.begin());
    } catch (const std::exception& error) {
        debuglog::Print(std::string("catch1 ") + error.what());
    }
}

void Save()
{
    try {
        record::Object saved(RECORD_CLASS);
        saved.Add(RECORD_FIELD, record::IntGrid{MAX_CELLS, MAX_CELLS, {storage.Cell.begin(), storage.Cell.end()}});
        record::Write(PATH_FILE, saved);
    } catch (const std::exception& error) {
        debuglog::Print(std::string("catch2 ") + error.what());
        theGame::ToLog(std::string("[error] at snapshot:save:") + error.what());
    }
}

} // namespace glitchfix_storageenergylvlup
