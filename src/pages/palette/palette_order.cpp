/*
 * Translates palette entries to cell types and converts the player's order to and from its saved
 * text. Parsing accepts nothing but a full rearrangement of the default order, so its result can
 * be used to index the entry tables.
 */
#include "pages/palette/palette_order.h"

#include "base/text.h"
#include "grid/cell_types.h"

#include <algorithm>

namespace theGame {

int PaletteEntryType(int entry)
{
    return entry == 0 ? CELL_TYPE_WIRE : buildAddPageIdToCellIdReference.at(entry);
}

std::string FormatPaletteOrder(const PaletteOrder& order)
{
    // Position 0 is written as a constant, whatever the array holds there.
    std::string text = "-1";
    for (int position = 1; position < PALETTE_ENTRIES; ++position)
        text += "|" + std::to_string(order[position]);
    return text;
}

std::optional<PaletteOrder> ParsePaletteOrder(std::string_view text)
{
    const std::vector<std::string> fields = base::Split(text, '|');
    if (fields.size() != PALETTE_ENTRIES)
        return std::nullopt;

    // Position 0 keeps the default's -1; the first field of the text is not looked at.
    PaletteOrder order = buildAddPageDefaultSorting;
    // An unreadable number becomes 0, which the default order does not contain, so the check below
    // rejects it along with duplicates and gaps.
    for (int position = 1; position < PALETTE_ENTRIES; ++position)
        order[position] = base::TryParse<int>(fields[position]).value_or(0);
    if (!std::ranges::is_permutation(order, buildAddPageDefaultSorting))
        return std::nullopt;
    return order;
}

} // namespace theGame
