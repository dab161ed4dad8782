#include "game/input/board_drags.h"

#include "game/edit/board_tap.h"
#include "game/edit/build_purchase.h"
#include "game/edit/build_selection.h"
#include "game/edit/confirm_delete.h"
#include "game/edit/surroundings.h"
#include "game/input/camera.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/power/auto_wire.h"
#include "grid/power/stations.h"
#include "grid/power/wires.h"
#include "platform/input.h"
#include "ui/navigation/pages.h"
#include "ui/objects/board_objects.h"
#include "ui/sound.h"

#include <algorithm>
#include <optional>

namespace theGame {
namespace {

using buttonScript::SetPage;

struct Drag {
    /// Answers the finger's arrival at a place.
    void (*follow)(Drag& drag, Place pointed);
    /// The building being carried, or the source of the wire: its id changes whenever it is laid again.
    Place subject;
    Place lastPointed;
};

std::optional<Drag> activeDrag;

void Begin(const Drag& drag)
{
    activeDrag = drag;
    touchForce = {};
    varlist::backgroundGras2.Show();
}

/// A building can go to a free place, or to one that only its own wires and units take up.
bool CanCarryTo(Place building, Place target)
{
    const CellRecord& cell = Cell(target);
    if (cell.c_type == CELL_TYPE_WIRE)
        return std::ranges::count(WiresAt(building), cell.c_wire) > 0;
    return IsFreePlace(target) || std::ranges::count(UnitsFacing(building), target) > 0;
}

bool MoveSilently(Place from, Place to)
{
    const ui::MutedSounds muted;
    SetPage(PAGE_MOVE);
    if (activePage != PAGE_MOVE)
        return false;
    OnClickCell(from.x, from.y);
    OnClickCell(to.x, to.y);
    SetPage(PAGE_MAIN);
    return true;
}

void CarryBuilding(Drag& drag, Place pointed)
{
    if (!CanCarryTo(drag.subject, pointed))
        return;
    WithdrawConfirmDelete();
    if (MoveSilently(drag.subject, pointed)) {
        drag.subject = pointed;
        Sound(varlist::soundSelect1);
    }
}

WireConnections::Route RouteOf(int wire)
{
    WireConnections::Route route{WireSource(wire)};
    route.insert(route.end(), WireParts(wire).begin(), WireParts(wire).end());
    route.push_back(WireDestination(wire));
    return route;
}

/// Lays the wire anew through a place, or as it was when there is no such route.
bool RelayThrough(int wire, Place via)
{
    const ui::MutedSounds muted;
    const WireConnections::Route old = RouteOf(wire);
    DeleteWire(wire);
    if (WireConnections::Connect(old.front().x, old.front().y, old.back().x, old.back().y, PAGE_MAIN, {},
                                 WIRE_MAX_LENGTH, false, via))
        return true;

    buttonScript::SelectBuyCell(CELL_TYPE_WIRE, false);
    for (const auto [x, y] : old)
        OnClickCell(x, y);
    buttonScript::FinishBuyCell();
    SetPage(PAGE_MAIN);
    return false;
}

void PullWire(Drag& drag, Place pointed)
{
    const int wire = Cell(drag.subject).c_wire;
    const CellRecord& cell = Cell(pointed);
    const bool ownPart = cell.c_type == CELL_TYPE_WIRE && cell.c_wire == wire;
    if (wire < WIRE_MIN_COUNT || !(cell.c_type == CELL_TYPE_VOID || ownPart))
        return;
    if (setAllStationOverTimer != 0)
        return; // no wire can be connected during an overload alarm, not even the old one
    WithdrawConfirmDelete();
    if (RelayThrough(wire, pointed))
        Sound(varlist::soundSelect1);
}

} // namespace

void BeginFastMove(Place building)
{
    Begin({.follow = CarryBuilding, .subject = building, .lastPointed = building});
}

void BeginReroute(Place wirePart)
{
    Begin({.follow = PullWire, .subject = WireSource(Cell(wirePart).c_wire), .lastPointed = wirePart});
}

bool IsDraggingOnBoard()
{
    return activeDrag.has_value();
}

void StepBoardDrag()
{
    const Place pointed = GetXYFromMousePosition();
    if (!activeDrag || !input::Held() || !IsOnBoard(pointed.x, pointed.y) || pointed == activeDrag->lastPointed)
        return;
    // Following goes through other pages, which may end the press and always hide the grid.
    Drag drag = *activeDrag;
    drag.lastPointed = pointed;
    drag.follow(drag, pointed);
    Begin(drag);
}

void EndBoardDrag()
{
    if (!activeDrag)
        return;
    activeDrag.reset();
    varlist::backgroundGras2.Hide();
}

} // namespace theGame
