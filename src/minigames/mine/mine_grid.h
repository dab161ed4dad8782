// The shaft: its cells, their geometry, what a dig finds, and the file that keeps it.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace mineScript {

inline constexpr int COLUMNS_X = 11;
/// Rows. Cells are numbered column by column, each from the top.
inline constexpr int COLUMNS_Y = 37;
inline constexpr int MAX_ELEMENTS = COLUMNS_X * COLUMNS_Y;
/// The one dug cell of a new shaft, at the top centre.
inline constexpr int START_CELL = 185;

/// What a cell holds. The numbers are stored and never change.
enum CellValue : int {
    CELL_TYPE_HIDDEN = 0,
    CELL_TYPE_EMPTY = 1,
    CELL_TYPE_CHEST = 2,   ///< yellow, for the market
    CELL_TYPE_CHEST2 = 3,  ///< green, for the market
    CELL_TYPE_TAKEN = 4,   ///< an opened chest
    CELL_TYPE_BOOSTER = 5, ///< red: speeds the drill up
    CELL_TYPE_TIME = 6,    ///< magenta: cools the drill
    CELL_TYPE_MATH = 7,    ///< cyan: a puzzle
    CELL_TYPE_BOMB = 8,    ///< white
    CELL_TYPE_STONE1 = 9,  ///< the first of the gems
    CELL_TYPE_STONE5 = 13,
};

struct StorageMine {
    std::array<CellValue, MAX_ELEMENTS> cell{};
    /// Cells that are not hidden.
    int count = 0;
};

/// The shaft; all hidden until the page is first opened.
inline StorageMine storage;
/// The shaft differs from its file.
inline bool need_save = false;
/// The current slot's mine file; set at start-up.
inline std::string MINE_PATH_FILE;

constexpr int ColumnOf(int idx)
{
    return idx / COLUMNS_Y;
}

constexpr int RowOf(int idx)
{
    return idx % COLUMNS_Y;
}

/// The other cells within `radius` cells of `idx`, in ascending order. Radius 1 gives its four neighbours.
std::vector<int> CellsAround(int idx, int radius);
bool HasDugNeighbour(int idx);

/// Every change of a cell goes through here.
void SetCellVar(int idx, CellValue value);
/// Draws what a newly dug cell holds.
void SetCellRandomType(int idx);

/// Replaces the shaft by one in which only the start cell is dug.
void StartNewShaft();
/// Deletes the file of a finished shaft and starts a new one in its place, which the next close or save writes.
void ReplaceFinishedShaft();

/// Reads the shaft from its file; a missing or unreadable file gives a new one. An unsaved shaft is kept instead.
void Load();

/// Writes the shaft to its file if it has changed. After a failure it still counts as changed.
void Save();

} // namespace mineScript
