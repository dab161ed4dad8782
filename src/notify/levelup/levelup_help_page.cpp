/*
 * Runs the level-up help page: it fills the texts as the page opens, connects the buttons and
 * drives the animation. Clicks go to the carousel, to the two windows or to the energy pack
 * handler here. While the page is active, each frame polls for a swipe, then turns elapsed time
 * into game ticks that move the carousel and the demonstration.
 */
#include "notify/levelup/levelup_help_page.h"

#include "base/numeric.h"
#include "base/stepper.h"
#include "game/loop/frame_loop.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/counters.h"
#include "grid/progress/level.h"
#include "grid/progress/storage_snapshot.h"
#include "notify/hints.h"
#include "notify/levelup/levelup_demo.h"
#include "notify/levelup/levelup_help_objects.h"
#include "notify/levelup/levelup_windows.h"
#include "notify/levelup/report_carousel.h"
#include "pages/phrases.h"
#include "pages/store/store_focus.h"
#include "pages/store/store_state.h"
#include "pages/top_panel/main_info.h"
#include "ui/input/wiring.h"
#include "ui/lang/tables.h"
#include "ui/navigation/pages.h"
#include "ui/sound.h"

#include <fmt/core.h>

using namespace varlist;
using namespace theGame;

namespace helplvlupScript {
namespace {

constexpr int G_LANG_CARRIED_OVER_ENERGY = 104;

base::Stepper ticks;

/// Energy stored before this period began, whether sold since or not. It does not count towards the level-up.
std::uint64_t CarriedOverKWh()
{
    // The minimum keeps the unsigned difference from wrapping below zero. With 5,000 Wh sold in
    // total and 2,000 Wh of it in this period, 3 kWh is carried over.
    std::uint64_t kWh = (lvlup_ALLsoldEnergyWh - std::min(lvlup_soldEnergyWh, lvlup_ALLsoldEnergyWh)) / KILO;
    for (const Place place : ALL_PLACES) {
        // The charge comes from the storage snapshot but the cell type from the present board, so
        // a place that now holds neither storage type adds nothing.
        const auto charge = base::Saturate<std::uint64_t>(glitchfix_storageenergylvlup::storage.Cell(place));
        if (Cell(place).c_type == CELL_TYPE_CAPACITOR)
            kWh += charge / DEFAULT_CAPACITOR_MULTIPLIER;
        else if (Cell(place).c_type == CELL_TYPE_BATTERY)
            kWh += charge;
    }
    return kWh;
}

std::string Explanation()
{
    const std::string& rule = G_LANG[G_LANG_TEXTROLL_UPPANEL];
    // At the highest level the rule stands alone, without the carried-over amount.
    if (playerLvl >= MAX_LEVEL)
        return rule;
    return fmt::format("{} {} ({})", rule, G_LANG[G_LANG_CARRIED_OVER_ENERGY],
                       pages::Colored("orange", pages::WattHours(CarriedOverKWh())));
}

/// Redeems the chosen energy pack.
void EnergyBar()
{
    using namespace notifyScript;
    // The remembered element may be gone or be of another kind; then nothing is credited.
    const G_element* pack = energyBar1 ? FindShownElement(*energyBar1) : nullptr;
    if (!pack || pack->id != NOTIFY_ENERGYBAR)
        return;
    // The pack counts in MWh: a value of 2 becomes 2,000,000 Wh. It is read before the deletion,
    // because `pack` points at the element.
    const std::uint64_t wattHours = base::Saturate<std::uint64_t>(pack->var) * KILO * KILO;
    DeleteElement(*energyBar1, true);
    energyBar1.reset();
    // Both level-up counters rise by the same amount, so short of saturation the carried-over
    // energy stays as it was.
    for (std::uint64_t* counter : {&soldEnergyWh, &lvlup_soldEnergyWh, &lvlup_ALLsoldEnergyWh})
        *counter = base::SaturatingAdd(*counter, wattHours);

    pageHelpLvlup_Node_ref_button[DAY_BUTTON_ENERGY_PACK].SetInteractable(false);
    Sound(soundBuy2);
    BuildUpPanel();
}

} // namespace

void InitHelpLvlupPage()
{
    // Kept because the carousel blackens the time bar for stored reports and needs this colour to
    // restore it for today.
    standard_bar_color = pageHelpLvlup_Node_co2prod_Image.GetColor();
}

void WireHelpLvlupPage()
{
    const auto& buttons = pageHelpLvlup_Node_ref_button;
    ui::OnClickOpenPage(pageHelpLvlup_button_back, PAGE_MAIN);
    ui::OnClick(buttons[DAY_BUTTON_ENERGY_PACK], EnergyBar);
    ui::OnClick(buttons[DAY_BUTTON_LESS_CO2], [] { buttonScript::FocusOnManagerElementImproved(STORE_CO2_CUT); });
    ui::OnClick(buttons[DAY_BUTTON_SET_HOUR], OpenSetHourWindow);
    ui::OnClick(buttons[DAY_BUTTON_FULL_SCALE], FillFullBarWindow);
    ui::OnClick(pageHelpLvlup_TimeSetWindow_button1, DoSetHourWindow);
    ui::OnClick(pageHelpLvlup_TimeSetWindow_button_return, CloseSetHourWindow);
    ui::OnClick(pageHelpLvlup_FullBarWindow_button_return, CloseFullBarWindow);
    ui::OnClick(pageHelpLvlup_button_left, SwitchButtonLeft);
    ui::OnClick(pageHelpLvlup_button_right, SwitchButtonRight);
    ui::OnClick(pageHelpLvlup_button_rightright, SwitchButtonRightRight);
}

void GeneratePanel()
{
    pageHelpLvlup_Title.SetText(G_LANG[G_LANG_LEVEL_UP]);
    pageHelpLvlup_Node_TextDummy2.SetText(Explanation());
    LabelDemonstration();
    CloseSetHourWindow();
    // The report index is not reset, so a reopened page shows the day it showed last.
    OpenCarousel();
    RefreshFullBarWindow();
    pageHelpLvlup_Node_ref_button[DAY_BUTTON_ENERGY_PACK].SetInteractable(notifyScript::energyBar1.has_value());
}

void HelpLvlupTick(float frameSeconds)
{
    if (activePage != PAGE_HELPLVLUP)
        return;
    // Polled per frame, outside the loop below, which may run several times in one frame or not at
    // all.
    FollowCarouselSwipe();
    for (int due = ticks.Advance(frameSeconds, GLOBAL_TIME_SPAN); due > 0; --due) {
        StepCarouselSlide();
        StepDemonstration();
    }
}

} // namespace helplvlupScript
