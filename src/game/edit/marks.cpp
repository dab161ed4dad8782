/*
 * Writes the marks that select cells for editing and keeps their tints in step, except in
 * ClearMarks, which resets the marks alone.
 */
#include "game/edit/marks.h"

#include "game/edit/cell_color.h"
#include "game/edit/surroundings.h"
#include "grid/board.h"
#include "grid/power/wires.h"

namespace theGame {

void SetMark(Place place, int mark)
{
    Cell(place).c_mark = mark;
    SetCellColor(place.x, place.y, mark == 0 ? CELL_COLOR_BY_STATE : CELL_COLOR_MARKED);
}

void SetWireMark(int wire, int mark)
{
    for (const Place part : WireParts(wire))
        SetMark(part, mark);
}

void MarkConnectedCCSAndWiresAsWell(int x, int y)
{
    for (const Place unit : UnitsFacing({x, y})) {
        // A unit that already has a mark of its own keeps it.
        if (Cell(unit).c_mark == 0)
            SetMark(unit, ATTACHMENT_MARK);
    }
    for (const int wire : WiresAt({x, y})) {
        // SetWireMark gives all parts the same mark, so the first part answers for the whole wire.
        if (Cell(WireParts(wire).front()).c_mark == 0)
            SetWireMark(wire, ATTACHMENT_MARK);
    }
}

void ClearMarks()
{
    for (CellRecord& cell : Cell)
        cell.c_mark = 0;
}

void ClearMarksAndTints()
{
    for (const Place place : ALL_PLACES) {
        if (Cell(place).c_mark != 0)
            SetMark(place, 0);
    }
}

} // namespace theGame
