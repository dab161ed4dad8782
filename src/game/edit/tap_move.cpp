/*
 * Moves buildings on the board and places those selected in the store. A first tap picks a
 * building into movecell, and a second one drops it, releases it or picks another. Drop notes the
 * wires and units around the old place before the board changes and rebuilds them around the new
 * one. Two flags in buttonScript carry along whether the move began on the cell page.
 */
#include "game/edit/tap_move.h"

#include "game/edit/board_tap.h"
#include "game/edit/carbon_capture.h"
#include "game/edit/cell_color.h"
#include "game/edit/edit_page_objects.h"
#include "game/edit/marks.h"
#include "game/edit/remove_cells.h"
#include "game/edit/surroundings.h"
#include "game/input/board_press.h"
#include "game/store/store_strip.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/economy/emissions.h"
#include "grid/power/auto_wire.h"
#include "grid/power/power_flow.h"
#include "grid/power/storage.h"
#include "grid/power/wires.h"
#include "help/page/settings.h"
#include "notify/quests/quests.h"
#include "ui/navigation/pages.h"
#include "ui/sound.h"

namespace theGame {
namespace {

using namespace buttonScript;

void PlaceFromStore(Place place)
{
    const auto [x, y] = place;
    const auto [type, var] = eqScript::TakeSelected();
    SetCellVar(x, y, var, type);
    // For a capacitor the two resplit calls enclose the creation, so steps that create the cell
    // belong between them.
    if (type == CELL_TYPE_CAPACITOR)
        BeginDistributionResplit(x, y);
    Cell(place).c_mark = 0;
    Cell(place).c_systemmark = 1;
    CreateCell(x, y, false, false);
    InitCell(x, y, -1, -1);
    if (type == CELL_TYPE_CAPACITOR)
        FinishDistributionResplit(x, y);
    SetCapacitorSpriteByCapacity(x, y);
    SetGeneratorSpriteByFuel(x, y);
    RestoreCellColor(place);
    if (type == CELL_TYPE_BATTERY)
        UpdateTowerBatteriesWires(GetRegion(x, y));

    Sound(varlist::soundSelect1);
    notifyScript::CheckQuest(notifyScript::NOTIFY_QUEST_011_DISTRIBUTION);
    FinishCreateCell(x, y, false);
}

/// What a building had before it moved, in terms of its new place.
struct Attachments {
    struct Link {
        Place source;
        Place destination;
        WireConnections::Route oldParts;
    };
    std::vector<Link> wires;
    std::vector<int> unitDirections;
};

Attachments NoteAttachments(Place from, Place to)
{
    // Puts the new place wherever the old one was an end. Moving (3,4) to (6,4) turns a wire from
    // (3,4) to (9,9) into a link from (6,4) to (9,9).
    const auto moved = [&](Place end) { return end == from ? to : end; };
    Attachments attachments;
    for (const int wire : WiresAt(from)) {
        const auto parts = WireParts(wire);
        attachments.wires.push_back(
            {moved(WireSource(wire)), moved(WireDestination(wire)), {parts.begin(), parts.end()}});
    }
    // A unit is noted by its side and not by its place, so that Reattach can ask for one on the
    // same side of the new place.
    for (const Place unit : UnitsFacing(from))
        attachments.unitDirections.push_back(DirectionBetween(from, unit));
    return attachments;
}

void Reattach(Place building, const Attachments& attachments)
{
    const ui::MutedSounds muted;
    for (const auto& [source, destination, oldParts] : attachments.wires)
        WireConnections::Connect(source.x, source.y, destination.x, destination.y, PAGE_MOVE, oldParts, WIRE_MAX_LENGTH,
                                 false, std::nullopt);
    for (const int direction : attachments.unitDirections)
        GetAvailableAndCreatedCCSInCell(building.x, building.y, true, true, direction);
    // The restart and the emissions total run once, after the last unit, and not at all when no
    // unit came along.
    if (!attachments.unitDirections.empty()) {
        RestartCellPower(building.x, building.y);
        ReCalcWorldCO2();
    }
}

void Drop(Place to)
{
    // A copy, because ForgetPickedCell empties movecell further down. The caller has made sure
    // that a building is picked.
    const Place from = *movecell;
    // Read while the old wires and units are still on the board. With any other setting the lists
    // stay empty and Reattach restores nothing.
    const Attachments attachments = moveautoconnect == 0 ? NoteAttachments(from, to) : Attachments{};
    // Laying a wire passes through the main page, which clears these two.
    const bool fromCellPage = pageCellButtonMove;
    const bool leaveToMainPage = pageCellButtonMoveDontReturnToPageAdd;

    // The target may be a marked place of the building's own attachments, so the deletion comes
    // before the move.
    FinishDeleteCell(false);
    MoveCell(from.x, from.y, to.x, to.y);
    ForgetPickedCell();
    Sound(varlist::soundSelect1);
    Reattach(to, attachments);

    pageCellButtonMoveDontReturnToPageAdd = leaveToMainPage;
    if (fromCellPage)
        SetPage(PAGE_MAIN);
    notifyScript::CheckQuest(notifyScript::NOTIFY_QUEST_002_MOVE_BUILDING);
    notifyScript::CheckQuest(notifyScript::NOTIFY_QUEST_011_DISTRIBUTION);
}

void Pick(Place place)
{
    DetachMoveFromCellPage();
    // Runs before movecell changes, since it needs the previous building's place to give back its
    // colour.
    ReleasePickedCell();
    // A selection left in the store strip would make TapMovePage treat the next tap on a free
    // place as a purchase to put down instead of a drop.
    eqScript::ClearSelection();
    movecell = place;
    MarkConnectedCCSAndWiresAsWell(place.x, place.y);
    TintCell(place, colors::GREEN);
    varlist::pageMove_button_add.Show();
    Sound(varlist::soundSelect1);
}

void Release()
{
    DetachMoveFromCellPage();
    ReleasePickedCell();
    Sound(varlist::soundSelect2);
}

} // namespace

void TapMovePage(Place place)
{
    // What is marked belongs to the picked building, and makes room for it.
    const bool takenByPicked = Cell(place).c_mark != 0 && IsInBoughtRegion(place);
    // The order decides: a store selection comes before a drop on a free place, and a tap on the
    // picked building releases it before it could be picked again. With nothing picked, the
    // comparison with movecell is false.
    if (eqScript::HasSelection() && IsFreePlace(place))
        PlaceFromStore(place);
    else if (place == movecell)
        Release();
    else if (movecell && (IsFreePlace(place) || takenByPicked))
        Drop(place);
    else if (IsCellTypeMovable(Cell(place).c_type))
        Pick(place);
}

void ReleasePickedCell()
{
    // The tint has to be undone here, because ForgetPickedCell drops the place without touching
    // colours.
    if (movecell)
        RestoreCellColor(*movecell);
    ClearMarksAndTints();
    ForgetPickedCell();
}

void ForgetPickedCell()
{
    movecell.reset();
    ClearMarks();
    varlist::pageMove_button_add.Hide();
}

} // namespace theGame

namespace buttonScript {

void DetachMoveFromCellPage()
{
    if (pageCellButtonMove) {
        pageCellButtonMove = false;
        pageCellButtonMoveDontReturnToPageAdd = true;
    }
}

void PageCellButtonMove()
{
    using namespace theGame;
    SetPage(PAGE_MOVE);
    if (activePage != PAGE_MOVE)
        return; // the tutorial does not allow it yet
    OnClickCell(clicked_pos_x, clicked_pos_y);
    // Set after the click, because a pick made by it goes through DetachMoveFromCellPage, which
    // would switch the flag off again.
    pageCellButtonMove = true;
}

} // namespace buttonScript
