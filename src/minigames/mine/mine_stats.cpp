/*
 * Runs the mine's statistics panel from one open flag: a tap flips it, and the per-step functions
 * then slide the panel and fade the button towards the state it names. The figures are rewritten
 * in full on each redraw, and a redraw returns at once while the panel is closed, so it can be
 * requested after any change. The button's resting colour has to be read before the first fade,
 * because both directions of the fade are blended from it.
 */
#include "minigames/mine/mine_stats.h"

#include "grid/colors.h"
#include "minigames/common.h"
#include "minigames/mine/container.h"
#include "minigames/mine/finds/white_chest.h"
#include "minigames/mine/mine_counters.h"
#include "minigames/mine/mine_objects.h"
#include "notify/saved_ints.h"
#include "pages/phrases.h"
#include "ui/effects/slide.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

using namespace theGame;
using namespace varlist;

namespace mineScript {
namespace {

constexpr const char* STRING_STATS = "STATS";
constexpr std::array ARROW_FRAMES{">  ", ">", "  >", ""};
constexpr float SLIDE_SPEED = 2.5f;
constexpr int FADE_STEPS = 25;
/// A kind the player has none of: its zero is greyed out, so that the kinds in hand stand out.
constexpr float MISSING_GEM_ALPHA = 0.2f;

bool statsOpen = false;
bool sliding = false;
/// The step of the button's fade to red and back; 0 while it rests.
int openStatsButtonChangeColor = 0;
std::size_t openStatsTextAnimation = 0;
Color color_default_button_stats;

// Sets the state and arms the animations; SlideStats and FadeStatsButton do the moving in later
// steps. The flag has to change before GenerateStats runs: on opening, the panel is then filled
// before it slides in, and on closing the call does nothing.
void MoveStats(bool open)
{
    statsOpen = open;
    sliding = true;
    // A resting fade starts at step 1, while a running one keeps its step instead of starting
    // over.
    openStatsButtonChangeColor = std::max(openStatsButtonChangeColor, 1);
    openStatsTextAnimation = 0;
    pageMine_button_stats_text.SetText(open ? "" : STRING_STATS);
    Sound(open ? soundSelect1 : soundSelect2);
    GenerateStats();
}

Color ReadyColor(bool ready)
{
    return ready ? colors::GREEN : colors::RED;
}

void ShowMarketFigures()
{
    // The two counters hold a sum of percentages and how many were added, so with a count of 0 the
    // bars stay as they are and nothing is divided by zero. A mean of 120 sets the left bar to -20
    // and the right one to 20.
    if (pagemine_marketprocentscount > 0) {
        const float meanPercent =
            static_cast<float>(pagemine_marketprocents) / static_cast<float>(pagemine_marketprocentscount);
        pageMine_statistic_bar_left.SetValue(100 - meanPercent);
        pageMine_statistic_bar_right.SetValue(meanPercent - 100);
    }
    pageMine_statistic_CountPurchase.SetText(std::to_string(pagemine_marketprocentscount));
    pageMine_statistic_Cash.SetText(FormatPrice(pagemine_earnedcash));
}

void ShowFinds()
{
    pageMine_statistic_CountYellow.SetText(std::to_string(pagemine_totalchest1));
    pageMine_statistic_CountGreen.SetText(std::to_string(pagemine_totalchest2));
    pageMine_statistic_CountGreenPop.SetText(std::to_string(sv20ints[SV20INTS_PAGEMINE_GREENPOPTOTAL]));
    pageMine_statistic_CountCyan.SetText(pagemine_cyantotal > 0
                                             ? fmt::format("{}%\n<size=40>{}</size>",
                                                           pages::Percent(pagemine_cyancorrect, pagemine_cyantotal),
                                                           pagemine_cyantotal)
                                             : "0%\n<size=40>n/a</size>");
    pageMine_statistic_CountWhite.SetText(std::to_string(pagemine_totalwhite));
    pageMine_statistic_CountBestTime.SetText(pagemine_besttime == 0 ? "--:--"
                                                                    : minigames::MinutesAndSeconds(pagemine_besttime));
}

void ShowGems()
{
    for (int kind = 0; kind < MAX_STONES; ++kind) {
        const int gems = std::max(pagemine_stone[kind], 0);
        pageMine_statistic_count_stone[kind].SetText(std::to_string(gems));
        pageMine_statistic_count_stone[kind].SetColor(colors::WHITE.WithAlpha(gems > 0 ? 1 : MISSING_GEM_ALPHA));
    }
    pageMine_statistic_button_whitechest_background.SetColor(ReadyColor(HasFullGemSet()));
}

void ShowPurpleMilestone()
{
    const std::int64_t next = NextPurpleMilestone();
    pageMine_statistic_CountPurple.SetText(
        fmt::format("{}\t<color=#C0C0C0><size=42>= max {} queue</size></color>", pagemine_purple, QueueLimit()));
    pageMine_statistic_progress_bar_text.SetText(std::to_string(pagemine_total));
    pageMine_statistic_progress_bar_text2.SetText(std::to_string(next));
    // The current stretch begins one threshold below the next milestone. With a threshold of 1000
    // and a next milestone of 3000, a total of 2250 gives (2250 - 2000) / 1000 = 0.25.
    pageMine_statistic_progress_bar.SetValue(static_cast<float>(pagemine_total - (next - PURPLE_THRESHOLD)) /
                                             PURPLE_THRESHOLD);
    pageMine_statistic_button_purple_background.SetColor(ReadyColor(PurpleFulfilled()));
}

} // namespace

void InitStats()
{
    color_default_button_stats = pageMine_button_stats.GetColor();
}

bool IsStatsOpen()
{
    return statsOpen;
}

void OpenStats()
{
    CloseContainerEnhance();
    if (isExchangeWhiteChestActive) {
        DisableExchangeWhiteChest();
        Sound(soundSelect2);
    } else {
        MoveStats(!statsOpen);
    }
}

void CloseStats()
{
    // OpenStats is a toggle, so without this check a call on a closed panel would open it.
    if (statsOpen)
        OpenStats();
}

void GenerateStats()
{
    if (!statsOpen)
        return;
    ShowMarketFigures();
    ShowFinds();
    ShowGems();
    ShowPurpleMilestone();
}

void ResetStatsButtonText()
{
    pageMine_button_stats_text.SetText(STRING_STATS);
}

void StepStatsButtonArrow()
{
    if (!statsOpen && !isExchangeWhiteChestActive)
        return;
    pageMine_button_stats_text.SetText(ARROW_FRAMES[openStatsTextAnimation]);
    openStatsTextAnimation = (openStatsTextAnimation + 1) % ARROW_FRAMES.size();
}

void SlideStats()
{
    if (!sliding)
        return;
    // The target is chosen anew in each step, so a tap in mid-slide turns the panel round.
    sliding = !ui::SlideX(pageMine_statistic, statsOpen ? 0 : PAGE_MINE_WIDTH, SLIDE_SPEED);
}

void FadeStatsButton()
{
    if (openStatsButtonChangeColor == 0)
        return;
    const float progress = static_cast<float>(openStatsButtonChangeColor) / FADE_STEPS;
    // Opening moves the share from the resting colour towards red, closing moves it back. At step
    // 5 of 25 the share of red is 0.2 on opening and 0.8 on closing.
    const auto blend = [share = statsOpen ? progress : 1 - progress](float Color::*channel) {
        return std::lerp(color_default_button_stats.*channel, color_red_great.*channel, share);
    };
    pageMine_button_stats.SetColor({blend(&Color::r), blend(&Color::g), blend(&Color::b), 1});
    openStatsButtonChangeColor = (openStatsButtonChangeColor + 1) % FADE_STEPS;
}

} // namespace mineScript
