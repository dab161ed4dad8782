/*
 * Takes a bomb from lighting to blast and flash. InitExplosion sets the cell and the timer,
 * BombSecond counts down and sets off CreateExplosion, and BlinkBomb and StepFlash animate between
 * the seconds. The timer decides whether a bomb is lit; the flash has its own counter, as it
 * outlasts the bomb.
 */
#include "minigames/mine/finds/bomb.h"

#include "minigames/mine/mine_dig.h"
#include "minigames/mine/mine_grid.h"
#include "minigames/mine/mine_objects.h"
#include "minigames/mine/mine_stats.h"
#include "minigames/mine/mine_texts.h"
#include "minigames/mine/shaft_view.h"
#include "notify/notifications.h"
#include "notify/quests/quests.h"
#include "ui/sound.h"

#include <utility>

using namespace notifyScript;
using namespace theGame;
using namespace varlist;

namespace mineScript {
namespace {

constexpr int FUSE_SECONDS = 4;
/// The blast's radius in cells.
constexpr int EXPLOSION_MAX_DISTANCE_FACTOR = 4;
constexpr float BLINK_SCALE = 1.5f;
constexpr Color BLAST_RING = colors::WHITE.WithAlpha(0.9f);

// The flash, in steps left: it waits a moment, turns white, and fades at the end.
constexpr int FLASH_STEPS = 160;
constexpr int FLASH_WHITE_AT = 150;
constexpr int FLASH_FADE_STEPS = 50;

int explosion_blackscreen = 0;

// Reads explosion_idx, so it must be called before the index is cleared. The red cell is enlarged
// and therefore drawn above its neighbours.
void ShowBombCell(bool red)
{
    const scene::Object button = CellButton(explosion_idx);
    button.SetColor(red ? colors::RED : color_cell);
    button.SetScale(red ? BLINK_SCALE : 1);
    if (red)
        DrawOnTop(button);
    else
        button.SetAsFirstSibling();
}

void DigAroundBomb()
{
    int dug = 0;
    for (const int idx : CellsAround(explosion_idx, EXPLOSION_MAX_DISTANCE_FACTOR)) {
        // Only untouched cells are dug; those already open keep their contents and do not count
        // towards the quest.
        if (storage.cell[idx] != CELL_TYPE_HIDDEN)
            continue;
        DigCell(idx);
        ShowCell(idx);
        CheckAddEnergyBar(pagemine_total);
        ++dug;
    }
    if (dug > 0) {
        IncreaseElementVarByType(NOTIFY_QUEST_016_DIG_MANY, dug);
        CheckQuest(NOTIFY_QUEST_013_FIRST_DIGS);
    }
}

void CreateExplosion()
{
    DigAroundBomb();
    CreateImpact(explosion_idx, BLAST_RING);
    explosion_blackscreen = FLASH_STEPS;
    // Restores the cell's look while explosion_idx still names it; the next line clears it.
    ShowBombCell(false);
    explosion_idx = -1;

    ++pagemine_totalwhite;
    if (IsProgressShown())
        UpdateTotalCountText(true, false);
    GenerateStats();
    CheckQuest(NOTIFY_QUEST_026_MINE_BOMB);
}

} // namespace

void InitExplosion(int idx)
{
    explosion_idx = idx;
    explosion_timer = FUSE_SECONDS;
}

void DefuseBomb()
{
    // Done before the timer test, because a flash can still be running when no bomb is lit.
    explosion_blackscreen = 0;
    pageMine_blackscreen.SetColorAlpha(0);
    if (explosion_timer == 0)
        return;
    soundBomb.Stop();
    SetCellVar(std::exchange(explosion_idx, -1), CELL_TYPE_BOMB);
    explosion_timer = 0;
}

void BombSecond()
{
    if (explosion_timer == 0)
        return;
    // The clip holds the fuse and, three seconds on, the bang.
    if (explosion_timer == FUSE_SECONDS)
        Sound(soundBomb);
    // Four calls take the timer from 4 to 0. The clip starts on the first and the blast comes on
    // the fourth, three seconds later, together with the bang.
    --explosion_timer;
    UpdateLevelText();
    if (explosion_timer == 0)
        CreateExplosion();
}

void BlinkBomb(int step)
{
    if (explosion_timer == 0 || explosion_timer == FUSE_SECONDS)
        return;
    // The interval halves each second: 8 steps at 3 seconds left, 4 at 2, and 2 at 1.
    const int stepsPerBlink = 1 << explosion_timer;
    // The cell's present colour serves as the blink state, so each call flips it.
    if (step % stepsPerBlink == 0)
        ShowBombCell(CellButton(explosion_idx).GetColor() == color_cell);
}

void StepFlash()
{
    if (explosion_blackscreen == 0)
        return;
    // Of 160 steps, the first ten change nothing. White then holds until 50 are left, when alpha
    // follows the count: 25 / 50 = 0.5, and 0 on the last step.
    if (--explosion_blackscreen == FLASH_WHITE_AT)
        pageMine_blackscreen.SetColor(colors::WHITE);
    else if (explosion_blackscreen <= FLASH_FADE_STEPS)
        pageMine_blackscreen.SetColorAlpha(static_cast<float>(explosion_blackscreen) / FLASH_FADE_STEPS);
}

} // namespace mineScript
