#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// The palette's entries and the order in which the player keeps them.
namespace theGame {

inline constexpr int PALETTE_ENTRIES = 23;

/// The entry at each position from 1 (the top) on. Position 0 takes no part: the wire cannot be moved.
using PaletteOrder = std::array<int, PALETTE_ENTRIES>;

/// The cell type of each entry; -1 stands for the wire.
inline constexpr std::array<int, PALETTE_ENTRIES> buildAddPageIdToCellIdReference{
    -1, 2, 4, 16, 11, 8, 14, 15, 13, 5, 6, 17, 18, 19, 20, 22, 23, 24, 25, 26, 27, 29, 30};

inline constexpr PaletteOrder buildAddPageDefaultSorting{-1, 17, 2, 18, 16, 1,  15, 3,  22, 4,  5, 6,
                                                         7,  8,  9, 10, 11, 12, 13, 19, 14, 20, 21};

inline PaletteOrder buildAddPageCustomSorting = buildAddPageDefaultSorting;

/// The cell type that an entry places, the wire included.
int PaletteEntryType(int entry);

/// The order as it is saved: "-1|17|2|...".
std::string FormatPaletteOrder(const PaletteOrder& order);

/// Reads a saved order; none unless it names every entry exactly once.
std::optional<PaletteOrder> ParsePaletteOrder(std::string_view text);

} // namespace theGame
