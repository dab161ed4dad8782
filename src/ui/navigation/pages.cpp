#include "ui/navigation/pages.h"

#include "game/edit/hover.h"
#include "game/edit/tap_move.h"
#include "game/input/board_press.h"
#include "game/input/camera.h"
#include "grid/regions.h"
#include "notify/levelup/levelup_help_page.h"
#include "notify/tutorial/tutorial.h"
#include "pages/cell/bar_animation.h"
#include "pages/cell/cell_page.h"
#include "pages/palette/fast_switch.h"
#include "pages/palette/fast_switch_objects.h"
#include "persistence/online/startup_request.h"
#include "ui/main_screen.h"
#include "ui/messages/notice.h"
#include "ui/navigation/page_effects.h"
#include "ui/navigation/page_lock.h"
#include "ui/navigation/slides.h"
#include "ui/objects/screen_objects.h"
#include "ui/objects/top_panel_frame_objects.h"
#include "ui/sound.h"

#include <utility>

using namespace theGame;
using namespace varlist;

namespace buttonScript {
namespace {

constexpr int REFUSAL_SECONDS = 3;

/// Whether the open page may be left for `page`. Tells the player why not, where that helps.
bool Admit(int page)
{
    if (page == PAGE_ADVANCED && activePage == PAGE_ADVANCED)
        return false;
    if ((activePage == PAGE_REPORT || activePage == PAGE_REPORTLVLUP) && page != PAGE_MAIN)
        return false;
    if ((page == PAGE_DELETE || page == PAGE_MOVE) && tutorial_status < tutorial_part1_completed) {
        Sound(soundError);
        return false;
    }
    if (IsPoppedPageLocked())
        return false;
    if (page == PAGE_BUGTRACKER && bugTrackerDisabled) {
        SendPlayerMessage("BugTracker disabled or unable to connect to the database.", REFUSAL_SECONDS, true);
        return false;
    }
    return true;
}

/// Where the move page's back button leads.
int TakeWayBackFromMove()
{
    const bool cameFromCell = std::exchange(pageCellButtonMove, false);
    if (std::exchange(pageCellButtonMoveDontReturnToPageAdd, false))
        return PAGE_MAIN;
    return cameFromCell ? PAGE_CELL : PAGE_ADD;
}

/// The page that a request really leads to: some pages return to the one they were opened from.
int Route(int requested)
{
    if (requested == PAGE_ADD && activePage == PAGE_ADD)
        return PAGE_MAIN;
    if (requested == PAGE_ADD && activePage == PAGE_MOVE)
        return TakeWayBackFromMove();
    if (requested == PAGE_HELPLVLUP && activePage == PAGE_HELP)
        pageHelpLvlUpOpenedFromHelp = true;
    if (activePage == PAGE_HELPLVLUP && std::exchange(pageHelpLvlUpOpenedFromHelp, false) && requested == PAGE_MAIN)
        return PAGE_HELP;
    return requested;
}

void RefreshFastSwitchBar()
{
    const bool offered = activePage == PAGE_BUILD || activePage == PAGE_MOVE;
    const bool usable = offered && tutorial_status >= tutorial_part1_completed;
    fastswitch_button_expand.SetActive(offered);
    fastswitch_Node.SetActive(usable);
    if (usable)
        BuildFastSwitchPage();
}

void RefreshBoardOverlays()
{
    if (!IsEditingPage(activePage)) {
        const Place centre = GetCameraPlace();
        SetRegion(centre.x, centre.y);
    }
    if (activePage == PAGE_MAIN) {
        HoverCell(lastHoverPos.x, lastHoverPos.y);
    } else {
        sectorBack.Hide();
        subTextLesser.Hide();
        if (hoverNode)
            hoverNode.Hide();
    }
    Crosshair(true);
}

void RebuildCellPage()
{
    ClearCellPageBars();
    BuildCellPage(clicked_pos_x, clicked_pos_y);
    AnimateCellPageBars();
}

} // namespace

void SetPage(int page_id)
{
    triggerignoreframe = true;
    if (!Admit(page_id))
        return;
    const int target = Route(page_id);

    ui::ClosePage(activePage);
    ui::OpenPage(target);
    DimBoard(!IsBoardPage(target));
    activePage = target;

    RefreshFastSwitchBar();
    RefreshBoardOverlays();
    // These two are filled last because they look at `activePage`, and the cell page may even leave again.
    if (target == PAGE_HELPLVLUP)
        helplvlupScript::GeneratePanel();
    else if (target == PAGE_CELL && page_id != PAGE_CELL)
        RebuildCellPage();
}

void OnClickBackground()
{
    // A stray tap must not cost the report or a running game.
    if (activePage != PAGE_REPORT && activePage != PAGE_MINIGAME && activePage != PAGE_MINE)
        SetPage(PAGE_MAIN);
}

} // namespace buttonScript
