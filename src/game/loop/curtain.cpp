/*
 * Plays the start-up curtain as a countdown in background_fade, one step per call. Above
 * CURTAIN_FADE_TICKS the title spreads while a line and a clock replay the time away; at that
 * count the title is put away, below it the curtain fades, and at 1 the game is handed to the
 * player. The one-time steps hang on exact counts, so the countdown must not skip values.
 */
#include "game/loop/curtain.h"

#include "base/date.h"
#include "base/numeric.h"
#include "base/percent.h"
#include "game/edit/hover.h"
#include "game/input/camera.h"
#include "grid/catchup/catch_up.h"
#include "notify/quests/quest_banner.h"
#include "notify/tutorial/tutorial.h"
#include "pages/top_panel/panel_slide.h"
#include "persistence/clock/game_clock.h"
#include "persistence/log/debug_text.h"
#include "platform/clocks.h"
#include "platform/rng.h"
#include "platform/scene/widgets.h"
#include "ui/lang/weekdays.h"
#include "ui/main_screen.h"
#include "ui/navigation/pages.h"
#include "ui/objects/screen_objects.h"
#include "ui/sound.h"

namespace theGame {
namespace {

using base::MINUTES_PER_DAY;

constexpr int REPLAY_TICKS = 46;
/// A shorter absence is not replayed.
constexpr int REPLAY_MIN_MINUTES = 5;
constexpr int DAYS_PER_WEEK = 7;
/// One start in this many opens with a fanfare.
constexpr int FANFARE_ODDS = 100;

void PlayOpeningSound()
{
    const bool fanfare = rng::Range(0, FANFARE_ODDS) == 0;
    Sound(fanfare ? varlist::soundTada : varlist::soundStartup);
    AppendDebugText(fanfare ? "\ntada..." : "\nstarting...");
}

/// The title's lines drift apart, with a flicker half way as if the power had dipped.
void SpreadTitle(int ticksLeft)
{
    float slowness = 70;
    // These counts are ticks left, so they shift against the start if CURTAIN_TICKS changes. A
    // smaller slowness spreads the lines further: 35 elapsed ticks give a spacing of 1.5 at 70,
    // 1.7 at 50 and 4.5 at 10.
    if (ticksLeft == 139 || ticksLeft == 141)
        slowness = 10;
    else if (ticksLeft >= 126 && ticksLeft <= 149 && ticksLeft % 2 == 0)
        slowness = 50;
    varlist::background_text.Text().lineSpacing = static_cast<float>(CURTAIN_TICKS - ticksLeft) / slowness + 1;
}

void StepTitle(int ticksLeft)
{
    const int elapsed = CURTAIN_TICKS - ticksLeft;
    if (elapsed == 0) {
        PlayOpeningSound();
        SetPageMainInfoBarAbove();
    }
    SpreadTitle(ticksLeft);
    varlist::background_line.SetValue(base::WholePercent(elapsed, REPLAY_TICKS));
    // The replay ends at tick 46 with a share of exactly 1, the end of the absence; after that the
    // clock text is left standing.
    if (elapsed <= REPLAY_TICKS)
        ShowTimeAway(static_cast<float>(elapsed) / REPLAY_TICKS);
}

void BeginFade()
{
    varlist::background_text.Hide();
    varlist::debugText.SetText("\n");
    varlist::debugText.Hide();
    varlist::subTextLeft.SetText("");
    EnableSideButtons(false);
    varlist::pageAdd_openbutton.Hide();
    Crosshair(false);
    notifyScript::PlayOwedQuestBanner();
}

void HandOverToPlayer()
{
    // Restores the colour without the fade's alpha before the curtain is hidden.
    varlist::background.SetColor(CURTAIN_COLOR);
    varlist::background.Hide();
    if (tutorial_status >= tutorial_part1_completed)
        EnableSideButtons(true);
    varlist::pageAdd_openbutton.Show();
    buttonScript::triggermoveMainInfoPageExtended = 1;
    Crosshair(true);
    SetPageMainInfoBarAbove();
    lastHoverPos = GetCameraPlace();
    if (activePage == PAGE_MAIN)
        HoverCell(lastHoverPos.x, lastHoverPos.y);
}

} // namespace

void ShowTimeAway(float share)
{
    if (startup_timespan_minutes <= REPLAY_MIN_MINUTES)
        return;
    const int minutes =
        startup_lastdate_minutes + base::Trunc<int>(share * static_cast<float>(startup_timespan_minutes));
    std::string weekday;
    // Counts midnights from the start of the day the absence began; with none, the weekday is left
    // out. Last seen at minute 1380 and away for 1620, the sum 3000 holds 2 midnights. Half way,
    // minute 2190 falls on day 1, so one day ago, and shows 12:30.
    if (const int midnights = (startup_lastdate_minutes + startup_timespan_minutes) / MINUTES_PER_DAY; midnights > 0) {
        const int daysAgo = midnights - minutes / MINUTES_PER_DAY;
        // The days ago can exceed today's weekday number: 1 - 3 gives -2, which wraps to 5.
        weekday = varlist::WeekdayName(base::FloorModulo(clocks::LocalNow().Weekday() - daysAgo, DAYS_PER_WEEK)) + "\n";
    }
    const int ofDay = minutes % MINUTES_PER_DAY;
    varlist::subTextLeft.SetText(weekday +
                                 DisplayHour(ofDay / base::MINUTES_PER_HOUR, ofDay % base::MINUTES_PER_HOUR, false));
}

void StepCurtain()
{
    if (background_fade <= 0)
        return;
    if (background_fade > CURTAIN_FADE_TICKS)
        StepTitle(background_fade);
    else if (background_fade == CURTAIN_FADE_TICKS)
        BeginFade();
    else if (background_fade > 1)
        varlist::background.SetColor(CURTAIN_COLOR.WithAlpha(static_cast<float>(background_fade) / CURTAIN_FADE_TICKS));
    else
        HandOverToPlayer();
    // Counts down after the step, so the hand-over at 1 leaves 0 and later calls return at once.
    --background_fade;
}

} // namespace theGame
