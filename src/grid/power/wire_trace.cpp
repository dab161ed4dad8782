/*
 * Walks the wire parts on the board cell by cell and yields either a list of places or a reason
 * for refusal. TraceWire finds the one neighbour whose entry direction points back to the source,
 * FollowParts goes on from exit to entry until it meets a possible destination, and JudgeEnds
 * applies the current rules to both ends. The cells are only read, so a refusal leaves nothing to
 * undo.
 */
#include "grid/power/wire_trace.h"

#include "grid/board.h"

namespace theGame {
namespace {

bool LeavesSource(Place part, Place source)
{
    const CellRecord& cell = Cell(part);
    return cell.c_type == CELL_TYPE_WIRE &&
           GetPosByDirection(part.x, part.y, GetReverseDirection(WireEntryDirection(cell.c_var))) == source;
}

WireTrace FollowParts(Place source, int direction)
{
    WireTrace trace{.firstDirection = direction};
    Place next = GetPosByDirection(source.x, source.y, direction);
    while (!IsCellTypeGroup(Cell(next).c_type, CELL_TYPE_DEST)) {
        const CellRecord& part = Cell(next);
        if (part.c_type != CELL_TYPE_WIRE)
            return {WIRE_BROKEN};
        // Checked before the part is stored, so six parts pass and a seventh is refused. The limit
        // is also the width of a WireCell row, and it ends a walk that runs in a circle.
        if (trace.parts.size() == WIRE_MAX_LENGTH)
            return {WIRE_TOO_LONG};
        if (WireEntryDirection(part.c_var) == 0)
            return {WIRE_BROKEN};
        // After a part with code 12 the direction is 2, so the next part needs a code from 20 to
        // 29.
        if (WireEntryDirection(part.c_var) != direction)
            return {WIRE_WRONG_ENTRY};
        trace.parts.push_back(next);
        direction = WireExitDirection(part.c_var);
        next = GetPosByDirection(next.x, next.y, direction);
    }
    trace.destination = next;
    return trace;
}

WireResult JudgeEnds(Place source, Place destination, bool refuseBurnt)
{
    if (DCConnectConditionFail(source.x, source.y, destination.x, destination.y))
        return WIRE_DC_INTO_AC;
    if (ACConnectConditionFail(source.x, source.y, destination.x, destination.y))
        return WIRE_AC_INTO_DC;
    const auto isBurnt = [](Place end) { return IsCellTypeGroup(Cell(end).c_type, CELL_TYPE_OVERSTATGROUP); };
    return refuseBurnt && (isBurnt(source) || isBurnt(destination)) ? WIRE_STATION_BURNT : WIRE_CONNECTED;
}

} // namespace

WireTrace TraceWire(Place source, bool refuseBurnt)
{
    int leaving = 0;
    for (int dir = 1; dir <= DISTRIBUTION_DIRECTIONS; ++dir) {
        if (!LeavesSource(GetPosByDirection(source.x, source.y, dir), source))
            continue;
        if (leaving != 0) {
            const bool isStation = IsCellTypeGroup(Cell(source).c_type, CELL_TYPE_DEST);
            return {isStation ? WIRE_SEVERAL_LEAVE_STATION : WIRE_SEVERAL_LEAVE_PLANT};
        }
        leaving = dir;
    }
    if (leaving == 0)
        return {WIRE_NONE_LEAVES};

    WireTrace trace = FollowParts(source, leaving);
    if (trace.result == WIRE_CONNECTED)
        trace.result = JudgeEnds(source, trace.destination, refuseBurnt);
    return trace;
}

} // namespace theGame
