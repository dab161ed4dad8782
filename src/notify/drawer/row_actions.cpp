/*
 * Decides what the action button of a notification looks like and what a tap on it does. ACTIONS
 * pairs a notification type with both: ButtonLookOf serves the row that draws the button, while
 * OnClickButton looks up the tapped row and runs its action. An action works on the row's own
 * data, with var holding a cell id or an amount of cash depending on the type.
 */
#include "notify/drawer/row_actions.h"

#include "base/numeric.h"
#include "game/edit/build_selection.h"
#include "grid/economy/money.h"
#include "notify/drawer/clue_viewer.h"
#include "notify/grid_warnings.h"
#include "notify/hints.h"
#include "notify/levelup/report_carousel.h"
#include "pages/drawers/drawers.h"
#include "pages/palette/palette_objects.h"
#include "pages/top_panel/panel_slide.h"
#include "persistence/rewards/rewarded_adverts.h"
#include "persistence/save/save_writer.h"
#include "platform/scene/widgets.h"
#include "ui/input/top_panel_drag.h"
#include "ui/main_screen.h"
#include "ui/messages/pop_up.h"
#include "ui/navigation/pages.h"
#include "ui/sound.h"

#include <algorithm>

using namespace theGame;
using namespace buttonScript;

namespace notifyScript {
namespace {

constexpr const char* SAFE_EXIT_ADVICE =
    "Try to close the application using the exit button in the '?' menu or by double-pressing the exit button in "
    "Android. This method reduces the risk of data loss.";
constexpr const char* DATA_LOSS_WARNING = "\n\nYour device has been detected to be susceptible to data loss, so "
                                          "remember to exit the application safely.";

// Saturates instead of casting, so that a value outside the unsigned range does not wrap around
// into a different sum.
std::uint64_t CashOf(const G_element& row)
{
    return base::Saturate<std::uint64_t>(row.var);
}

// ExpandNotify also closes the drawer, so it is called only in state 1, in which the drawer is
// open.
void CloseDrawer()
{
    if (moveNotifyState == 1)
        ExpandNotify();
}

void ShowCell(const G_element& row)
{
    const auto [x, y] = ConvertIDToCell(row.var);
    CenterAtPos(x, y, true);
    ShowNodeCircle();
    Sound(varlist::soundSelect1);
    CloseDrawer();
}

/// This warning outlives its cause, so it is tested again.
void ShowOverloadedStation(const G_element& row)
{
    // When the overload has passed, the warning is removed by its type and the view stays where it
    // is.
    if (IsOverloadedGridStation(ConvertIDToCell(row.var)))
        ShowCell(row);
    else
        DeleteElementByType(row.id);
}

void PayReward(const G_element& row)
{
    AddPlayerCash(CashOf(row), false, false);
    Sound(varlist::soundCollect);
    DeleteElement(row.row, true);
}

void PointIntoPalette(bool& blink)
{
    if (activePage != PAGE_ADD)
        SetPage(PAGE_ADD);
    blink = true;
    CloseDrawer();
}

// Also brings the palette's list to a fixed scroll position, for entries inside that list; the
// quest about moving a building does without it.
void PointAtPaletteEntry(bool& blink)
{
    PointIntoPalette(blink);
    varlist::pageAdd_panel.ScrollView().SetVerticalPosition(1);
}

void PointAtDistributionStation(const G_element&)
{
    PointAtPaletteEntry(pageAdd_add18Blink);
    pageBuild_image2_text_opened = false; // its description is worth reading
}

// Expands the page only from state 0 and otherwise just sets the flag. Unlike the palette actions,
// it does not call CloseDrawer.
void PointIntoMainInfo(bool& blink)
{
    if (moveMainInfoPageState == 0) {
        upPanelMinimalMoveMoved = false;
        ExpandMainInfo();
    }
    blink = true;
}

void ExplainSafeExit(const G_element&)
{
    ShowPopUpText(std::string(SAFE_EXIT_ADVICE) + (quitErrors > 0 ? DATA_LOSS_WARNING : ""));
}

void ChooseEnergyPack(const G_element& row)
{
    // Leaving the page first lets the second SetPage open it afresh when it is already showing.
    if (activePage == PAGE_HELPLVLUP)
        SetPage(PAGE_MAIN);
    // Notes which row the pack comes from before the page opens; the row is not deleted here.
    energyBar1 = row.row;
    SetPage(PAGE_HELPLVLUP);
    helplvlupScript::SwitchButtonRightRight();
    CloseDrawer();
}

void WatchAdvert(const G_element& row)
{
    // The amount is set before the advert is requested. The row is deleted only when the call
    // returns true; otherwise it stays for another try.
    rewardedScript::advertisementRewardCash = CashOf(row);
    if (rewardedScript::staticUserChoseToWatchAd())
        DeleteElement(row.row, true);
}

// LOCATE and SHOW share a caption and differ in their icon: LOCATE is for rows that lead to a cell
// of the grid.
constexpr ButtonLook LOCATE{"icons/target", "notify_show"};
constexpr ButtonLook SHOW{"icons/eye", "notify_show"};
constexpr ButtonLook COLLECT{"icons/coins", "notify_collect"};

// A plain function pointer is enough for run, because the table holds only functions and lambdas
// without captures.
struct Action {
    NotifyType type;
    ButtonLook look;
    void (*run)(const G_element&);
};

// A type whose buttonActive trait is set needs an entry here; without one its button takes the
// SHOW look and a tap does nothing. The search stops at the first match, so a second entry for a
// type would have no effect. The lambdas adapt functions that take a blink flag, or nothing, to
// the signature of run.
constexpr Action ACTIONS[] = {
    {NOTIFY_STATION_OVERFLOW, LOCATE, ShowOverloadedStation},
    {NOTIFY_CAPACITOR_OVERFLOW, LOCATE, ShowCell},
    {NOTIFY_STATION_DAMAGE, LOCATE, ShowCell},
    {NOTIFY_BATTERY_DAMAGE, LOCATE, ShowCell},
    {NOTIFY_QUEST_REWARD, COLLECT, PayReward},
    {NOTIFY_PLAY_TIME_REWARD, COLLECT, PayReward},
    {NOTIFY_QUEST_002_MOVE_BUILDING, SHOW, [](const G_element&) { PointIntoPalette(pageAdd_moveBlink); }},
    {NOTIFY_QUEST_010_BUY_DIESEL, SHOW, [](const G_element&) { PointAtPaletteEntry(pageAdd_add16Blink); }},
    {NOTIFY_QUEST_011_DISTRIBUTION, SHOW, PointAtDistributionStation},
    {NOTIFY_QUEST_022_POWER_120MW, SHOW, [](const G_element&) { PointIntoMainInfo(upPanelupprodtowerparentBlink); }},
    {NOTIFY_QUEST_029_POWER_250MW, SHOW, [](const G_element&) { PointIntoMainInfo(upPanelupprodtowerparentBlink); }},
    {NOTIFY_QUEST_037_LINE_POWER, SHOW, [](const G_element&) { PointIntoMainInfo(upPanelupprodcontrollerBlink); }},
    {NOTIFY_HARDQUIT, {"icons/info", "notify_more"}, ExplainSafeExit},
    {NOTIFY_ENERGYBAR, {"icons/bolt_filled", "notify_use"}, ChooseEnergyPack},
    {NOTIFY_AD_CASH_REWARD, {"icons/video", "notify_watch"}, WatchAdvert},
    {NOTIFY_CLUE_001, SHOW, [](const G_element&) { imageDisplayerScript::OpenImage(); }},
};

const Action* FindAction(NotifyType type)
{
    const Action* found = std::ranges::find(ACTIONS, type, &Action::type);
    return found == std::end(ACTIONS) ? nullptr : found;
}

} // namespace

ButtonLook ButtonLookOf(NotifyType type)
{
    const Action* action = FindAction(type);
    return action ? action->look : SHOW;
}

void OnClickButton(RowId row)
{
    // The row is looked up at the moment of the tap, so a tap does nothing if the row is no longer
    // found or its type has no action.
    const G_element* element = FindShownElement(row);
    const Action* action = element ? FindAction(element->id) : nullptr;
    if (action)
        action->run(G_element(*element)); // a copy, because the action may change the list
}

} // namespace notifyScript
