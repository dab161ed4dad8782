/*
 * Runs the gem part of the statistics panel: picking a kind, buying one for premium points, and
 * trading a full set for a purple gem or the white-chest mode. Click handlers change the counters
 * and set targets or countdowns; StepGems then carries the animations forward, only while the
 * panel is open. A purchase spans two calls, GetGems to ask and BuyGem to pay, joined by
 * getGemsId.
 */
#include "minigames/mine/gems.h"

#include "grid/economy/money.h"
#include "grid/timer/second_timer.h"
#include "minigames/mine/container.h"
#include "minigames/mine/finds/white_chest.h"
#include "minigames/mine/market.h"
#include "minigames/mine/mine_objects.h"
#include "minigames/mine/mine_stats.h"
#include "notify/notification_text.h"
#include "ui/messages/critical_window.h"
#include "ui/messages/roll_text.h"
#include "ui/sound.h"
#include "ui/sprites.h"

#include <algorithm>
#include <utility>

using namespace theGame;
using namespace varlist;

namespace mineScript {
namespace {

constexpr std::array<const char*, MAX_STONES> STONE_NAMES{"SAPPHIRE", "EMERALD", "RUBY", "OPAL", "TOPAZ"};
constexpr int GEMS_POINTS = 2;
constexpr int TEXT_BUY_GEM = 51;
constexpr int G_LANG_TEXTROLL_GEMS = 103;

constexpr int STEPS_PER_LETTER = 10;
constexpr int MISSING_GEMS_STEPS = 30;
constexpr float HIGHLIGHT_LIFT = 2.3f;
/// The share of its way that the highlight covers in a step, and how near counts as there.
constexpr float HIGHLIGHT_SPEED = 0.15f;
constexpr float HIGHLIGHT_ARRIVED = 0.1f;
constexpr float EXCHANGE_BUTTON_GROWTH = 0.05f;

int SelectInfoForGem_idx = 0;
/// The highlight is on its way.
bool SelectInfoForGem_trigger = false;
/// The kind that the open question is about.
int getGemsId = 0;
/// Steps until the counts of the missing kinds stop being red.
int triggerGenerateStats = 0;
int textroll_minescriptstatistic_lastpos = 1;

void ScaleExchangeButton(float scale)
{
    pageMine_statistic_button_whitechest.SetScale(scale);
    pageMine_statistic_button_whitechest_background.SetScale(scale);
}

// Colours the empty kinds red and starts a countdown; StepGems ends it with GenerateStats, which
// redraws the counts.
void ShowMissingGems()
{
    for (int kind = 0; kind < MAX_STONES; ++kind) {
        if (pagemine_stone[kind] <= 0)
            pageMine_statistic_count_stone[kind].SetColor(colors::RED);
    }
    triggerGenerateStats = MISSING_GEMS_STEPS;
    Sound(soundError);
}

void GivePurpleGem()
{
    ++pagemine_purple;
    GenerateStats();
    GeneratePanelEnhance();
    Sound(soundAcquire);
}

// Covers 15% of the remaining way in x per step, so it slows near the target: from 100 away it
// goes to 85, then 72.25, and arrives after 43 steps. The y position is set at once. The name
// changes and the buy button returns only on arrival.
void MoveHighlight()
{
    const Vec2 target = pageMine_statistic_image_stone[SelectInfoForGem_idx].Position();
    const float x = std::lerp(pageMine_statistic_GemBackground.Position().x, target.x, HIGHLIGHT_SPEED);
    pageMine_statistic_GemBackground.SetPosition({x, target.y + HIGHLIGHT_LIFT});
    if (std::abs(target.x - x) > HIGHLIGHT_ARRIVED)
        return;
    SelectInfoForGem_trigger = false;
    pageMine_statistic_button_buygems.Show();
    pageMine_statistic_TextCurrentGem.SetText(STONE_NAMES[SelectInfoForGem_idx]);
}

} // namespace

void SelectInfoForGem(int kind)
{
    SelectInfoForGem_idx = kind;
    SelectInfoForGem_trigger = true;
    pageMine_statistic_button_buygems.Hide();
    // The first selection is made at the start, and in silence.
    if (GlobalTimer_firstframe)
        Sound(soundClick);
}

void GetGems()
{
    // Fixes the kind for BuyGem, so moving the selection later does not change what the open
    // question buys.
    getGemsId = SelectInfoForGem_idx;
    ShowYesNoWindow(QUERY_PAGEMINE_BUYGEMS,
                    notifyScript::NotifyText(TEXT_BUY_GEM, {STONE_NAMES.at(getGemsId), std::to_string(GEMS_POINTS)}));
    Sound(soundSelect1);
}

void BuyGem()
{
    if (!CheckPremiumPoints(GEMS_POINTS))
        return;
    SubtractPlayerCoins(GEMS_POINTS);
    ++pagemine_stone.at(getGemsId);
    GenerateStats();
    Sound(soundAcquire);
}

void GetGemPurple()
{
    exchangingGemsToPurple = !exchangingGemsToPurple;
    pageMine_statistic_button_whitechest.Child(0).SetSprite(
        GetSprite(exchangingGemsToPurple ? "stone_purple" : "chest"));
    // StepGems grows the button back by 0.05 a step, so the new picture takes about 20 steps to
    // reach full size.
    ScaleExchangeButton(0);
    Sound(exchangingGemsToPurple ? soundSelect1 : soundSelect2);
}

void ExchangeWhiteChest()
{
    if (!HasFullGemSet()) {
        ShowMissingGems();
        return;
    }
    if (exchangingGemsToPurple) {
        // The purple gem is paid for here at once; the white chest is paid for in PlaceWhiteChest,
        // once a cell is picked.
        SpendGemSet();
        GivePurpleGem();
        return;
    }
    // The button's arrow runs on, now for the mode.
    std::string arrow = pageMine_button_stats_text.GetText();
    CloseStats();
    ShowMarket(false);
    pageMine_button_stats_text.SetText(std::move(arrow));
    EnableExchangeWhiteChest();
}

void GetPurple()
{
    if (!PurpleFulfilled()) {
        Sound(soundError);
        return;
    }
    // Each claim moves the milestone up by 1000 cells: with 2500 dug and none claimed, two claims
    // succeed and the third waits for 3000.
    ++pagemine_purpleThreshold;
    GivePurpleGem();
}

void StepGems(int step)
{
    if (!IsStatsOpen())
        return;
    if (step % STEPS_PER_LETTER == 0)
        RollText(textroll_minescriptstatistic_lastpos, G_LANG_TEXTROLL_GEMS, pageMine_statistic_TextGems);
    if (SelectInfoForGem_trigger)
        MoveHighlight();
    if (triggerGenerateStats > 0 && --triggerGenerateStats == 0)
        GenerateStats();
    ScaleExchangeButton(std::min(pageMine_statistic_button_whitechest.Scale().x + EXCHANGE_BUTTON_GROWTH, 1.0f));
}

} // namespace mineScript
