/*
 * Runs the side effects of changing pages. ClosePage and OpenPage start the slide, play a sound
 * and then call the page's entry in a table of open and close functions. The three editing pages
 * share EnterEditing and LeaveEditing, and the two mini-games share a similar pair, so a common
 * change belongs there. Much of the work is resetting modes, hints and flags that live outside
 * this code and would otherwise carry over to the next page.
 */
#include "ui/navigation/page_effects.h"

#include "atlas/atlas_page.h"
#include "game/edit/build_selection.h"
#include "game/edit/edit_page_objects.h"
#include "game/edit/marks.h"
#include "game/edit/palette_sorting.h"
#include "game/edit/tap_build.h"
#include "game/edit/tap_delete.h"
#include "game/edit/tap_move.h"
#include "game/input/board_press.h"
#include "game/input/slide_mode.h"
#include "game/store/element_store.h"
#include "game/store/store_strip.h"
#include "grid/colors.h"
#include "grid/progress/level.h"
#include "grid/regions.h"
#include "grid/report/report_page.h"
#include "help/bulk/bulk_panel.h"
#include "help/page/help_page.h"
#include "help/page/language_choice.h"
#include "help/sectors/sector_overview.h"
#include "help/sectors/sector_overview_objects.h"
#include "minigames/mine/mine_page.h"
#include "minigames/tapping/tapping_game.h"
#include "notify/hints.h"
#include "notify/levelup/report_carousel.h"
#include "notify/tutorial/tutorial.h"
#include "notify/tutorial/tutorial_arrow.h"
#include "pages/cell/cell_page.h"
#include "pages/drawers/drawers.h"
#include "pages/palette/palette_objects.h"
#include "pages/top_panel/level_progress.h"
#include "persistence/bug_report/bug_report.h"
#include "ui/input/holds.h"
#include "ui/lang/tables.h"
#include "ui/messages/critical_window.h"
#include "ui/messages/roll_text.h"
#include "ui/navigation/pages.h"
#include "ui/navigation/slides.h"
#include "ui/objects/board_objects.h"
#include "ui/objects/screen_objects.h"
#include "ui/objects/top_panel_frame_objects.h"
#include "ui/report_controls.h"
#include "ui/sound.h"

using namespace buttonScript;
using namespace theGame;
using namespace varlist;

namespace ui {
namespace {

// ---- The board and the palette ----

void OpenMain()
{
    SetClickMode();
    TutorialMainPageOpened();
    pageCellButtonMove = false;
    pageCellButtonMoveDontReturnToPageAdd = false;
}

void OpenPalette()
{
    // Both arrows stay hidden until the first tutorial part is done and the player is above level
    // 1.
    const bool canSort = tutorial_status >= tutorial_part1_completed && playerLvl > 1;
    pageAdd_button_arrowup.SetActive(canSort);
    pageAdd_button_arrowdown.SetActive(canSort);
    DeClick();
    TutorialPaletteOpened();
}

void ClosePalette()
{
    // The other arrow ends a sorting mode.
    if (!pageAdd_button_arrowdown.Interactable())
        SetPageAddArrowUp();
    else if (!pageAdd_button_arrowup.Interactable())
        SetPageAddArrowDown();
    notifyScript::pageAdd_add0Blink = false;
    notifyScript::pageAdd_add16Blink = false;
    notifyScript::pageAdd_add18Blink = false;
    notifyScript::pageAdd_moveBlink = false;
}

// ---- The editing pages ----

void EnterEditing(scene::Object page, const char* mode)
{
    page.Show();
    backgroundGras2.Show();
    subTextRight.SetText(mode);
    currentRegion = NO_REGION; // so that the region's name comes back afterwards
}

void LeaveEditing(scene::Object page)
{
    page.Hide();
    backgroundGras2.Hide();
    // Holds on the panel or the scroll strip are dropped here, so that one begun on this page does
    // not outlast it.
    triggerPanel::panelHold = false;
    if (triggerManagerScroll::managerScroll)
        triggerManagerScroll::SetManagerScrollHoldstatic(false);
}

void OpenBuild()
{
    EnterEditing(pageBuild, "BUILD MODE");
    // The info page slides in only if its state is 1, whereas CloseBuild asks for the slide out in
    // either case.
    if (moveBuildInfoPageState == 1)
        triggermoveBuildInfoPage = SLIDE_IN;
    pageBuild_finishbuybutton_text.SetColor(color_green_cash);
}

void CloseBuild()
{
    DiscardBuildDraft();
    SetClickMode();
    triggermoveBuildInfoPage = SLIDE_OUT;
    subTextLeft.SetText("");
    LeaveEditing(pageBuild);
}

void OpenDelete()
{
    EnterEditing(pageDelete, "DELETE MODE");
    ShowSubTextLeftText(G_LANG_TEXTROLL_DELETE);
    UpdateDeletePageText(true);
}

void CloseDelete()
{
    ClearMarksAndTints();
    LeaveEditing(pageDelete);
    // The question concerns the marks that have just been cleared, so it is withdrawn together
    // with the page. Other windows are left alone.
    if (critical_error_type == QUERY_PAGEDELETE)
        ErrorWindowEsc();
}

void OpenMove()
{
    SetClickMode(); // the delete page leaves slide mode on, and this page has no button for it
    // The page starts with no cell picked, and therefore without the add and delete buttons.
    movecell.reset();
    pageMove_button_add.Hide();
    pageMove_button_del.Hide();
    EnterEditing(pageMove, "MOVE MODE");
    ShowSubTextLeftText(G_LANG_TEXTROLL_MOVE);
    eqScript::GeneratePanel();
    // The flag is read only after GeneratePanel has run, and the error menu then comes up over a
    // page that is already shown.
    if (eqScript::not_loaded_properly)
        eqScript::ShowSaveFileErrorMenu();
}

void CloseMove()
{
    ReleasePickedCell();
    eqScript::ClearSelection();
    LeaveEditing(pageMove);
}

// ---- The information pages ----

void OpenCell()
{
    buildcellpageSumCO2Tower = -1;
}

void CloseReport()
{
    ++lastTip;
}

void OpenHelp()
{
    RefreshHelpPage();
    button_offOutline.Hide();
}

void CloseHelp()
{
    EventuallySetNextLanguage();
    button_offOutline.Show();
}

// OpenCommandTool is what closes a tool that is showing, hence the check: a hidden tool must not
// get the call. It runs on both entering and leaving the overview, so neither starts with the tool
// open.
void CloseCommandTool()
{
    if (pageAdvanced_COMMAND.Active())
        classAdvancedPage::OpenCommandTool();
}

void OpenSectorOverview()
{
    triggerGenerateAdvancedPage();
    CloseCommandTool();
}

void CloseSectorOverview()
{
    EraseAdvancedPage();
    CloseCommandTool();
}

void OpenLevelUpHelp()
{
    helplvlupScript::SetScrollView(false);
    // A counter above its default is raised by the delay, which puts the animation off while the
    // help opens. One at or below the default is not touched.
    if (trigger_upPanelSoldEnergyAnimation > trigger_upPanelSoldEnergyAnimationDefault)
        trigger_upPanelSoldEnergyAnimation += TRIGGER_UPPANELSOLDENERGYANIMATION_DEFAULTDELAY;
}

void OpenAtlas()
{
    // Loading happens on the first visit; later ones find the flag set and reuse the map.
    if (!mapScript::loaded)
        mapScript::Load();
}

void CloseAtlas()
{
    subTextLeft.SetText("");
}

// ---- The mini-games ----

void EnterMiniGame()
{
    if (moveGAMESState == 1)
        ExpandGames();
    subTextBackground.Show();
}

void LeaveMiniGame()
{
    subTextLeft.SetText("");
    subTextBackground.Hide();
}

void OpenTappingGame()
{
    MiniGameStart();
    EnterMiniGame();
}

void CloseTappingGame()
{
    MiniGameFinish();
    LeaveMiniGame();
}

void OpenMine()
{
    mineScript::GeneratePanel();
    EnterMiniGame();
}

void CloseMine()
{
    LeaveMiniGame();
    mineScript::ClosePanel();
    // The arrow and the drill sound are ended explicitly, so neither goes on after the mine is
    // left.
    tutorialArrow.Hide();
    soundDrill.Stop();
}

void Nothing() {}

// One row per page, found by page number, so the rows must keep the order of the page constants.
// Both pointers are called without a check: a page with no effect needs Nothing, and a new page
// needs a row, since a missing last one would still compile and hold null pointers.
struct Effects {
    void (*open)();
    void (*close)();
};

/// By page number.
constexpr std::array<Effects, PAGE_COUNT> EFFECTS{{
    {OpenMain, Nothing},
    {OpenPalette, ClosePalette},
    {OpenBuild, CloseBuild},
    {OpenDelete, CloseDelete},
    {OpenCell, Nothing},
    {PrepareReportPage, CloseReport},
    {Nothing, Nothing}, // the level-up report is filled before it opens
    {OpenHelp, CloseHelp},
    {OpenMove, CloseMove},
    {OpenTappingGame, CloseTappingGame},
    {OpenSectorOverview, CloseSectorOverview},
    {OpenAtlas, CloseAtlas},
    {OpenMine, CloseMine},
    {OpenLevelUpHelp, Nothing},
    {BuildBugTrackerPage, Nothing},
}};

// Relies on `activePage` still naming the page being left. The palette sounds like a step forward
// from the main page and like a step back from any other. A level-up report without success gets
// the ordinary opening sound.
void PlayOpeningSound(int page)
{
    if (page == PAGE_MAIN || page == PAGE_ADVANCED || page == PAGE_HELPLVLUP)
        return;
    if (page == PAGE_REPORTLVLUP && reportlvlup_page_lvlupsuccess)
        Sound(soundIntro);
    else if (page == PAGE_ADD && activePage != PAGE_MAIN)
        Sound(soundSelect2); // from an editing page this is a step back
    else
        Sound(soundSelect1);
}

} // namespace

void ClosePage(int page)
{
    StartPageSlide(page, SLIDE_OUT);
    if (page != PAGE_MAIN)
        Sound(soundSelect2);
    EFFECTS.at(page).close();
}

void OpenPage(int page)
{
    StartPageSlide(page, SLIDE_IN);
    PlayOpeningSound(page);
    // Ends a hint left by the delete or move page. This comes before open(), so a hint that the
    // new page starts is not wiped.
    if (!IsEditingPage(page))
        ShowSubTextLeftText(NO_ROLL_TEXT);
    EFFECTS.at(page).open();
}

} // namespace ui
