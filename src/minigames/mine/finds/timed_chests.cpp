#include "minigames/mine/finds/timed_chests.h"

#include "minigames/mine/finds/bomb.h"
#include "minigames/mine/finds/puzzle.h"
#include "minigames/mine/mine_grid.h"
#include "minigames/mine/mine_rewards.h"
#include "minigames/mine/mine_texts.h"
#include "minigames/mine/shaft_view.h"
#include "notify/saved_ints.h"
#include "platform/rng.h"
#include "ui/sound.h"

using namespace theGame;
using namespace varlist;

namespace mineScript {
namespace {

constexpr int SECONDS_PER_CHEST = 20;
constexpr int SECONDS_PER_GREEN_CHEST = 60;
constexpr int RANDOM_SPAWN_DELETE_TIME = 6;
constexpr Color YELLOW_RING{1, 1, 0, 0.4f};
constexpr Color GREEN_RING{0, 1, 0, 0.4f};
/// How much louder each warning beep is than the one before.
constexpr float BEEP_VOLUME_STEP = 0.25f * 0.15f;

/// Seconds on the page since the last green chest was due; kept between visits.
int spawnRandomChestsTimer = 0;
/// The cell of the timed green chest, or -1.
int randomSpawnIdx = -1;

/// An opened chest at random. The turn is lost when it is the lit bomb, or lies at or behind a running puzzle.
std::optional<int> PickOpenedChest()
{
    std::vector<int> opened;
    for (int idx = 0; idx < MAX_ELEMENTS; ++idx) {
        if (storage.cell[idx] == CELL_TYPE_TAKEN)
            opened.push_back(idx);
    }
    if (opened.empty())
        return std::nullopt;
    const int idx = opened[rng::Range(0, static_cast<int>(opened.size()))];
    if (idx == explosion_idx || idx >= PuzzleCell().value_or(MAX_ELEMENTS))
        return std::nullopt;
    return idx;
}

void SpawnRandomChest(bool yellow)
{
    const std::optional<int> idx = PickOpenedChest();
    if (!idx)
        return;
    SetCellVar(*idx, yellow ? CELL_TYPE_CHEST : CELL_TYPE_CHEST2);
    ShowCell(*idx);
    CreateImpact(*idx, yellow ? YELLOW_RING : GREEN_RING);
    Sound(soundBell);
    if (!yellow) {
        randomSpawnIdx = *idx;
        randomSpawnDeleteTime = RANDOM_SPAWN_DELETE_TIME;
    }
}

void ForgetTimedChest()
{
    randomSpawnIdx = -1;
    randomSpawnDeleteTime = 0;
    UpdateLevelText();
}

void Beep()
{
    const int earlierBeeps = RANDOM_SPAWN_DELETE_TIME - 1 - randomSpawnDeleteTime;
    soundBeep.SetVolume(static_cast<float>(earlierBeeps) * BEEP_VOLUME_STEP);
    soundBeepIgnoreAdjustVolume = true;
    Sound(soundBeep);
    soundBeepIgnoreAdjustVolume = false;
}

void CountDownGreenChest()
{
    if (randomSpawnDeleteTime == 0)
        return;
    if (--randomSpawnDeleteTime > 0) {
        UpdateLevelText();
        Beep();
    } else {
        ExpireTimedChest();
        Sound(soundDong);
    }
}

} // namespace

void TimedChestsSecond()
{
    spawnRandomChestsTimer = (spawnRandomChestsTimer + 1) % SECONDS_PER_GREEN_CHEST;
    if (spawnRandomChestsTimer % SECONDS_PER_CHEST == 0)
        SpawnRandomChest(spawnRandomChestsTimer != 0);
    CountDownGreenChest();
}

void CatchTimedChest(int idx)
{
    if (idx != randomSpawnIdx)
        return;
    ++sv20ints[SV20INTS_PAGEMINE_GREENPOPTOTAL];
    ForgetTimedChest();
}

void ExpireTimedChest()
{
    if (randomSpawnIdx == -1)
        return;
    SetRewardTaken(randomSpawnIdx);
    ForgetTimedChest();
}

} // namespace mineScript
