#include "minigames/mine/mine_grid.h"

#include "minigames/mine/finds/bomb.h"
#include "persistence/log/error_log.h"
#include "persistence/record/record.h"
#include "platform/files.h"
#include "platform/rng.h"

#include <fmt/core.h>

#include <algorithm>

namespace mineScript {
namespace {

constexpr const char* STORAGE_CLASS = "StorageMine";

/// A dig draws these lots in turn, each one in `odds`, and finds the first that it wins.
struct Lot {
    int odds;
    CellValue prize;
};

constexpr std::array LOTTERY{
    Lot{4, CELL_TYPE_CHEST}, Lot{10, CELL_TYPE_CHEST2}, Lot{60, CELL_TYPE_BOOSTER}, Lot{45, CELL_TYPE_TIME},
    Lot{35, CELL_TYPE_MATH}, Lot{65, CELL_TYPE_BOMB},   Lot{35, CELL_TYPE_STONE1},
};

CellValue DrawFind()
{
    for (const auto [odds, prize] : LOTTERY) {
        if (rng::Range(0, odds) != 0)
            continue;
        if (prize == CELL_TYPE_STONE1)
            return static_cast<CellValue>(rng::Range(CELL_TYPE_STONE1, CELL_TYPE_STONE5 + 1));
        return prize;
    }
    return CELL_TYPE_EMPTY;
}

StorageMine FromRecord(const record::Object& stored)
{
    const auto& values = stored.Get<std::vector<int>>("cell");
    const auto isKnown = [](int value) { return value >= CELL_TYPE_HIDDEN && value <= CELL_TYPE_STONE5; };
    if (values.size() != MAX_ELEMENTS || !std::ranges::all_of(values, isKnown))
        throw record::Error("the cells are not those of a shaft");

    StorageMine shaft;
    std::ranges::transform(values, shaft.cell.begin(), [](int value) { return static_cast<CellValue>(value); });
    shaft.count = MAX_ELEMENTS - static_cast<int>(std::ranges::count(shaft.cell, CELL_TYPE_HIDDEN));
    if (shaft.count == 0)
        throw record::Error("the shaft has no cell to dig from");
    if (shaft.count != stored.Get<int>("count")) {
        theGame::ToLog("[error] at (0xC8)");
        need_save = true; // so that the count is repaired in the file too
    }
    return shaft;
}

} // namespace

std::vector<int> CellsAround(int idx, int radius)
{
    std::vector<int> cells;
    for (int other = 0; other < MAX_ELEMENTS; ++other) {
        const int across = ColumnOf(other) - ColumnOf(idx);
        const int down = RowOf(other) - RowOf(idx);
        if (other != idx && across * across + down * down <= radius * radius)
            cells.push_back(other);
    }
    return cells;
}

bool HasDugNeighbour(int idx)
{
    return std::ranges::any_of(CellsAround(idx, 1), [](int other) { return storage.cell[other] != CELL_TYPE_HIDDEN; });
}

void SetCellVar(int idx, CellValue value)
{
    storage.cell.at(idx) = value;
    need_save = true;
}

void SetCellRandomType(int idx)
{
    SetCellVar(idx, DrawFind());
}

void StartNewShaft()
{
    storage = {.count = 1};
    SetCellVar(START_CELL, CELL_TYPE_EMPTY);
}

void ReplaceFinishedShaft()
{
    try {
        files::Delete(MINE_PATH_FILE);
    } catch (const files::Error&) {
        // The new shaft, which is to be saved, takes the old one's place at the next write all the same.
    }
    StartNewShaft();
}

void Load()
{
    if (need_save)
        return;
    if (!files::Exists(MINE_PATH_FILE)) {
        StartNewShaft();
        return;
    }
    std::int64_t length = 0;
    try {
        length = files::Length(MINE_PATH_FILE);
        if (length == 0)
            theGame::ToLog("[error] at (0xC7:01)");
        storage = FromRecord(record::Read(MINE_PATH_FILE, STORAGE_CLASS));
    } catch (const std::runtime_error& error) {
        StartNewShaft();
        theGame::ToLog(fmt::format("[error] at (0xC7:02:{0}:{0}) {1}", length, error.what()));
    }
}

void Save()
{
    if (!need_save)
        return;
    std::vector<int> cells(storage.cell.begin(), storage.cell.end());
    // A bomb that burns is stored as it was before it was lit: a game that is left now will not see the blast.
    const bool bombBurns = explosion_timer != 0 && explosion_idx >= 0 && explosion_idx < MAX_ELEMENTS;
    if (bombBurns)
        cells[explosion_idx] = CELL_TYPE_BOMB;
    record::Object stored(STORAGE_CLASS);
    stored.Add("cell", std::move(cells)).Add("count", storage.count);
    try {
        record::Write(MINE_PATH_FILE, stored);
        // Until the blast, the file holds the bomb and the shaft an opened cell.
        need_save = bombBurns;
    } catch (const files::Error& error) {
        // The step reached: 1 when the file cannot be made, 2 when the record cannot go into it, 3 when it cannot
        // take the old file's place.
        const int step = error.Action() == "open" ? 1 : error.Action() == "rename" ? 3 : 2;
        theGame::ToLog(fmt::format("[error] at (0xC7:05:{}) {}", step, error.what()));
    } catch (const std::runtime_error& error) {
        // The record could not be put into bytes; every failure of the file itself is a files::Error.
        theGame::ToLog(fmt::format("[error] at (0xC7:05:0) {}", error.what()));
    }
}

} // namespace mineScript
