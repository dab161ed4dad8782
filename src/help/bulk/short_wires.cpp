#include "help/bulk/short_wires.h"

#include "game/edit/cell_color.h"
#include "game/edit/wire_draft.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/power/auto_wire.h"
#include "grid/power/wires.h"
#include "grid/regions.h"
#include "help/bulk/replace_buildings.h"
#include "notify/tutorial/tutorial.h"

namespace buttonScript::classAdvancedPage {
namespace {

using namespace theGame;

/// Writes the part straight to the board: the build page would redraw its overlays for each of a thousand wires.
bool TryWire(Place source, Place part, Place destination)
{
    if (!Regions_active.at(GetRegion(part.x, part.y)))
        return false;
    const int entry = GetDirection(source.x, source.y, part.x, part.y);
    const int exit = GetDirection(part.x, part.y, destination.x, destination.y);
    PutBuilding(part, CELL_TYPE_WIRE, WireCode(entry, exit));
    SetSpriteWireByDirection(part.x, part.y);

    if (InitWire(source.x, source.y, true) != WIRE_CONNECTED) {
        DestroyCell(part.x, part.y, false);
        return false;
    }
    SetCellColor(part.x, part.y, CELL_COLOR_BY_STATE);
    return true;
}

} // namespace

bool CanTakeShortWire(Place source)
{
    // The tutorial waits for the player to lay its wire by hand.
    if (tutorial_status < tutorial_part1_completed)
        return false;
    const CellRecord& cell = Cell(source);
    return IsCellTypeGroup(cell.c_type, CELL_TYPE_SOURCE) && !IsBurntType(cell.c_type) && cell.c_wire < 1 &&
           CellCanBeConnectedWithOneSpace(source.x, source.y);
}

void LayShortWire(Place source)
{
    using namespace WireConnections;
    constexpr std::size_t PLACES_IN_ROUTE = 3;
    for (const Route& route : FindAll(source.x, source.y, ANY_DESTINATION.x, ANY_DESTINATION.y, 1, true)) {
        if (route.size() == PLACES_IN_ROUTE && TryWire(source, route[1], route[2]))
            return;
    }
}

} // namespace buttonScript::classAdvancedPage
