// What may be wired to what.
#include "grid/board.h"
#include "grid/power/wires.h"

namespace theGame {
namespace {

bool TakesDC(int x, int y)
{
    const int type = Cell(x, y).c_type;
    return type == CELL_TYPE_CAPACITOR || type == CELL_TYPE_DISTRIBUTION;
}

bool GivesDC(int x, int y)
{
    return IsCellTypeGroup(Cell(x, y).c_type, CELL_TYPE_DC);
}

} // namespace

// Fails only for a DC source at a destination that does not take DC. The reverse case is left to
// ACConnectConditionFail, so a caller has to ask both.
bool DCConnectConditionFail(int x, int y, int dest_x, int dest_y)
{
    return GivesDC(x, y) && !TakesDC(dest_x, dest_y);
}

bool ACConnectConditionFail(int x, int y, int dest_x, int dest_y)
{
    return !GivesDC(x, y) && TakesDC(dest_x, dest_y);
}

bool CanFeed(Place source, Place destination)
{
    // Source and destination must agree, both DC or both not, which is just what passes the two
    // checks above.
    return IsCellTypeGroup(Cell(destination).c_type, CELL_TYPE_DEST) &&
           GivesDC(source.x, source.y) == TakesDC(destination.x, destination.y);
}

bool CellCanBeConnectedWithOneSpace(int x, int y)
{
    for (int out = 1; out <= DISTRIBUTION_DIRECTIONS; ++out) {
        const Place part = GetPosByDirection(x, y, out);
        if (Cell(part).c_type != CELL_TYPE_VOID)
            continue;
        // The way back leads to (x, y) itself and is left out, so each empty place offers three
        // ways on.
        for (int onward = 1; onward <= DISTRIBUTION_DIRECTIONS; ++onward) {
            if (onward != GetReverseDirection(out) && CanFeed({x, y}, GetPosByDirection(part.x, part.y, onward)))
                return true;
        }
    }
    return false;
}

} // namespace theGame
