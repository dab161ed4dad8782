#include "game/loop/tick.h"

#include "game/edit/build_page.h"
#include "game/edit/confirm_delete.h"
#include "game/edit/hover.h"
#include "game/effects/blinks.h"
#include "game/effects/board_animations.h"
#include "game/effects/highlights.h"
#include "game/effects/readouts.h"
#include "game/input/controller_refill.h"
#include "game/input/hold_capture.h"
#include "game/input/hold_gestures.h"
#include "game/input/hold_refuel.h"
#include "game/input/quick_access.h"
#include "game/loop/curtain.h"
#include "game/loop/frame_loop.h"
#include "game/loop/pause_quit.h"
#include "grid/report/report_page.h"
#include "grid/timer/second_timer.h"
#include "help/page/help_page.h"
#include "help/page/statistics.h"
#include "help/sectors/sector_overview.h"
#include "minigames/tapping/tapping_game.h"
#include "notify/drawer/notification_drawer.h"
#include "notify/quests/quest_banner.h"
#include "pages/cell/bar_animation.h"
#include "pages/drawers/drawers.h"
#include "pages/palette/palette.h"
#include "pages/store/store_focus.h"
#include "pages/top_panel/level_progress.h"
#include "pages/top_panel/main_info.h"
#include "pages/top_panel/panel_slide.h"
#include "pages/top_panel/trend_separator.h"
#include "persistence/failure.h"
#include "ui/effects/ticking.h"
#include "ui/main_screen.h"
#include "ui/messages/critical_window.h"
#include "ui/messages/notice.h"
#include "ui/messages/roll_text.h"
#include "ui/navigation/slides.h"
#include "ui/sound.h"

namespace theGame {
namespace {

constexpr int PHASE_TICK = 4;
constexpr int PHASE_SECOND = 5;

enum class Runs { Always, BetweenSeconds, EverySecondTick, EveryTenthTick };

struct Step {
    int phase; ///< what the watchdog logs when the step throws
    Runs when;
    void (*run)();
    bool onTenthTicks = false; ///< runs in every tick and acts only on tenth ones
};

constexpr Step SCHEDULE[]{
    {6, Runs::BetweenSeconds, char_slash_timer2},
    {6, Runs::BetweenSeconds, [] { StepWorldReadout(lasttime2); }},
    {6, Runs::BetweenSeconds, StepNodeCircle},
    {6, Runs::BetweenSeconds, buttonScript::StepAdvancedPageCountdown},
    {7, Runs::BetweenSeconds, StepControllerOffPulse},
    {8, Runs::BetweenSeconds, [] { StepCashReadout(lasttime2); }},
    {9, Runs::BetweenSeconds, [] { StepProductionReadout(lasttime2); }},
    {11, Runs::Always, [] { StepNotice(lasttime2); }},
    {12, Runs::Always, StepCurtain},
    {13, Runs::EveryTenthTick, StepTopPanelRollText},
    {14, Runs::EveryTenthTick, StepSideRollText},
    {16, Runs::EveryTenthTick, StepCriticalOutline},
    {16, Runs::EveryTenthTick, StepExitButton},
    {16, Runs::EveryTenthTick, buttonScript::StepHelpPageAnimations},
    {17, Runs::EveryTenthTick, AnimateBuildings},
    {18, Runs::EveryTenthTick, StepTutorialArrow},
    {18, Runs::EveryTenthTick, StepBottomBar},
    {20, Runs::Always, [] { StepControllerGlow(lasttime2); }},
    {21, Runs::Always, [] { StepHighlights(lasttime2); }, true},
    {24, Runs::Always, StepEnterSlideMode},
    {25, Runs::Always, StepCapture},
    {26, Runs::Always, StepRefuel},
    {27, Runs::Always, StepCrank},
    {28, Runs::Always, [] { StepManagerCapture(lasttime2); }},
    {29, Runs::Always, StepRepair},
    {30, Runs::Always, StepQuickAccess},
    {31, Runs::Always, StepFastConnect},
    {32, Runs::Always, [] { StepControllerRefill(lasttime2); }},
    {33, Runs::Always, StepPageSlides},
    {34, Runs::Always, buttonScript::StepBuildInfoSlide},
    {35, Runs::Always, StepMainInfoSlide},
    {36, Runs::Always, [] { StepDrawerSlides(DrawerRow::Lists); }},
    {37, Runs::Always, [] { StepDrawerSlides(DrawerRow::StorageAndRewards); }},
    {38, Runs::Always, [] { StepDrawerSlides(DrawerRow::GamesAndSwitch); }},
    {39, Runs::Always, StepCashPopUp},
    {40, Runs::Always, buttonScript::TappingGameTick},
    {41, Runs::EveryTenthTick, BlinkOverloadedStations},
    {42, Runs::Always, StepDimmer},
    {43, Runs::Always, StepReportSlider},
    {43, Runs::Always, StepManagerScroll},
    {44, Runs::Always, buttonScript::StepStatsBatch},
    {44, Runs::Always, StepPaletteSlide},
    {45, Runs::Always, StepSoldEnergyAnimation},
    {46, Runs::Always, StepConfirmDelete},
    {47, Runs::Always, StepCellPageBars},
    {48, Runs::Always, StepCashBlink},
    {49, Runs::EverySecondTick, JiggleReportOk},
    {50, Runs::Always, notifyScript::StepClearAll},
    {50, Runs::Always, StepDelayedHover},
    {50, Runs::Always, notifyScript::StepQuestBanner},
};

constexpr int TENTH = 10;

/// Whether the last tenth tick changed the scene, as the next one then likely will. What the steps that act only on
/// tenth ticks change stays until the next one, as what a behaviour's step changes does. The timers' changes are not
/// counted so: what the second's timer starts, such as a fade, may go on in every tick.
bool tenthTickChanged = false;

constexpr bool IsDue(Runs when, int tick)
{
    switch (when) {
    case Runs::BetweenSeconds:
        return tick != 0;
    case Runs::EverySecondTick:
        return tick % 2 == 0;
    case Runs::EveryTenthTick:
        return tick % TENTH == 0;
    case Runs::Always:
        break;
    }
    return true;
}

void RunTimers()
{
    // The count wraps first, so that a timer that throws cannot leave it past the end of the second.
    lasttime2 = (lasttime2 + 1) % TICKS_PER_SECOND;
    // The half-second timer has no phase of its own: a failure in it is logged with the phase before it.
    if (lasttime2 % (TICKS_PER_SECOND / 2) == 0)
        GlobalTimerHalfSecond();
    Update_error_phase = PHASE_TICK;
    if (lasttime2 == 0) {
        Update_error_phase = PHASE_SECOND;
        RestartCashReadout();
        GlobalTimer();
        RestartProductionReadout();
    }
}

} // namespace

void RunGameTick()
{
    RunTimers();
    bool changed = false;
    for (const Step& step : SCHEDULE) {
        // Nothing may draw over the failure screen or the quit screen once it is up.
        if (varlist::globalFailure || holdUpdate)
            return;
        if (IsDue(step.when, lasttime2)) {
            Update_error_phase = step.phase;
            if (step.onTenthTicks || step.when == Runs::EveryTenthTick)
                changed = ui::RunAsStep(step.run) || changed;
            else
                step.run();
        }
    }
    if (IsDue(Runs::EveryTenthTick, lasttime2))
        tenthTickChanged = changed;
}

void NoteNextTenthTick(float leftOver)
{
    if (!tenthTickChanged)
        return;
    const int ticks = TENTH - lasttime2 % TENTH;
    ui::NoteStepDue(static_cast<float>(ticks) * GLOBAL_TIME_SPAN - leftOver);
}

} // namespace theGame
