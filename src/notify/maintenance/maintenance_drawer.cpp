/*
 * Draws the maintenance drawer and turns its clicks into repairs and purchases.
 * InitMaintenanceDrawer and StartButtons prepare the bound objects; after that MaintenanceSecond
 * redraws the open drawer from the module rules and `sv20ints`, while MaintenanceFrame cuts frame
 * time into animation steps and game ticks. A purchase has two stages: an offer opens a yes/no
 * question, and PremiumRepair or AddTechDepart then charges the points and redraws at once. The
 * flag for the red team count is set by BuildMaintenancePage and cleared by MaintenanceSecond.
 */
#include "notify/maintenance/maintenance_drawer.h"

#include "base/numeric.h"
#include "base/stepper.h"
#include "game/loop/frame_loop.h"
#include "grid/cell_types.h"
#include "grid/colors.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "notify/maintenance/maintenance_animations.h"
#include "notify/maintenance/maintenance_objects.h"
#include "notify/maintenance/module_panel.h"
#include "notify/maintenance/production_cap.h"
#include "notify/motion.h"
#include "notify/notification_text.h"
#include "notify/saved_ints.h"
#include "pages/drawers/drawers.h"
#include "pages/phrases.h"
#include "pages/store/store_focus.h"
#include "pages/store/store_state.h"
#include "pages/top_panel/trend_separator.h"
#include "ui/input/wiring.h"
#include "ui/lang/tables.h"
#include "ui/messages/critical_window.h"
#include "ui/messages/pop_up.h"
#include "ui/sound.h"

#include <fmt/core.h>

using namespace varlist;
using namespace theGame;

namespace maintenanceScript {
namespace {

// Prices in points. The question and the charge read the same constants, so the player pays the
// amount that was shown.
constexpr int ADDTECH_POINTS = 4;
constexpr int PREMIUMREPAIR_POINTS = 5;

constexpr int TEXT_TEAMS_INFO = 60;
constexpr int TEXT_BUY_TEAM = 63;
constexpr int TEXT_PREMIUM_REPAIR = 65;

constexpr int TICKS_PER_RECOLOURING = 10;

/// Until the next second has been drawn, a count of no free teams shows in red.
bool teamsHighlighted = false;
// The shortcut's own colour, which must be read before the first redraw can turn it green;
// ShowSlowWear puts it back once slow wear has run out.
Color standard_module_button15_Color;

base::Stepper animationSteps;
base::Stepper ticks;
int ticksSinceRecolouring = 0;

bool IsDrawerOpen()
{
    return buttonScript::moveMaintenanceState == 1;
}

std::string SmallTimeLine(int seconds)
{
    return fmt::format("\n<size=20>{}</size>", pages::Duration(seconds));
}

void ShowTeams()
{
    const int free = GetFreeEmployeesCount();
    // Red needs both an empty pool and the flag, so a lack of teams in ordinary play stays plain.
    // With 3 of 12 teams free the text begins "3 / 12", and the time until the next team returns
    // goes on a line below.
    std::string text =
        free <= 0 && teamsHighlighted ? fmt::format("<color=red>{}</color>", free) : std::to_string(free);
    text += fmt::format("<size=32><b> / {}</b></size>", GetTotalEmployeesCount());
    if (const std::optional<int> module = NextRepairToEnd())
        text += SmallTimeLine(GetModuleRepairRemainingTime(*module));
    upPanel_maintenance_employee_Text.SetText(text);
    upPanel_maintenance_moduleinfo_buttonOutline.SetActive(free > 0);
}

std::string ShareText(std::string_view label, double share, bool good)
{
    // Truncation shows 0.756 as 75 %, so a share is never rounded up to a figure that it has not
    // reached.
    const int percent = base::Trunc<int>(share * 100);
    return good ? fmt::format("{}: <b><color=lime>{}</color>%</b>", label, percent)
                : fmt::format("{}: <b>{}%</b>", label, percent);
}

void ShowPowerBars()
{
    const double sold = globalMultiplierReal();
    const double cap = globalMultiplierThreshold;
    const std::string& label = charslash_state ? pages::Say(pages::TEXT_POWER) : pages::ControllerName();
    upPanel_maintenance_controller_slider.SetValue(static_cast<float>(sold));
    upPanel_maintenance_controller_slidermax.SetValue(static_cast<float>(cap));
    // Green means that sales stay below the cap or stand at exactly 100 %. Sales held at a lower
    // cap, such as 0.8 of 0.8, stay plain.
    upPanel_maintenance_controller_slidertext.SetText(ShareText(label, sold, sold < cap || sold == 1));
    upPanel_maintenance_controller_slidertext2.SetText(ShareText("MAX", cap, cap >= 1));
}

void ShowSlowWear()
{
    const int seconds = sv20ints[SV20INTS_MANAGER_SLOWMODULES];
    upPanel_maintenance_module_button15.Child(0).SetText(seconds > 0 ? "✓" + SmallTimeLine(seconds) : "+");
    upPanel_maintenance_module_button15.SetColor(seconds > 0 ? color_green_uppanel : standard_module_button15_Color);
}

// Only asks. Nothing is charged until PremiumRepair or AddTechDepart runs.
void Offer(int question, int text, int points)
{
    ShowYesNoWindow(question, notifyScript::NotifyText(text, {std::to_string(points)}));
    Sound(soundSelect1);
}

// Callers must stop on false: no points have been taken then, so nothing may be handed out.
bool Pay(int points)
{
    if (!CheckPremiumPoints(points))
        return false;
    SubtractPlayerCoins(points);
    Sound(soundBuy2);
    return true;
}

void buttonTechDepartInfo()
{
    const std::string teams = std::to_string(GetTotalEmployeesCount());
    if (TogglePopUpText(notifyScript::NotifyText(TEXT_TEAMS_INFO, {teams, CellTypeName[CELL_TYPE_TOWER]})))
        Sound(soundSelect1);
}

// Serves the button and the second panel alike, so a click on the open panel closes it.
void ShowSecondPanel()
{
    upPanel_maintenance_panel2.SetActive(!upPanel_maintenance_panel2.Active());
    Sound(soundSelect1);
}

void WirePanels()
{
    ui::OnClick(upPanel_maintenance_panel, buttonScript::ExpandMaintenance);
    ui::OnClick(upPanel_maintenance_panel_ScrollView, buttonScript::ExpandMaintenance);
    ui::OnClick(upPanel_maintenance_button_panel2, ShowSecondPanel);
    ui::OnClick(upPanel_maintenance_panel2, ShowSecondPanel);
    buttonScript::AddPointerDownListener(upPanel_maintenance_panel);
    buttonScript::AddPointerDownListener(upPanel_maintenance_panel2);
    buttonScript::AddPointerDownListenerBlockMap(upPanel_maintenance_panel_ScrollView);
}

void WireRepairs()
{
    ui::OnClickEach(upPanel_maintenance_module_button, buttonModule);
    ui::OnClick(upPanel_maintenance_moduleinfo_button, buttonRepair);
    ui::OnClick(upPanel_maintenance_button_clear, buttonCancelRepair);
    // The picture lies inside this object and has a handler of its own: the surrounding area
    // chooses the module that finishes next, the picture brings out the walker.
    ui::OnClick(upPanel_maintenance_employee_Image.Parent(), buttonEmployee);
    ui::OnClick(upPanel_maintenance_employee_button_info, buttonTechDepartInfo);
    ui::OnClick(upPanel_maintenance_employee_Image, [] { walker.Show(); });
    ui::OnClick(walker, [] { walker.Hide(); });
}

void WireOffers()
{
    using buttonScript::FocusOnManagerElementImproved;
    ui::OnClick(upPanel_maintenance_employee_button_add,
                [] { Offer(QUERY_MAINTENANCE_BUYTECH, TEXT_BUY_TEAM, ADDTECH_POINTS); });
    ui::OnClick(upPanel_maintenance_button_premiumrepair,
                [] { Offer(QUERY_MAINTENANCE_PREMIUMREPAIR, TEXT_PREMIUM_REPAIR, PREMIUMREPAIR_POINTS); });
    ui::OnClick(upPanel_maintenance_module_button15, [] { FocusOnManagerElementImproved(STORE_SLOW_MODULES); });
    ui::OnClick(upPanel_maintenance_disabled, [] { FocusOnManagerElementImproved(STORE_DISABLE_MODULES); });
}

void Tick()
{
    WalkerStep();
    // Counts from 0 to 9 and wraps, so one tick in ten recolours the modules of an open drawer.
    // The repeated pass is also what makes damaged modules flicker.
    ticksSinceRecolouring = (ticksSinceRecolouring + 1) % TICKS_PER_RECOLOURING;
    if (ticksSinceRecolouring == 0 && IsDrawerOpen())
        UpdateModulesColors(false);
}

} // namespace

void InitMaintenanceDrawer()
{
    standard_module_button15_Color = upPanel_maintenance_module_button15.GetColor();
    LabelModules();
}

void StartButtons()
{
    WirePanels();
    WireRepairs();
    WireOffers();
}

void BuildMaintenancePage(bool highlight)
{
    // `|=` keeps a pending highlight alive when another redraw passes false within the same
    // second.
    teamsHighlighted |= highlight;
    ShowTeams();
    ShowPowerBars();
    ShowSlowWear();
    BuildModuleInfoWindow();
    upPanel_maintenance_button_premiumrepair.SetActive(IsPremiumRepairOffered());
    upPanel_maintenance_disabled.SetActive(!IsWearEnabled());
}

void MaintenanceSecond()
{
    if (IsDrawerOpen())
        BuildMaintenancePage(false);
    // Cleared after the redraw, so the red count survives this one and is gone from the next.
    teamsHighlighted = false;
}

void MaintenanceFrame(float frameSeconds)
{
    // Neither stepper advances while the drawer's root is hidden, so hidden time is not made up
    // for later.
    if (!upPanel_maintenance.Active())
        return;
    for (int steps = animationSteps.Advance(frameSeconds, motion::STEP_SECONDS); steps > 0; --steps)
        StepAnimations();
    for (int due = ticks.Advance(frameSeconds, GLOBAL_TIME_SPAN); due > 0; --due)
        Tick();
}

void PremiumRepair()
{
    if (!Pay(PREMIUMREPAIR_POINTS))
        return;
    // The timers must be emptied before the redraws below, which read them for the free teams and
    // for the icons on the buttons.
    RepairAllModules();
    BuildMaintenancePage(false);
    UpdateModulesColors(false);
}

void AddTechDepart()
{
    if (!Pay(ADDTECH_POINTS))
        return;
    // GetTotalEmployeesCount adds this saved count to the 12 standard teams, so the first purchase
    // makes 13.
    ++sv20ints[SV20INTS_MAINTENANCE_ADDITIONAL_TEAMS];
    BuildMaintenancePage(false);
}

} // namespace maintenanceScript
