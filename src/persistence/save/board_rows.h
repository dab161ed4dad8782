#pragma once

#include "grid/place.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// The board is saved in pieces of one row of one region: eleven cells, each a type digit and a four-digit value.
namespace theGame {

struct SavedCell {
    int type = 0;
    int var = 0;
    friend bool operator==(SavedCell, SavedCell) = default;
};

using SavedRow = std::array<SavedCell, REGION_SIDE>;

/// Values are held within 0 and MAX_SAVE_VAR.
std::string EncodeBoardRow(const SavedRow& row);
/// Nothing for a text of the wrong length. Types and values come back unchecked.
std::optional<SavedRow> DecodeBoardRow(std::string_view text);

/// Writes one piece of board row y into the preferences; a piece with nothing built on it has no key.
void SaveCellSector(int part, int y);

/// Calls `visit(part, y)` for every piece, in the order in which they are saved.
template <class Visit>
void ForEachBoardRow(Visit visit)
{
    for (int y = 0; y < MAX_CELLS; ++y)
        for (int part = 0; part < MAX_PARTS_SECTORS_SVPC; ++part)
            visit(part, y);
}

} // namespace theGame
