/*
 * Brings the screen up to date as time passes, by reading state that other parts own and writing
 * it into the scene or rebuilding what is open. The two level-up pages are chained through a pair
 * of flags, so that the report comes before the help. Blinking needs no timer of its own: it
 * follows GlobalTimer_evenframe or flips what the object shows at present.
 */
#include "grid/timer/second_interface.h"

#include "game/edit/build_page.h"
#include "game/edit/build_selection.h"
#include "game/edit/edit_page_objects.h"
#include "game/effects/highlights.h"
#include "game/input/board_press.h"
#include "game/loop/curtain.h"
#include "grid/catchup/catch_up.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/progress/day.h"
#include "grid/progress/level.h"
#include "grid/report/level_up_page.h"
#include "grid/report/report_page.h"
#include "grid/timer/second_timer.h"
#include "help/page/help_page_objects.h"
#include "notify/levelup/levelup_help_objects.h"
#include "notify/levelup/report_carousel.h"
#include "pages/cell/bar_animation.h"
#include "pages/cell/cell_page.h"
#include "pages/cell/hover_line.h"
#include "pages/drawers/capacitor_manager.h"
#include "pages/drawers/drawers.h"
#include "pages/drawers/rewards.h"
#include "pages/store/manager_store.h"
#include "pages/top_panel/controller_objects.h"
#include "pages/top_panel/main_info.h"
#include "pages/top_panel/panel_slide.h"
#include "pages/top_panel/trend_separator.h"
#include "persistence/clock/game_clock.h"
#include "platform/clocks.h"
#include "platform/input.h"
#include "ui/format.h"
#include "ui/input/holds.h"
#include "ui/lang/tables.h"
#include "ui/lang/weekdays.h"
#include "ui/navigation/page_lock.h"
#include "ui/navigation/pages.h"
#include "ui/objects/top_panel_frame_objects.h"

#include <fmt/core.h>

#include <algorithm>

namespace theGame {
namespace {

/// With this few of its ticks left, the curtain is thin enough for a page to open behind it.
constexpr int CURTAIN_NEARLY_GONE = 19;
// The last level, itself included, at which the build page's hint still blinks.
constexpr int LAST_BEGINNER_LEVEL = 4;

/// Points that the player has not yet seen blink as a gain.
void ShowPointsOrGain()
{
    // Spending pulls the seen mark down with the total. With 50 seen and 30 left the mark becomes
    // 30, so a later gain of 5 blinks as +5P instead of staying hidden until the total passes 50.
    lastupdateCoins = std::min(lastupdateCoins, playerCoins);
    if (playerCoins == lastupdateCoins)
        ShowPlayerCoins();
    else
        varlist::textCoins.SetText(GlobalTimer_evenframe ? fmt::format("+{}P", playerCoins - lastupdateCoins) : "");
}

} // namespace

void OpenWaitingLevelPages()
{
    // While either report is active nothing opens and the flags stay set, so a waiting page is put
    // off to a later run and not lost.
    if (activePage != PAGE_MAIN || background_fade > CURTAIN_NEARLY_GONE || varlist::pageReportLvlUp.Active() ||
        varlist::pageReport.Active())
        return;

    // Opening the report requests the help as well. The help cannot open in the same run, and the
    // check above holds it back until the report is closed.
    if (show_reportlvlup_page) {
        buttonScript::SetPage(PAGE_REPORTLVLUP);
        show_reportlvlup_page = false;
        show_helplvlup_page = true;
        LockPoppedPage(varlist::pageReportLvlUp_button_back);
    } else if (show_helplvlup_page) {
        buttonScript::SetPage(PAGE_HELPLVLUP);
        show_helplvlup_page = false;
        LockPoppedPage(varlist::pageHelpLvlup_button_back);
    }
}

void ReleaseLostPresses()
{
    // A release in this very frame is still on its way to whoever waits for it.
    if (input::Held() || input::Up())
        return;
    // Nothing is held and nothing was released in this frame, yet a press is still marked: its
    // release was missed.
    if (clicked)
        DeClick();
    triggerManager::managerCapacitorHold = false;
    triggerManager::managerBatteryHold = false;
}

void ShowStripTexts()
{
    varlist::textProdReq.SetText(FormatValue(nowConsumption) + "W");
    varlist::textDay.SetText(fmt::format("{}, {} {}, {}", DisplayHour(RealHour(HOUR), MINUTE, false),
                                         varlist::G_LANG[varlist::G_LANG_DAY], gameDay,
                                         varlist::WeekdayAbbreviation(clocks::LocalNow().Weekday())));
    ShowPointsOrGain();
}

void RebuildOpenDrawers()
{
    // A drawer is rebuilt only while its state is 1; in any other state it is left as it is.
    if (buttonScript::moveManagerState == 1)
        BuildManagerPage(false);
    if (buttonScript::moveManagerCapacitorState == 1)
        BuildManagerCapacitorPage();
    if (buttonScript::moveREWState == 1)
        BuildREWPage();
    char_slash_timer1();

    // Today's report in the level-up help also calls for BuildUpPanel, even when the main info is
    // out of view.
    const bool helpShowsToday =
        activePage == PAGE_HELPLVLUP && helplvlupScript::currentReportIdx == helplvlupScript::TODAYS_REPORT;
    if (IsMainInfoInView() || helpShowsToday)
        BuildUpPanel();
}

void RefreshOpenPage()
{
    // The rebuild waits until animateCellPageBarsTrigger is back at 0, so that it does not cut
    // into the bars' animation.
    if (activePage == PAGE_CELL && animateCellPageBarsTrigger == 0)
        BuildCellPage(clicked_pos_x, clicked_pos_y);
    else if (activePage == PAGE_BUILD)
        TintFinishButton();
}

void RefreshMainScreen()
{
    if (activePage == PAGE_MAIN) {
        UpdateInfoGetVoltage();
        UpdateInfoAmpereStation();
        UpdateInfoBatteryCapacitor();
    }
    // The button waits for the curtain to be gone entirely, on whichever page the player is.
    if (background_fade == 0 && show_report_page)
        varlist::upPanel_button_report.Show();
}

void BlinkCommandCaret()
{
    // Typed text hides the caret at once; an empty field shows it on every other run.
    varlist::CommandLine_caret.SetActive(GlobalTimer_evenframe && varlist::CommandLine_InputField.GetText().empty());
}

void BlinkControllerDot()
{
    // A red dot flips with each call. Otherwise the result is always true, so a dot that was
    // hidden when it stopped being red comes back.
    varlist::controllerDot.SetActive(!varlist::controllerDot.Active() || !varlist::controllerDotRed);
}

void BlinkBuildInfoHint()
{
    const scene::Object hint = varlist::pageBuild_image2_text;
    // The red channel alone tells the two colours apart: 0 means black now, so white is next.
    if (activePage == PAGE_BUILD && playerLvl <= LAST_BEGINNER_LEVEL && !pageBuild_image2_text_opened &&
        hint.Active() && hint.Rotation() == 0)
        hint.SetColor(hint.GetColor().r == 0 ? colors::WHITE : colors::BLACK);
}

} // namespace theGame
