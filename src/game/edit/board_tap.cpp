/*
 * Sends a tap on a board cell to the handler of the open page. The main page is handled here: a
 * forest is cleared for cash, and a clickable cell is either served on the spot by fast capture or
 * opens its cell page. lastFastCapture links one tap to the next, so the outcome depends on which
 * cell was served before.
 */
#include "game/edit/board_tap.h"

#include "base/numeric.h"
#include "game/edit/hover.h"
#include "game/edit/tap_build.h"
#include "game/edit/tap_delete.h"
#include "game/edit/tap_move.h"
#include "game/input/board_press.h"
#include "game/input/camera.h"
#include "game/input/hold_capture.h"
#include "game/input/hold_refuel.h"
#include "game/loop/curtain.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/economy/money.h"
#include "grid/economy/storage_sale.h"
#include "grid/economy/supply.h"
#include "grid/timer/second_timer.h"
#include "notify/saved_ints.h"
#include "notify/tutorial/tutorial.h"
#include "pages/cell/bar_animation.h"
#include "pages/store/store_state.h"
#include "ui/effects/board_effects.h"
#include "ui/navigation/pages.h"
#include "ui/sound.h"

namespace theGame {
namespace {

// The multiplier is applied before the truncation to whole cash. The hover is redone only if the
// camera stands on the cleared cell.
void ClearForest(Place place)
{
    forestScript::DeleteElement(Cell_go(place));
    DestroyCell(place.x, place.y, true);
    AddPlayerCash(base::Trunc<std::uint64_t>(population_Multiplier * FOREST_CASH), false, false);
    Sound(varlist::soundCollect);
    if (GetCameraPlace() == place)
        HoverCell(place.x, place.y);
    ++sv20ints[SV20INTS_TOTAL_FORESTS];
}

bool TutorialWantsAHold(int type)
{
    return (tutorial_status == TUTORIAL_CRANK && type == CELL_TYPE_MANUAL) ||
           (tutorial_status == TUTORIAL_SELL_ENERGY && type == CELL_TYPE_CAPACITOR);
}

/// With fast capture on, the first tap empties storage or fills a tank. False when there is nothing to do.
bool ServeByFastCapture(Place place)
{
    const int id = ConvertCellToID(place.x, place.y);
    if (managerStore_8 != FAST_CAPTURE_ON || id == lastFastCapture)
        return false;

    const CellRecord& cell = Cell(place);
    if (IsWorthCapturing(place))
        CollectAllEnergyFromCapacitor(place.x, place.y, cell.c_type, false);
    else if (cell.c_type == CELL_TYPE_GENERATOR && cell.c_var < GENERATOR_MAX_TANK)
        RefuelAtOnce(place);
    else
        return false;
    // Remembering the id makes the next tap on this cell open its page, which resets the id to 0.
    // Repeated taps on one full capacitor therefore serve, open, and can serve again.
    lastFastCapture = id;
    return true;
}

void TapMainPage(Place place)
{
    // Read before the forest goes, so the checks below still judge the tapped cell as a forest.
    const int type = Cell(place).c_type;
    if (type == CELL_TYPE_FOREST)
        ClearForest(place);
    if (type == CELL_TYPE_VOID || IsCellTypeGroup(type, NO_CLICKABLE))
        return;

    // This comes before fast capture, so a tap cannot serve the cell while the tutorial is
    // teaching the hold.
    if (TutorialWantsAHold(type)) {
        Sound(varlist::soundError);
        ShowHoldNode();
    } else if (!ServeByFastCapture(place)) {
        InitAnimateCellPageBars(PAGE_CELL, place.x, place.y);
        lastFastCapture = 0;
    }
}

} // namespace

void OnClickCell(int x, int y)
{
    if (!IsOnBoard(x, y) || background_fade != 0 || !GlobalTimer_firstframe)
        return;
    switch (activePage) {
    case PAGE_MAIN:
        return TapMainPage({x, y});
    case PAGE_BUILD:
        return TapBuildPage({x, y});
    case PAGE_DELETE:
        return TapDeletePage({x, y});
    case PAGE_MOVE:
        return TapMovePage({x, y});
    default:
        return;
    }
}

} // namespace theGame
