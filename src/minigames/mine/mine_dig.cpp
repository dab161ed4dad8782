/*
 * Turns taps on cells into digs. SelectCell places a white chest, starts the drill or queues the
 * tap; StepDrill advances the running dig, and at its end reveals the cell and replays the queue.
 * The cell's type and the totals change when drilling starts, not when it ends, so UndoDrill has
 * to take them back. Heat is the brake: each dig adds to pagemine_bar, CoolDrill lowers it, and
 * TryToDig refuses when there is no room for one more dig.
 */
#include "minigames/mine/mine_dig.h"

#include "grid/economy/money.h"
#include "minigames/common.h"
#include "minigames/mine/finds/bomb.h"
#include "minigames/mine/finds/white_chest.h"
#include "minigames/mine/mine_counters.h"
#include "minigames/mine/mine_grid.h"
#include "minigames/mine/mine_objects.h"
#include "minigames/mine/mine_rewards.h"
#include "minigames/mine/mine_stats.h"
#include "minigames/mine/mine_texts.h"
#include "minigames/mine/shaft_view.h"
#include "notify/notifications.h"
#include "notify/quests/quests.h"
#include "pages/drawers/rewards.h"
#include "ui/navigation/pages.h"
#include "ui/sound.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

using namespace notifyScript;
using namespace theGame;
using namespace varlist;

namespace mineScript {
namespace {

constexpr int DRILL_STEPS = 100;
constexpr int BOOSTED_DRILL_STEPS = 25;
/// Points towards the mini-game reward for each dug cell.
constexpr int REWARD_MINIGAME_QUANTITY = 2;
constexpr int CELLS_PER_ENERGY_PACK = 1000;

constexpr int PAGEMINE_BAR_MAX = 300;
/// The heat of one dig.
constexpr int PAGEMINE_BAR_FACTOR = 6;
constexpr int PAGEMINE_BAR_ADD_HALFSECOND = 1;
/// Below this heat the paid reset is no longer offered.
constexpr int PAGEMINE_BAR_MAX_SHOWBUTTON = 225;
constexpr int HEAT_AFTER_RESET = 5;
constexpr int RESET_POINTS = 1;

constexpr Vec2 PROGRESS_BAR_OFFSET{0, -2.25f};
constexpr float QUEUE_MARKER_SCALE = 0.25f;

struct Drill {
    int idx;
    /// The dug total that this cell brought; a bomb may raise the total before the drill is through.
    int total;
    // Raised before it is compared, so a dig lasts 99 calls of StepDrill, or 24 with the booster.
    int step = 1;
};

struct QueuedTap {
    int idx;
    scene::Object marker;
};

std::optional<Drill> drill;
std::deque<QueuedTap> queue;

void QueueTap(int idx)
{
    if (std::ranges::find(queue, idx, &QueuedTap::idx) != queue.end())
        return;
    // When the queue is full, the newest waiting tap gives way to this one and the older ones keep
    // their turn. The empty test keeps back() valid.
    const bool full = !queue.empty() && QueuedTaps() >= QueueLimit();
    if (full) {
        queue.back().marker.Destroy();
        queue.pop_back();
    }
    queue.push_back({idx, CreateMarker("late", idx, "coin", QUEUE_MARKER_SCALE)});
    Sound(soundClick);
    UpdateTotalCountText(false, full);
}

void StartDrill(int idx)
{
    DigCell(idx);
    // DigCell has to run first: it raises pagemine_total, and the drill must remember the raised
    // value.
    drill = Drill{.idx = idx, .total = pagemine_total};
    pagemine_bar += PAGEMINE_BAR_FACTOR;
    UpdateBar();
    UpdateTotalCountText(false, false);
    GenerateStats();
    CheckQuest(NOTIFY_QUEST_013_FIRST_DIGS);
    IncreaseElementVarByType(NOTIFY_QUEST_016_DIG_MANY, 1);

    pageMine_currentNodeAnimationSlider.SetPosition(CellButton(idx).Position() + PROGRESS_BAR_OFFSET);
    pageMine_currentNodeAnimationSlider.SetValue(0);
    pageMine_currentNodeAnimationSlider.Show();
    DrawOnTop(pageMine_currentNodeAnimationSlider);
    Sound(soundDrill);
}

void TryToDig(int idx)
{
    if (storage.cell[idx] != CELL_TYPE_HIDDEN || explosion_timer != 0 || !HasDugNeighbour(idx))
        return;
    // Heat 293 still allows a dig and ends at 299; 294 is refused, so a dig cannot fill the bar to
    // 300.
    if (pagemine_bar >= PAGEMINE_BAR_MAX - PAGEMINE_BAR_FACTOR) {
        Sound(soundError);
        pageMine_button_reset.Show();
        return;
    }
    StartDrill(idx);
}

/// Stops the drill, and tells what it was doing.
Drill StopDrill()
{
    pageMine_currentNodeAnimationSlider.Hide();
    soundDrill.Stop();
    // Needs a running drill, as an empty optional must not be dereferenced. Emptying it here lets
    // ReplayQueue start the next dig.
    return *std::exchange(drill, std::nullopt);
}

/// Replays the queued taps until one starts the drill; those that cannot dig are dropped.
void ReplayQueue()
{
    if (queue.empty())
        return;
    while (!drill && !queue.empty()) {
        const QueuedTap tap = queue.front();
        queue.pop_front();
        tap.marker.Destroy();
        TryToDig(tap.idx);
    }
    UpdateTotalCountText(false, false);
}

} // namespace

void SelectCell(int idx)
{
    // Comes before the drill tests, so a chest can be placed while another cell is being drilled.
    if (CanTakeWhiteChest(idx))
        PlaceWhiteChest(idx);
    else if (!drill)
        TryToDig(idx);
    else if (storage.cell[idx] == CELL_TYPE_HIDDEN)
        QueueTap(idx);
}

void StepDrill()
{
    if (!drill)
        return;
    // Read anew at each step: if the booster starts at step 40 of 100, the next step already ends
    // the dig.
    const int steps = booster_active > 0 ? BOOSTED_DRILL_STEPS : DRILL_STEPS;
    if (++drill->step < steps) {
        const float progress = static_cast<float>(drill->step) / static_cast<float>(steps);
        CellButton(drill->idx).SetColor(color_cell.WithAlpha(progress));
        pageMine_currentNodeAnimationSlider.SetValue(progress);
        return;
    }
    const Drill finished = StopDrill();
    RevealCell(finished.idx);
    CheckAddEnergyBar(finished.total);
    // Comes last, as it needs the drill free and may start it again at once.
    ReplayQueue();
}

void UndoDrill()
{
    if (!drill)
        return;
    // From here on the changes of DigCell and the quest count are taken back; the heat that
    // StartDrill added stays.
    SetCellVar(StopDrill().idx, CELL_TYPE_HIDDEN);
    --storage.count;
    --pagemine_total;
    rewardMinigame = std::max(rewardMinigame - REWARD_MINIGAME_QUANTITY, 0);
    IncreaseElementVarByType(NOTIFY_QUEST_016_DIG_MANY, -1);
    for (const QueuedTap& tap : std::exchange(queue, {}))
        tap.marker.Destroy();
}

bool IsBeingDrilled(int idx)
{
    return drill && drill->idx == idx;
}

int QueuedTaps()
{
    return static_cast<int>(queue.size());
}

void DigCell(int idx)
{
    SetCellRandomType(idx);
    ++storage.count;
    ++pagemine_total;
    rewardMinigame += REWARD_MINIGAME_QUANTITY;
}

void CheckAddEnergyBar(int total)
{
    // Only an exact multiple counts, so each dig has to pass its own total: 2000 awards a pack,
    // 2001 does not.
    if (total % CELLS_PER_ENERGY_PACK == 0)
        minigames::AwardEnergyPack(CELLS_PER_ENERGY_PACK, "mine");
}

void UpdateBar()
{
    // Shows the room left and not the heat: a heat of 75 gives 0.75.
    pageMine_bar.SetValue((PAGEMINE_BAR_MAX - static_cast<float>(pagemine_bar)) / PAGEMINE_BAR_MAX);
    pageMine_bar.SetActive(pagemine_bar > 0);
    if (pagemine_bar < PAGEMINE_BAR_MAX_SHOWBUTTON)
        pageMine_button_reset.Hide();
}

void CoolDrill(int heat)
{
    // Compared before subtracting, so cooling by more than the present heat ends at 0 and not
    // below.
    pagemine_bar = pagemine_bar > heat ? pagemine_bar - heat : 0;
    if (activePage == PAGE_MINE)
        UpdateBar();
}

void UpdateBarCounter()
{
    CoolDrill(PAGEMINE_BAR_ADD_HALFSECOND);
}

void ClickResetButton()
{
    if (!CheckPremiumPoints(RESET_POINTS))
        return;
    SubtractPlayerCoins(RESET_POINTS);
    // UpdateBar then hides the reset button, as 5 is below 225, but keeps the bar shown, as 5 is
    // above 0.
    pagemine_bar = HEAT_AFTER_RESET;
    UpdateBar();
    Sound(soundSelect1);
}

} // namespace mineScript
