/*
 * Leads the game through its pages, its drawers and one cell of each clickable type on the board,
 * so that a test meets whatever breaks on the way. The caller decides through letTimePass how long
 * the listed pages and drawers stay open. Pages are entered from the main page and left for it
 * again.
 */
#include "stress/page_tour.h"

#include "game/input/board_press.h"
#include "grid/board.h"
#include "pages/cell/bar_animation.h"
#include "pages/drawers/drawers.h"
#include "ui/navigation/page_lock.h"
#include "ui/navigation/pages.h"

#include <set>

namespace stress {
namespace {

using namespace buttonScript;
using namespace theGame;

void LeavePage()
{
    // Cleared first, so that the change of page need not wait for the cooldown.
    popPageCooldown = 0;
    SetPage(PAGE_MAIN);
}

} // namespace

void TourPages(const std::function<void()>& letTimePass)
{
    LeavePage();
    for (const int page : {PAGE_ADD, PAGE_MOVE, PAGE_HELP, PAGE_ADVANCED, PAGE_MINE, PAGE_HELPLVLUP}) {
        SetPage(page);
        letTimePass();
        LeavePage();
    }
    for (const auto open : {ExpandManager, ExpandManagerCapacitor, ExpandREW, ExpandNotify, ExpandMaintenance}) {
        open();
        letTimePass();
    }
    // The drawers above are opened one after another, and only the last is closed here.
    CloseOpenDrawer();

    std::set<int> typesSeen;
    for (const auto [x, y] : ALL_PLACES) {
        const int type = Cell(x, y).c_type;
        // insert reports false for a type already seen, so the first cell of a type speaks for the
        // rest.
        if (type == CELL_TYPE_VOID || IsCellTypeGroup(type, NO_CLICKABLE) || !typesSeen.insert(type).second)
            continue;
        // The position is set before the bars, as a press on that cell would leave it.
        clicked_pos_x = x;
        clicked_pos_y = y;
        InitAnimateCellPageBars(PAGE_CELL, x, y);
        LeavePage();
    }
}

} // namespace stress
