/*
 * Pays out what an uncovered cell holds and marks the cell as emptied. GetReward picks the payout
 * by the cell's value; a chest whose container is full, or a bomb while another burns, is refused
 * and stays in its cell for a later tap. Boosters add to a shared store of time, which
 * BoosterSecond uses up.
 */
#include "minigames/mine/mine_rewards.h"

#include "minigames/mine/finds/bomb.h"
#include "minigames/mine/finds/puzzle.h"
#include "minigames/mine/finds/timed_chests.h"
#include "minigames/mine/mine_counters.h"
#include "minigames/mine/mine_dig.h"
#include "minigames/mine/mine_grid.h"
#include "minigames/mine/mine_stats.h"
#include "minigames/mine/mine_texts.h"
#include "minigames/mine/shaft_view.h"
#include "ui/sound.h"

using namespace theGame;
using namespace varlist;

namespace mineScript {
namespace {

constexpr int BOOSTER_TIME = 15;
constexpr int COOLING_CHEST_HEAT = 75;

// Indexed by gem kind, so the order must follow CELL_TYPE_STONE1 to CELL_TYPE_STONE5.
constexpr std::array<Color, MAX_STONES> GEM_COLORS{colors::BLUE, colors::GREEN, colors::RED, colors::WHITE,
                                                   Color{1, 1, 0, 1}};
constexpr float GEM_RING_ALPHA = 0.2f;

// `everCollected` is the caller's running total for this kind; it grows together with the stored
// number. The full container is tested before anything changes.
void CollectChest(int idx, ChestKind kind, int& everCollected)
{
    if (IsContainerFull(kind)) {
        Sound(soundError);
        return;
    }
    ++StoredChests(kind);
    ++everCollected;
    CatchTimedChest(idx);
    SetRewardTaken(idx);
    UpdateChestsInfoText();
    Sound(soundGenerator);
}

void CollectGem(int idx)
{
    // Read before the cell is overwritten. A cell value of 11 gives kind 2, the third counter and
    // a red ring.
    const int kind = storage.cell[idx] - CELL_TYPE_STONE1;
    ++pagemine_stone.at(kind);
    SetCellVar(idx, CELL_TYPE_EMPTY);
    ShowCell(idx);
    CreateImpact(idx, GEM_COLORS[kind].WithAlpha(GEM_RING_ALPHA));
    Sound(soundAcquire);
}

// Only one bomb can burn at a time, as they share one timer. The cell reads as taken while it
// burns, which is why Save writes the bomb back in its place.
void LightBomb(int idx)
{
    if (explosion_timer != 0) {
        Sound(soundError);
        return;
    }
    InitExplosion(idx);
    SetRewardTaken(idx);
    Sound(soundClick);
}

} // namespace

void GetReward(int idx)
{
    const CellValue find = storage.cell.at(idx);
    // A green chest may be a timed one, which will not wait for the puzzle.
    if (PuzzleCell() && find != CELL_TYPE_CHEST2)
        return;

    switch (find) {
    case CELL_TYPE_HIDDEN:
    case CELL_TYPE_EMPTY:
    case CELL_TYPE_TAKEN:
        return;
    case CELL_TYPE_CHEST:
        CollectChest(idx, ChestKind::Yellow, pagemine_totalchest1);
        break;
    case CELL_TYPE_CHEST2:
        CollectChest(idx, ChestKind::Green, pagemine_totalchest2);
        break;
    case CELL_TYPE_BOOSTER:
        GiveBooster();
        SetRewardTaken(idx);
        break;
    case CELL_TYPE_TIME:
        CoolDrill(COOLING_CHEST_HEAT);
        Sound(soundGenerator);
        SetRewardTaken(idx);
        break;
    case CELL_TYPE_MATH:
        ShowMath(idx);
        SetRewardTaken(idx);
        break;
    case CELL_TYPE_BOMB:
        LightBomb(idx);
        break;
    // Only the gems, 9 to 13, are left here. A new kind of find needs a case of its own, or it
    // would be counted as a gem.
    default:
        CollectGem(idx);
    }
    GenerateStats();
}

void SetRewardTaken(int idx)
{
    SetCellVar(idx, CELL_TYPE_TAKEN);
    ShowCell(idx);
}

void GiveBooster()
{
    // Adds to what is left rather than restarting: 10 remaining becomes 25.
    booster_active += BOOSTER_TIME;
    Sound(soundGenerator);
    UpdateLevelText();
}

void BoosterSecond()
{
    if (booster_active == 0)
        return;
    --booster_active;
    UpdateLevelText();
}

} // namespace mineScript
