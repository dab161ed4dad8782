/*
 * Steps short warnings down to zero, where the normal look returns. The counters hold numbers of
 * calls, so how long a warning lasts depends on how often its step function runs.
 */
#include "game/effects/blinks.h"

#include "grid/economy/money.h"
#include "pages/drawers/capacitor_manager_objects.h"
#include "pages/top_panel/controller_objects.h"
#include "ui/objects/top_panel_frame_objects.h"

namespace theGame {
namespace {

constexpr int PULSE_BEAT_TICKS = 4;
constexpr float PULSE_SCALE = 1.5f;
constexpr int CASH_BLINK_TICKS = 5;
constexpr int MANAGER_FLASH_SECONDS = 2;

int highlightManagerPageTimer = 0;
Color standard_managercapacitor_panel_color;

} // namespace

void StepControllerOffPulse()
{
    if (triggerControllerOffAnimation <= 0)
        return;
    // Counting from 81, the button grows at 80, shrinks at 76, grows at 72 and so on, and ends at
    // its normal size at 0.
    const int left = --triggerControllerOffAnimation;
    if (left % PULSE_BEAT_TICKS == 0)
        varlist::controllerOff.SetScale(left > 0 && left % (2 * PULSE_BEAT_TICKS) == 0 ? PULSE_SCALE : 1);
    if (left == 0)
        varlist::controllerOff_background.Hide();
}

void StepCashBlink()
{
    if (trigger_highlighcash <= 0 || --trigger_highlighcash % CASH_BLINK_TICKS != 0)
        return;
    // Red at odd multiples of five, the default colour at even ones, so zero ends on the default.
    const bool red = trigger_highlighcash % (2 * CASH_BLINK_TICKS) != 0;
    varlist::textCash.SetColor(red ? colors::RED : varlist::textCashDefaultColor);
}

void FlashCapacitorManager()
{
    // During a running flash the panel is already red, and saving that would make red its lasting
    // colour.
    if (highlightManagerPageTimer == 0)
        standard_managercapacitor_panel_color = varlist::upPanel_manager_capacitor_panel.GetColor();
    highlightManagerPageTimer = MANAGER_FLASH_SECONDS;
    varlist::upPanel_manager_capacitor_panel.SetColor(colors::RED);
}

void CountDownCapacitorManagerFlash()
{
    if (highlightManagerPageTimer > 0 && --highlightManagerPageTimer == 0)
        varlist::upPanel_manager_capacitor_panel.SetColor(standard_managercapacitor_panel_color);
}

} // namespace theGame
