/*
 * Marks and unmarks cells for deletion and shows a tally of what is marked. The marks live in the
 * board's cells, where zero means unmarked, so no separate list has to be kept in step.
 * TapDeletePage changes the marks first and then has UpdateDeletePageText count them afresh. A
 * building takes its wires and units along, and the value of a mark tells such attachments from
 * what was tapped itself.
 */
#include "game/edit/tap_delete.h"

#include "game/edit/edit_page_objects.h"
#include "game/edit/marks.h"
#include "game/edit/surroundings.h"
#include "game/input/slide_mode.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/power/wires.h"
#include "ui/messages/critical_window.h"
#include "ui/sound.h"

#include <algorithm>
#include <numeric>

namespace theGame {
namespace {

bool IsMarked(Place place)
{
    return Cell(place).c_mark != 0;
}

bool HasMarkedEnd(int wire)
{
    return IsMarked(WireSource(wire)) || IsMarked(WireDestination(wire));
}

void Mark(Place place)
{
    // A wire gets its own number as its mark, a building its cell id. The value matters beyond
    // being non-zero, because UnmarkAttachments clears only cells that hold ATTACHMENT_MARK.
    if (const CellRecord& cell = Cell(place); cell.c_type == CELL_TYPE_WIRE) {
        SetWireMark(cell.c_wire, cell.c_wire);
    } else {
        SetMark(place, ConvertCellToID(place.x, place.y));
        MarkConnectedCCSAndWiresAsWell(place.x, place.y);
    }
}

/// What the player marked by itself stays marked, and so does a wire whose other end is going.
void UnmarkAttachments(Place building)
{
    for (const Place unit : UnitsFacing(building)) {
        if (Cell(unit).c_mark == ATTACHMENT_MARK)
            SetMark(unit, 0);
    }
    for (const int wire : WiresAt(building)) {
        // The first part's mark stands for the whole wire.
        if (Cell(WireParts(wire).front()).c_mark == ATTACHMENT_MARK && !HasMarkedEnd(wire))
            SetWireMark(wire, 0);
    }
}

/// False for a wire or unit that has to go because its building does.
bool Unmark(Place place)
{
    const CellRecord& cell = Cell(place);
    if (cell.c_type == CELL_TYPE_WIRE) {
        if (HasMarkedEnd(cell.c_wire))
            return false;
        SetWireMark(cell.c_wire, 0);
        return true;
    }
    if (IsCellTypeGroup(cell.c_type, CELL_TYPE_CCS) && IsMarked(PlantOf(place)))
        return false;
    // The building's own mark has to go first: UnmarkAttachments asks HasMarkedEnd, which would
    // otherwise still find this end marked and keep every wire.
    SetMark(place, 0);
    UnmarkAttachments(place);
    return true;
}

struct TypeCount {
    int type = 0;
    int count = 0;
};

/// The marked types, the most numerous first. A wire counts once, however long it is.
std::vector<TypeCount> CountMarkedTypes()
{
    std::vector<TypeCount> counts(CELL_TYPE_MAX);
    for (const Place place : ALL_PLACES) {
        const CellRecord& cell = Cell(place);
        if (cell.c_mark == 0 || (cell.c_type == CELL_TYPE_WIRE && place != WireCell.at(cell.c_wire).front()))
            continue;
        counts.at(cell.c_type).type = cell.c_type;
        ++counts.at(cell.c_type).count;
    }
    std::erase_if(counts, [](const TypeCount& entry) { return entry.count == 0; });
    // Types with equal counts stay in the order of their type numbers, so the icons do not swap
    // places between taps.
    std::ranges::stable_sort(counts, std::greater{}, &TypeCount::count);
    return counts;
}

} // namespace

void TapDeletePage(Place place)
{
    if (!IsCellTypeDeletable(Cell(place).c_type) || critical_error_type == QUERY_PAGEDELETE)
        return;
    if (!IsMarked(place)) {
        Mark(place);
        // In slide mode a marked place is left as it is, so a finger that crosses a cell twice
        // does not undo its mark.
        Sound(varlist::soundSelect1);
    } else if (!buttonScript::pageBuild_slidemode && Unmark(place)) {
        Sound(varlist::soundSelect2);
    }
    UpdateDeletePageText(false);
}

void UpdateDeletePageText(bool reset)
{
    using namespace varlist;
    constexpr int LAST_SLOT = DELETE_CELLS - 1;
    const std::vector<TypeCount> counts = reset ? std::vector<TypeCount>{} : CountMarkedTypes();
    for (int slot = 0; slot < DELETE_CELLS; ++slot) {
        const scene::Object image = pageDelete_DeleteCell_Image.at(slot);
        const scene::Object text = pageDelete_DeleteCell_Text.at(slot);
        const bool used = slot < std::ssize(counts);
        text.SetActive(used);
        image.SetActive(used && slot < LAST_SLOT);
        if (!used)
            continue;
        if (slot < LAST_SLOT) {
            image.SetSprite(GetCellTypeSprite(counts[slot].type));
            text.SetText(std::to_string(counts[slot].count));
        } else {
            // The last slot has no icon and sums up all remaining types. With four slots and
            // counts of 9, 5, 3, 2, 1 and 1, the first three show 9, 5 and 3, and the last shows
            // "+4".
            const int rest = std::transform_reduce(counts.begin() + slot, counts.end(), 0, std::plus{},
                                                   [](const TypeCount& entry) { return entry.count; });
            text.SetText("+" + std::to_string(rest));
        }
    }
}

} // namespace theGame
