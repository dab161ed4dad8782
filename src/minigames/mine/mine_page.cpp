/*
 * Runs the mine page from opening to closing and drives everything on it that moves with time.
 * GeneratePanel loads the shaft and builds its view, MineTick turns frame time into fixed steps
 * while the page is active, and ClosePanel settles, clears and saves. Each step goes through the
 * table PHASES, which decides what runs, how often and in which order. LvlUp swaps a dug-out shaft
 * for a new one by the same settle and clear, without leaving the page.
 */
#include "minigames/mine/mine_page.h"

#include "base/stepper.h"
#include "game/loop/frame_loop.h"
#include "minigames/common.h"
#include "minigames/mine/finds/bomb.h"
#include "minigames/mine/finds/booster_offer.h"
#include "minigames/mine/finds/puzzle.h"
#include "minigames/mine/finds/timed_chests.h"
#include "minigames/mine/finds/white_chest.h"
#include "minigames/mine/gems.h"
#include "minigames/mine/market.h"
#include "minigames/mine/mine_dig.h"
#include "minigames/mine/mine_grid.h"
#include "minigames/mine/mine_stats.h"
#include "minigames/mine/mine_texts.h"
#include "minigames/mine/shaft_view.h"
#include "pages/phrases.h"
#include "persistence/log/error_log.h"
#include "platform/clocks.h"
#include "platform/scene/widgets.h"
#include "ui/navigation/pages.h"
#include "ui/objects/screen_objects.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <utility>

using namespace theGame;
using namespace varlist;

namespace mineScript {
namespace {

constexpr float MARKET_BUTTON_SCALE = 0.5f;
constexpr float PURPLE_BUTTON_SCALE = 0.4f;
constexpr float HINT_SCALE = 0.6f;

// Lies outside the phase numbers, so it cannot be mistaken for a phase that was cut short.
constexpr int TICK_COMPLETE = 9999;

base::Stepper stepper;
/// The step within the second, 1 to 50; kept between visits.
int stepOfSecond = 0;
/// The phase that the tick last entered, for the log line after one that threw.
int Update_flag = TICK_COMPLETE;
/// The seconds of this visit.
int stoper = 1;

// Builds the view from `storage`, so the shaft must be loaded or replaced first. The level-up
// button starts hidden even for a dug-out shaft; OfferLvlUp brings it back within a second.
void ShowShaft()
{
    ShowMarket(false);
    BuildShaftView();
    UpdateChestsInfoText();
    UpdateTotalCountText(true, false);
    UpdateBar();
    UpdateLevelText();
    pageMine_cells_button_lvlup_text.SetText(pages::Shout(pages::TEXT_LEVEL_UP_BUTTON));
    pageMine_cells_button_lvlup.Hide();
}

// The start cell counts too: a new shaft has a count of 1, and a finished one 11 * 37 = 407.
bool IsDugOut()
{
    return storage.count >= MAX_ELEMENTS;
}

void OfferLvlUp()
{
    if (IsDugOut())
        pageMine_cells_button_lvlup.Show();
}

// Both clocks advance only while the page is active. `stoper` starts anew with each visit, while
// the level's time runs on over several visits until LvlUp clears it.
void RunStopwatches()
{
    subTextLeft.SetText(fmt::format("> {}\t\t{}", minigames::MinutesAndSeconds(stoper),
                                    minigames::MinutesAndSeconds(pagemine_besttimecurrent)));
    ++stoper;
    ++pagemine_besttimecurrent;
}

/// One numbered part of a step, which the log names should it throw. It runs on the steps of the second that are
/// a multiple of `every`, its parts in order.
struct Phase {
    int number;
    int every;
    // Unused places are null pointers, which RunStep skips.
    std::array<void (*)(), 3> parts;
};

constexpr int SECOND = TICKS_PER_SECOND;
constexpr int HALF_SECOND = SECOND / 2;

// With 50 steps to the second, HALF_SECOND is 25 and its phase runs on steps 25 and 50, SECOND
// runs on step 50 only, and 2 on the even steps. Step 50 thus runs every phase, in table order.
// BlinkBomb gets step 50 as 0, while StepGems gets it as 50.
constexpr std::array PHASES{
    Phase{2, HALF_SECOND, {StepStatsButtonArrow, BlinkWhiteChestMarkers}},
    Phase{4, SECOND, {OfferLvlUp, PuzzleSecond}},
    Phase{5, SECOND, {TimedChestsSecond}},
    Phase{6, SECOND, {IngameOfferSecond}},
    Phase{7, SECOND, {BombSecond, RunStopwatches}},
    Phase{8, SECOND, {ProgressTextSecond}},
    Phase{9, 1, {SuperOfferSlideStep}},
    Phase{10, 1, {StepDrill}},
    Phase{11, 1, {StepRewardPopUp}},
    Phase{12, 1, {StepPuzzle}},
    Phase{13, 1, {CountDownIngameOffer}},
    Phase{14, 1, {SlideIngameOffer}},
    Phase{15, 1, {SlideStats}},
    Phase{16, 2, {FollowScroll, [] { BlinkBomb(stepOfSecond % SECOND); }, StepWhiteChestMode}},
    Phase{17, 1, {StepImpact}},
    Phase{18, 1, {StepFlash}},
    Phase{19, 1, {FadeStatsButton}},
    Phase{20, 1, {[] { StepGems(stepOfSecond); }}},
};
// Comparing with greater_equal rejects equal neighbours as well as falling ones.
static_assert(std::ranges::adjacent_find(PHASES, std::ranges::greater_equal{}, &Phase::number) == PHASES.end(),
              "each phase has a number of its own, in the order in which they run");

void RunStep()
{
    // Counts 1, 2, up to 50 and then 1 again; the initial 0 leads to 1.
    stepOfSecond = stepOfSecond % SECOND + 1;
    for (const Phase& phase : PHASES) {
        // Set before the parts run: if one throws, the reset after the loop is missed and the
        // number stays for MineTick to log. The later phases of that step are skipped.
        Update_flag = phase.number;
        if (stepOfSecond % phase.every != 0)
            continue;
        for (void (*part)() : phase.parts) {
            if (part)
                part();
        }
    }
    Update_flag = TICK_COMPLETE;
}

} // namespace

void InitMinePage()
{
    InitStats();
    SelectInfoForGem(0);
}

// Load comes before ShowShaft, which draws what it read. If the last save failed, Load keeps the
// shaft in memory instead.
void GeneratePanel()
{
    Load();
    pageMine.Show();
    ShowShaft();
    CloseStats();
    pageMine_ContainerEnhance.Hide();
    stoper = 1;
}

void SettleShaft()
{
    ExpireTimedChest();
    DefuseBomb();
    UndoDrill();
    EndMath();
}

// Save comes last, because settling can still change cells, and those changes belong in the file.
void ClosePanel()
{
    DisableExchangeWhiteChest();
    SettleShaft();
    ClearShaftView();
    Save();
}

void LvlUp()
{
    // A burning bomb holds the level back, so its blast is over before the shaft is replaced.
    if (!IsDugOut() || explosion_timer != 0)
        return;
    // A best time of 0 means that there is none yet, so the first finished level sets it. After
    // that only a shorter time does: 850 replaces 900, but 950 does not.
    if (pagemine_besttime == 0 || pagemine_besttimecurrent < pagemine_besttime)
        pagemine_besttime = pagemine_besttimecurrent;
    pagemine_besttimecurrent = 0;
    ++pagemine_lvl;

    // The old shaft is settled and its view removed while `storage` still holds it; only then is
    // it replaced and the new one drawn.
    SettleShaft();
    ClearShaftView();
    ReplaceFinishedShaft();
    ShowShaft();
    Sound(soundStartup2);
}

void MineTick()
{
    // Checked before the page test, so a failed step is logged even if the page has been left
    // since. The exchange resets the flag, so each failure is logged once.
    if (Update_flag != TICK_COMPLETE)
        ToLog(fmt::format("[error] at mine:001:{}", std::exchange(Update_flag, TICK_COMPLETE)));
    if (activePage != PAGE_MINE)
        return;
    // A slow frame can owe several steps and a fast one none. Time spent on other pages never
    // reaches the stepper, so nothing is caught up on return.
    for (int steps = stepper.Advance(clocks::FrameTime(), GLOBAL_TIME_SPAN); steps > 0; --steps)
        RunStep();
}

void PulseMineHints()
{
    if (activePage != PAGE_MINE)
        return;
    if (pageMine_cellsparent.Active() && AnyOpportunityInMarket())
        pageMine_button_market.SetScale(HINT_SCALE);
    if (exchangingGemsToPurple)
        pageMine_statistic_button_buygempurple.SetScale(HINT_SCALE);
}

// Does not ask for the page or the conditions of the pulse, so a button enlarged just before the
// page was left still gets its size back.
void RestMineHints()
{
    pageMine_button_market.SetScale(MARKET_BUTTON_SCALE);
    pageMine_statistic_button_buygempurple.SetScale(PURPLE_BUTTON_SCALE);
}

scene::Object ShowFirstDigCell()
{
    // The start cell alone makes a count of 1, so any higher count means that the player has dug.
    const bool untouched = storage.count <= 1;
    pageMine_cells_cell_tutorial.SetActive(untouched);
    if (!untouched || !pageMine_cellsparent.Active() || IsStatsOpen())
        return {};
    // Scrolls to the top, where the start cell lies: 185 = 5 * 37 + 0 is column 5, row 0.
    pageMine_Node.ScrollView().SetVerticalPosition(1);
    return pageMine_cells_cell_tutorial;
}

} // namespace mineScript
