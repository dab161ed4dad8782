/*
 * Runs a cycle on the tick within the second: attention signs are lit at one tick and put back to
 * rest ten ticks later, while the frame shown at the lit tick stays until tick 10 of the next
 * second. The predicates at the top decide what wants attention, and the pulse table, the frame's
 * stops and the controller glow draw on them. The helpers that take `lit` must handle both values,
 * because the rest pass is what undoes the lit one. The frame's place in its round is kept from
 * one second to the next. The glow and the tutorial arrow are stepped separately, under conditions
 * of their own.
 */
#include "game/effects/highlights.h"

#include "game/edit/cell_color.h"
#include "game/edit/tap_move.h"
#include "game/edit/wire_draft.h"
#include "game/effects/blinks.h"
#include "game/effects/board_overlays.h"
#include "game/input/camera.h"
#include "game/loop/curtain.h"
#include "game/loop/frame_loop.h"
#include "grid/board.h"
#include "grid/catchup/catch_up.h"
#include "grid/colors.h"
#include "grid/constants.h"
#include "grid/economy/controller.h"
#include "grid/power/storage.h"
#include "grid/timer/second_timer.h"
#include "grid/timer/simulation.h"
#include "minigames/mine/mine_page.h"
#include "notify/drawer/notification_objects.h"
#include "notify/hints.h"
#include "notify/levelup/levelup_help_objects.h"
#include "notify/maintenance/maintenance_objects.h"
#include "notify/maintenance/modules.h"
#include "notify/notifications.h"
#include "notify/tutorial/tutorial.h"
#include "notify/tutorial/tutorial_arrow.h"
#include "notify/tutorial/tutorial_highlights.h"
#include "pages/drawers/capacitor_manager.h"
#include "pages/drawers/capacitor_manager_objects.h"
#include "pages/drawers/drawers.h"
#include "pages/drawers/rewards.h"
#include "pages/drawers/rewards_objects.h"
#include "pages/palette/palette_objects.h"
#include "pages/store/store_objects.h"
#include "pages/store/store_state.h"
#include "pages/top_panel/controller_objects.h"
#include "pages/top_panel/main_info_objects.h"
#include "persistence/bug_report/bug_report.h"
#include "ui/main_screen.h"
#include "ui/navigation/pages.h"
#include "ui/objects/screen_objects.h"
#include "ui/objects/top_panel_frame_objects.h"

#include <algorithm>

namespace theGame {
namespace {

using namespace varlist;

// The ticks of each second at which the cycle acts.
constexpr int TICK_HIDE_FRAME = 10;
constexpr int TICK_LIGHT = 20;
// StepControllerGlow counts its phase from this tick as well, so moving it also shifts the glow.
constexpr int TICK_REST = 30;

// ---- What wants attention ----

bool IsHourlyRewardReady()
{
    return reward1Hour == 0;
}

bool IsMinigameRewardReady()
{
    return rewardMinigame >= REWARD_CASINO_GOAL;
}

// `rewardDaily` works the other way round from a ready flag: false means that the daily reward
// still counts as ready.
bool IsAnyRewardReady()
{
    return IsHourlyRewardReady() || !rewardDaily || IsMinigameRewardReady();
}

// A full load is not enough: the reserve counts as waiting only while `globalController` is below
// the 90P limit and the controller is not off. At or above the limit this is false, whatever the
// load.
bool IsReserveWaiting()
{
    return globalControllerLoad == GLOBAL_CONTROLLER_LOAD_MAX && globalController < GLOBAL_CONTROLLER_MAX_90P &&
           globalControllerOff == 0;
}

/// Some capacitor or battery on the board is full.
bool IsAnyCapacitorOrBatteryFull()
{
    return managercapacitor_do_tickbutton;
}

// ---- Controls that swell ----

struct Swell {
    Vec2 rest;
    Vec2 lit;
};

constexpr Swell Evenly(float rest, float lit)
{
    return {{rest, rest}, {lit, lit}};
}

constexpr Swell SMALL_BUTTON = Evenly(0.1f, 0.12f);
constexpr Swell PALETTE_CONTROL = Evenly(1, 1.25f);
// Wide controls grow sideways only; their height scale stays 1 in both states.
constexpr Swell REWARD_BUTTON{{1, 1}, {1.06f, 1}};
constexpr Swell TOP_PANEL_CARD{{1, 1}, {1.1f, 1}};

// `wanted` is a plain value worked out when the table is built, so the table must be built afresh
// for each pass.
struct Pulse {
    scene::Object control;
    Swell swell;
    bool wanted;
};

// Goes through the whole table in both passes. With `lit` false every control in it gets its
// resting scale, whatever its condition says.
void PulseControls(bool lit)
{
    using namespace notifyScript;
    // Unseen news takes precedence. Old news counts only when there is none, and then needs an
    // unfinished tutorial or something deletable. The notify button pulses for either, but for old
    // news only while its drawer is not open; the clear button pulses for old news alone.
    const bool news = HasUnseenNews();
    const bool oldNews = !news && (tutorial_status < tutorial_completed || GetDeletableCount() > 0);
    const bool rewardsOpen = buttonScript::moveREWState == 1;
    const auto& rewardButton = upPanel_rew_panel_panel_button;

    const Pulse pulses[]{
        {upPanel_button_advcapacit, SMALL_BUTTON, IsAnyCapacitorOrBatteryFull()},
        {upPanel_button_report, SMALL_BUTTON, show_report_page && show_report_page_above15minutes},
        {upPanel_button_notify, SMALL_BUTTON, news || (oldNews && buttonScript::moveNotifyState != 1)},
        {upPanel_notify_panel_button_clear, Evenly(1, 1.3f), oldNews},
        {upPanel_button_rew, SMALL_BUTTON, IsAnyRewardReady()},
        {rewardButton[0], REWARD_BUTTON, rewardsOpen && IsHourlyRewardReady()},
        {rewardButton[1], REWARD_BUTTON, rewardsOpen && !rewardDaily},
        {rewardButton[2], REWARD_BUTTON, rewardsOpen && IsMinigameRewardReady()},
        {controllerOff, Evenly(1, 1.2f), globalControllerOff != 0 && triggerControllerOffAnimation == 0},
        {upPanel_up_prod_tower.Parent(), TOP_PANEL_CARD, upPanelupprodtowerparentBlink},
        {upPanel_up_controller_prod, Evenly(0.04f, 0.06f), upPanelupprodcontrollerBlink},
        {upPanel_up_controller_prod.Parent(), TOP_PANEL_CARD, upPanelupprodcontrollerBlink},
        {pageAdd_add[0], PALETTE_CONTROL, pageAdd_add0Blink},
        {pageAdd_add[16], PALETTE_CONTROL, pageAdd_add16Blink},
        {pageAdd_add[18], PALETTE_CONTROL, pageAdd_add18Blink},
        // While the palette is being sorted, the arrow that ends it.
        {pageAdd_button_arrowdown, PALETTE_CONTROL, !pageAdd_button_arrowup.Interactable()},
        {pageAdd_button_arrowup, PALETTE_CONTROL, !pageAdd_button_arrowdown.Interactable()},
        {pageAdd_button_move, SMALL_BUTTON, pageAdd_moveBlink},
        {buttonScreenshot_Image, Evenly(0.35f, 0.45f), true},
    };
    for (const Pulse& pulse : pulses) {
        // A change out of sight would only cost a redraw.
        const bool swollen = lit && pulse.wanted && pulse.control.ActiveInHierarchy();
        // The resting scale is written even to hidden or unwanted controls, so one that was hidden
        // while swollen does not come back at the wrong size.
        pulse.control.SetScale(swollen ? pulse.swell.lit : pulse.swell.rest);
    }
}

/// This one shrinks and loses its icon, to show that it is waiting to be pressed.
void PulseEnergyPackButton(bool lit)
{
    // `lit` comes first, so the rest pass always restores both the icon and the full scale, even
    // after the player has left the page.
    const bool pressed = lit && notifyScript::energyBar1 && activePage == PAGE_HELPLVLUP;
    const scene::Object button = pageHelpLvlup_Node_ref_button[0];
    button.Child(0).SetActive(!pressed);
    button.SetScale(pressed ? 0.55f : 0.6666666f);
}

// ---- Tints and outlines ----

/// Chosen and marked cells show their own colour for a moment, so that the player sees what they are.
void BlinkChosenCells(bool lit)
{
    // The lit pass hands the cell back to the colour of its state, and the rest pass puts the tint
    // on again. The tint is therefore what shows for the greater part of the cycle.
    const auto blink = [lit](Place place, Color chosen) {
        if (lit)
            SetCellColor(place.x, place.y, CELL_COLOR_BY_STATE);
        else
            TintCell(place, chosen);
    };
    if (!IsEditingPage(activePage))
        return;
    // These are optional places, and an empty one is skipped. Early in laying a wire, for example,
    // the source may be set while the destination is not.
    for (const std::optional<Place>& chosen : {createwire_sourcepos, createwire_destpos, movecell}) {
        if (chosen)
            blink(*chosen, colors::GREEN);
    }
    // Marks are not kept in a list here, so each pass scans the whole board for them. A place that
    // is both chosen and marked ends the rest pass black, because this loop runs last.
    for (const Place place : ALL_PLACES) {
        if (Cell(place).c_mark != 0)
            blink(place, colors::BLACK);
    }
}

void TintMaintenanceButton(bool lit)
{
    // With the module panel in view the warning colour is held back; if the second panel covers
    // it, the button warns again.
    const bool modulesInView = buttonScript::moveMaintenanceState == 1 && !upPanel_maintenance_panel2.Active();
    const bool warn = lit && !modulesInView && maintenanceScript::AnyModuleRequireRepair();
    controllerMaxIMG.SetColor(warn ? maintenanceScript::GetMostDamagedModuleColor() : color_controller_max);
}

void OutlineChargedStorage(bool lit)
{
    // While the drawer is not fully open the outlines are left as they are, in either pass.
    if (buttonScript::moveManagerCapacitorState != 1)
        return;
    // An id of 0 stands for no cell, so it has to be ruled out before the id is converted and
    // looked up. A charge exactly at the threshold counts as enough.
    const auto holds = [](int id, int charge) { return id != 0 && Cell(ConvertIDToCell(id)).c_var >= charge; };
    upPanel_manager_capacitor_capacitorOutline.SetActive(
        lit && holds(managercapacitor_button1_id, CAPACITOR_CAPACITY_WATT_HOURS_20PROCENT));
    upPanel_manager_capacitor_batteryOutline.SetActive(
        lit && holds(managercapacitor_button2_id, BATTERY_CAPACITY_WATT_HOURS_20PROCENT));
}

void Highlight(bool lit)
{
    PulseControls(lit);
    PulseEnergyPackButton(lit);
    BlinkChosenCells(lit);
    TintMaintenanceButton(lit);
    OutlineChargedStorage(lit);
    upPanel_up_redIndicator.SetActive(lit && upPanel_up_chart_population.Value() < 100);
    // The printed overlays blink in opposite step to the swelling controls: hidden in the lit pass
    // and shown again in the rest pass. This only toggles their visibility and does not print them
    // anew.
    SetVisiblePrintedFullCapacitors(!lit);
    SetVisiblePrintedAvailableGridConnections(!lit);
    HighlightTutorialTarget(lit);
    buttonScript::HighlightBugTrackerInput(lit);
    if (lit)
        mineScript::PulseMineHints();
    else
        mineScript::RestMineHints();
    // Written in the rest pass alone, and only once the timer stands at 0, so a running timer's
    // text is not overwritten.
    if (!lit && managerStore_managerTimer == 0)
        upPanel_manager_managertimer.SetText("MANAGER OFF");
}

// ---- The frame that visits the top panel's buttons in turn ----

struct FrameStop {
    // The table is constexpr, so it holds the address of the global handle and not its value. The
    // handle is read when the frame visits it, after the scene has had a chance to fill it in.
    const scene::Object* button;
    Vec2 size;
    bool (*wanted)();
};

constexpr Vec2 BUTTON_FRAME{7, 7};
constexpr std::array FRAME_STOPS{
    FrameStop{&upPanel_button_notify, BUTTON_FRAME, notifyScript::HasUnseenNews},
    FrameStop{&upPanel_button_rew, BUTTON_FRAME, IsAnyRewardReady},
    FrameStop{&upPanel_button_advcapacit, BUTTON_FRAME, IsAnyCapacitorOrBatteryFull},
    FrameStop{&upPanel_dummybutton_ControllerLoad, {4.78f, 35.385f}, IsReserveWaiting},
    FrameStop{&upPanel_dummybutton_ControllerMax, {5.5f, 5.5f}, maintenanceScript::AnyModuleRequireRepair},
};

// The stop visited last. It is advanced before it is tested, so the very first search begins at
// index 1.
std::size_t buttonHighLightIdx = 0;

// Looks for the next stop that wants attention, starting after the last one and trying each at
// most once. From index 1 the order is 2, 3, 4, 0, 1, so a lone wanted stop is chosen again every
// second. When none is wanted the index has gone full circle and is back where it started.
const FrameStop* NextFrameStop()
{
    for (std::size_t tried = 0; tried < FRAME_STOPS.size(); ++tried) {
        buttonHighLightIdx = (buttonHighLightIdx + 1) % FRAME_STOPS.size();
        if (const FrameStop& stop = FRAME_STOPS[buttonHighLightIdx]; stop.wanted())
            return &stop;
    }
    return nullptr;
}

void MoveHighlightFrame()
{
    // The search comes before the early return because the dot's colour depends on it. The round
    // therefore moves on even while the side buttons are disabled and no frame is shown.
    const FrameStop* stop = NextFrameStop();
    controllerDotRed = stop != nullptr;
    controllerDot.SetColor(controllerDotRed ? colors::RED : colors::GREEN);
    if (!stop || !sideButtonsEnabled)
        return;
    // Position and size are set before showing, so the frame does not appear for a moment at its
    // previous stop.
    upPanel_buttonHightlight.SetPosition(stop->button->Position());
    upPanel_buttonHightlight.SetSizeDelta(stop->size);
    upPanel_buttonHightlight.Show();
}

} // namespace

void StepHighlights(int tick)
{
    if (tick == TICK_HIDE_FRAME) {
        upPanel_buttonHightlight.Hide();
    } else if (tick == TICK_LIGHT) {
        Highlight(true);
        MoveHighlightFrame();
    } else if (tick == TICK_REST) {
        Highlight(false);
    }
}

void StepControllerGlow(int tick)
{
    // No glow until the curtain is gone, the first second has passed and the tutorial is
    // completed. Until then the glow object is left untouched.
    if (background_fade != 0 || !GlobalTimer_firstframe || tutorial_status < tutorial_completed)
        return;
    // The glow comes and goes only at its darkest.
    const int phase = (tick + TICKS_PER_SECOND - TICK_REST) % TICKS_PER_SECOND;
    // Switching here avoids a visible jump, since the alpha is 0 at this phase. A change in the
    // controller's state may thus take up to a second to show.
    if (phase == 0)
        backgroundsidebuttons.SetActive(IsReserveWaiting() || globalControllerOff != 0);
    // The alpha rises and falls in a straight line: 0 at phase 0, at most one half in mid-second,
    // then down again. At a quarter and at three quarters of the second it is 0.25.
    if (backgroundsidebuttons.Active())
        backgroundsidebuttons.SetColorAlpha(static_cast<float>(std::min(phase, TICKS_PER_SECOND - phase)) /
                                            TICKS_PER_SECOND);
}

void StepTutorialArrow()
{
    // In the first part of the tutorial the arrow waits for the start-up zoom to finish, while on
    // the mine page it is updated regardless of progress.
    if ((tutorial_status < tutorial_part1_completed && startup_camera_zoomout) || activePage == PAGE_MINE)
        UpdateTutorialArrow();
}

} // namespace theGame
