/*
 * Opens, closes and slides the drawers of the top panel and the fast-switch bar. A table ties each
 * drawer to its object, state, trigger and own work. The Expand functions of the drawers go
 * through Toggle() and SetOpen(), which change the state at once and set a trigger;
 * StepDrawerSlides() then moves the drawer tick by tick until it arrives and the trigger returns
 * to idle. Since opening one closes the other, two drawers may be sliding at the same time though
 * only one counts as open. The fast-switch bar keeps its own state.
 */
#include "pages/drawers/drawers.h"

#include "game/effects/board_overlays.h"
#include "game/input/board_press.h"
#include "game/loop/frame_loop.h"
#include "notify/drawer/notification_drawer.h"
#include "notify/drawer/notification_objects.h"
#include "notify/maintenance/maintenance_drawer.h"
#include "notify/maintenance/maintenance_objects.h"
#include "notify/saved_ints.h"
#include "pages/drawers/capacitor_manager.h"
#include "pages/drawers/capacitor_manager_objects.h"
#include "pages/drawers/games_objects.h"
#include "pages/drawers/rewards.h"
#include "pages/drawers/rewards_objects.h"
#include "pages/palette/fast_switch.h"
#include "pages/palette/fast_switch_objects.h"
#include "pages/store/manager_store.h"
#include "pages/store/store_objects.h"
#include "platform/scene/widgets.h"
#include "ui/effects/slide.h"
#include "ui/navigation/slides.h"
#include "ui/objects/top_panel_frame_objects.h"
#include "ui/sound.h"

#include <algorithm>
#include <array>
#include <optional>

using namespace buttonScript;
using namespace theGame;
using namespace varlist;

namespace {

constexpr float DRAWER_STEP = 0.2f;

constexpr float FAST_SWITCH_STEP = 50;
constexpr float FAST_SWITCH_OPEN_X = 0;
constexpr float FAST_SWITCH_CLOSED_X = 800;

// State and trigger are references to the header's globals, so a value set elsewhere counts here
// too.
struct Drawer {
    const scene::Object& object;
    int& state;
    int& trigger;
    /// Along x, in the top panel's units.
    float travel;
    /// The drawer's own work once it has begun to open or to close.
    void (*toggled)(bool open);
    DrawerRow row;
    /// Where the scene put it; known from its first opening on.
    std::optional<float> closedX = {};
};

void StoreToggled(bool open)
{
    upPanel_button_manager.SetActive(!open);
    if (open)
        BuildManagerPage(false);
    else
        upPanel_manager_field11outline.Hide();
}

void CapacitorManagerToggled(bool open)
{
    if (open) {
        BuildManagerCapacitorPage();
        PrintFullCapacitors();
    } else {
        DeletePrintedFullCapacitors();
    }
}

void RewardsToggled(bool open)
{
    if (open)
        BuildREWPage();
}

void NotificationsToggled(bool open)
{
    if (open)
        notifyScript::BuildNotifyPage();
    else
        notifyScript::CloseNotifyPage();
    upPanel_button_notify.Child(0).SetText("");
}

void MaintenanceToggled(bool open)
{
    if (open)
        maintenanceScript::BuildMaintenancePage(false);
}

// These values index the table below, so both must keep the same order.
enum DrawerId { STORE, CAPACITOR_MANAGER, REWARDS, GAMES, NOTIFICATIONS, MAINTENANCE };

std::array drawers{
    Drawer{upPanel_manager, moveManagerState, triggermoveManager, 3.618f, StoreToggled, DrawerRow::Lists},
    Drawer{upPanel_manager_capacitor, moveManagerCapacitorState, triggermoveManagerCapacitor, 2.4222f,
           CapacitorManagerToggled, DrawerRow::StorageAndRewards},
    Drawer{upPanel_rew, moveREWState, triggermoveREW, 3, RewardsToggled, DrawerRow::StorageAndRewards},
    Drawer{upPanel_partGAMES, moveGAMESState, triggermoveGAMES, 3, [](bool) {}, DrawerRow::GamesAndSwitch},
    Drawer{upPanel_notify, moveNotifyState, triggermoveNotify, 3.618f, NotificationsToggled, DrawerRow::Lists},
    Drawer{upPanel_maintenance, moveMaintenanceState, triggermoveMaintenance, -4.01f, MaintenanceToggled,
           DrawerRow::Lists},
};

/// A drawer is as opaque as it is far out.
void Fade(Drawer& drawer)
{
    // SetOpen() calls this before the drawer's first slide, so the first position seen is the
    // closed one. Dividing by the travel also suits a drawer with negative travel: halfway out,
    // -2.005 / -4.01 gives 0.5.
    const float x = drawer.object.Position().x;
    if (!drawer.closedX)
        drawer.closedX = x;
    drawer.object.Group().alpha = (x - *drawer.closedX) / drawer.travel;
}

void SetOpen(Drawer& drawer, bool open)
{
    triggerignoreframe = true;
    drawer.state = open ? 1 : 0;
    drawer.trigger = open ? SLIDE_IN : SLIDE_OUT;
    drawer.object.Show();
    // A closing drawer stops taking taps at once, though it stays active until its slide ends.
    drawer.object.Group().takesTaps = open;
    Fade(drawer);
    Sound(open ? soundSelect1 : soundSelect2);
    drawer.toggled(open);
    DeClick();
}

void Toggle(DrawerId id)
{
    // Read before CloseOpenDrawer(), which sets the state to 0; read afterwards, an open drawer
    // would be opened again instead of closed.
    const bool wasOpen = drawers[id].state == 1;
    CloseOpenDrawer();
    if (!wasOpen)
        SetOpen(drawers[id], true);
}

void Slide(Drawer& drawer)
{
    const bool opening = drawer.trigger == SLIDE_IN;
    // Fade() sets closedX when the drawer first opens; a trigger set on a drawer that was never
    // opened would make value() throw.
    const bool arrived = ui::SlideX(drawer.object, drawer.closedX.value() + (opening ? drawer.travel : 0), DRAWER_STEP);
    Fade(drawer);
    if (arrived) {
        drawer.trigger = SLIDE_IDLE;
        // Hides a drawer that has finished closing and keeps one that has finished opening.
        drawer.object.SetActive(opening);
    }
}

void SlideFastSwitch()
{
    // Both ends are fixed positions here, whereas a drawer measures its travel from where the
    // scene put it.
    const float target = triggermoveFastSwitch == SLIDE_IN ? FAST_SWITCH_OPEN_X : FAST_SWITCH_CLOSED_X;
    if (ui::SlideX(fastswitch_Node, target, FAST_SWITCH_STEP))
        triggermoveFastSwitch = SLIDE_IDLE;
}

} // namespace

namespace buttonScript {

void ExpandManager()
{
    Toggle(STORE);
}

void ExpandManagerCapacitor()
{
    Toggle(CAPACITOR_MANAGER);
}

void ExpandREW()
{
    Toggle(REWARDS);
}

void ExpandGames()
{
    Toggle(GAMES);
}

void ExpandNotify()
{
    Toggle(NOTIFICATIONS);
}

void ExpandMaintenance()
{
    Toggle(MAINTENANCE);
}

bool IsAnyDrawerOpen()
{
    // A drawer that is still sliding shut no longer counts, as its state is 0 already.
    return std::ranges::any_of(drawers, [](const Drawer& drawer) { return drawer.state != 0; });
}

bool CloseOpenDrawer()
{
    const auto open = std::ranges::find_if(drawers, [](const Drawer& drawer) { return drawer.state == 1; });
    if (open == drawers.end())
        return false;
    SetOpen(*open, false);
    return true;
}

void ExpandFastSwitch()
{
    const bool open = moveFastSwitchState == 0;
    triggerignoreframe = true;
    moveFastSwitchState = open ? 1 : 0;
    sv20ints[SV20INTS_EXPANDED_FASTSWITCH] = moveFastSwitchState;
    triggermoveFastSwitch = open ? SLIDE_IN : SLIDE_OUT;
    fastswitch_button_expand.Child(0).SetRotation(open ? 180 : 0);
    // Until loaded is set, the bar changes without a sound.
    if (loaded)
        Sound(open ? soundSelect1 : soundSelect2);
    if (open)
        BuildFastSwitchPage();
    DeClick();
}

} // namespace buttonScript

void theGame::StepDrawerSlides(DrawerRow row)
{
    for (Drawer& drawer : drawers) {
        if (drawer.row == row && drawer.trigger != SLIDE_IDLE)
            Slide(drawer);
    }
    // Tied to the last row, so that the bar moves once per tick and not once for each row.
    if (row == DrawerRow::GamesAndSwitch && triggermoveFastSwitch != SLIDE_IDLE)
        SlideFastSwitch();
}
