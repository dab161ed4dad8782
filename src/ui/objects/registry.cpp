/*
 * Runs the two start phases of the user interface. The first looks up the scene objects that the
 * rest of the program reaches through global handles; the second gives the controls their handlers
 * and relies on those handles being filled. A recorded failure makes the second phase do nothing,
 * and an exception during wiring is turned into a failure message.
 */
#include "ui/objects/registry.h"

#include "atlas/atlas_objects.h"
#include "game/edit/edit_page_objects.h"
#include "grid/report/level_up_page.h"
#include "grid/report/report_page.h"
#include "help/page/help_page.h"
#include "help/page/help_page_objects.h"
#include "help/sectors/sector_overview.h"
#include "help/sectors/sector_overview_objects.h"
#include "minigames/mine/mine_objects.h"
#include "minigames/tapping/tapping_objects.h"
#include "notify/drawer/notification_drawer.h"
#include "notify/drawer/notification_objects.h"
#include "notify/levelup/levelup_help_objects.h"
#include "notify/levelup/levelup_help_page.h"
#include "notify/maintenance/maintenance_drawer.h"
#include "notify/maintenance/maintenance_objects.h"
#include "notify/quests/quest_banner.h"
#include "notify/tutorial/tutorial_arrow.h"
#include "pages/cell/cell_page_objects.h"
#include "pages/drawers/capacitor_manager_objects.h"
#include "pages/drawers/games_objects.h"
#include "pages/drawers/rewards_objects.h"
#include "pages/palette/fast_switch_objects.h"
#include "pages/palette/palette_objects.h"
#include "pages/store/store_objects.h"
#include "pages/top_panel/controller_objects.h"
#include "pages/top_panel/main_info_objects.h"
#include "persistence/bug_report/bug_report_objects.h"
#include "persistence/bug_report/screenshot.h"
#include "persistence/failure.h"
#include "platform/clocks.h"
#include "platform/files.h"
#include "ui/input/controller_hold.h"
#include "ui/objects/board_objects.h"
#include "ui/objects/message_objects.h"
#include "ui/objects/screen_objects.h"
#include "ui/objects/top_panel_frame_objects.h"
#include "ui/sound.h"
#include "ui/sprites.h"

#include <exception>

namespace varlist {
namespace {

// Each part bound here has its counterpart in WireTopPanel. A new drawer needs an entry in both,
// or its controls stay without handlers.
void BindTopPanel()
{
    BindTopPanelFrame();
    BindController();
    BindMainInfo();
    BindManagerStore();
    BindCapacitorManager();
    BindNotifyDrawer();
    BindMaintenanceDrawer();
    BindGamesDrawer();
    BindRewardsDrawer();
}

// Matches WirePages entry for entry, so a new page belongs in both lists.
void BindPages()
{
    BindPalette();
    BindEditPages();
    BindFastSwitch();
    BindCellPage();
    BindMinePage();
    BindReportPage();
    BindLevelUpReportPage();
    BindHelpPage();
    BindTappingPage();
    BindSectorOverview();
    BindAtlasPage();
    BindHelpLvlupPage();
    BindBugTrackerPage();
}

} // namespace

void BindSceneObjects()
{
    // Must stay first: a path that the scene lacks throws, and by then the objects for showing a
    // failure have to be bound.
    BindFailureScreen();
    BindSounds();
    BindSprites();
    BindBoardObjects();
    BindMainScreen();
    BindMessageWindows();
    BindQuestBanner();
    BindTutorialArrow();
    BindTopPanel();
    BindPages();

    // Checked last, when the failure screen and the other objects are bound. The year is taken in
    // UTC, so 2019 fails and 2020 passes.
    if (clocks::UtcNow().year < PRIMARY_START_YEAR)
        Failure("INCORRECT SYSTEM DATE\n\nYEAR MUST BE AT LEAST " + std::to_string(PRIMARY_START_YEAR));
}

} // namespace varlist

namespace buttonScript {
namespace {

void WireTopPanel()
{
    varlist::WireTopPanelFrame();
    // Runs in the second phase, so BindController has already been called.
    triggerController::RememberControllerColours();
    WireController();
    WireMainInfo();
    WireManagerStore();
    WireCapacitorManager();
    notifyScript::WireNotifyDrawer();
    maintenanceScript::StartButtons();
    WireGamesDrawer();
    WireRewardsDrawer();
}

void WirePages()
{
    WirePalette();
    WireEditPages();
    WireFastSwitch();
    WireCellPage();
    mineScript::WireMinePage();
    WireReportPage();
    WireLevelUpReportPage();
    WireHelpPage();
    WireTappingPage();
    WireSectorOverview();
    mapScript::WireAtlasPage();
    helplvlupScript::WireHelpLvlupPage();
    WireBugTrackerPage();
}

} // namespace

void WireButtons()
{
    // After a failure the ordinary controls stay without handlers. The close and new game buttons
    // already got theirs in BindFailureScreen.
    if (varlist::globalFailure)
        return;
    try {
        files::Delete(getScreenshotPath()); // an earlier run's picture must not go out with a new bug report
        varlist::WireMainScreen();
        varlist::WireMessageWindows();
        WireTopPanel();
        WirePages();
    } catch (const std::exception& error) {
        // Wiring stops at the first exception: if WireCellPage throws, the cell page's remaining
        // controls and the pages after it get no handlers, while earlier ones keep theirs. The
        // exception's own text is appended to show the cause.
        varlist::Failure(std::string("LOADING 'BUTTONSCRIPT' ABORTED DUE TO AN EXCEPTION\n\n") + error.what());
    }
}

} // namespace buttonScript
