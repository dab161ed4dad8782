/*
 * Lets the player pick a dug, empty cell for the bomb that a full gem set buys. SetMode flips the
 * shared flag and draws the markers, StepWhiteChestMode redraws them while the mode lasts, and
 * SelectCell hands a fitting tap to PlaceWhiteChest, which ends the mode and takes the gems.
 */
#include "minigames/mine/finds/white_chest.h"

#include "minigames/mine/mine_dig.h"
#include "minigames/mine/mine_grid.h"
#include "minigames/mine/mine_objects.h"
#include "minigames/mine/mine_stats.h"
#include "minigames/mine/shaft_view.h"
#include "notify/quests/quests.h"
#include "platform/rng.h"
#include "ui/sound.h"

using namespace varlist;

namespace mineScript {
namespace {

constexpr float MARKER_SCALE = 0.65f;
constexpr float MARKER_ALPHA = 0.365f;
constexpr Vec2 ICON_PLACE{-20, -22};
constexpr float ICON_SHAKE = 1.5f;

std::array<scene::Object, MAX_ELEMENTS> markers;
bool markersLit = true;

// With the mode off no cell qualifies, so the same loop also clears all markers. Blinking only
// sets alpha to 0 and keeps the objects.
void UpdateMarkers()
{
    for (int idx = 0; idx < MAX_ELEMENTS; ++idx) {
        scene::Object& marker = markers[idx];
        if (!CanTakeWhiteChest(idx)) {
            marker.Destroy();
            continue;
        }
        if (!marker)
            marker = CreateMarker("temp", idx, "art/disc", MARKER_SCALE);
        marker.SetColor(colors::GREEN.WithAlpha(markersLit ? MARKER_ALPHA : 0));
    }
}

void SetMode(bool on)
{
    // Must be set before UpdateMarkers, which reads it through CanTakeWhiteChest.
    isExchangeWhiteChestActive = on;
    markersLit = true;
    pageMine_cells_icon_whitechest.SetActive(on);
    UpdateMarkers();
}

} // namespace

void EnableExchangeWhiteChest()
{
    SetMode(true);
}

void DisableExchangeWhiteChest()
{
    SetMode(false);
    ResetStatsButtonText();
}

bool CanTakeWhiteChest(int idx)
{
    // DigCell draws a cell's type when drilling starts, so a cell under the drill may read as
    // empty before it is revealed.
    return isExchangeWhiteChestActive && storage.cell.at(idx) == CELL_TYPE_EMPTY && !IsBeingDrilled(idx);
}

void PlaceWhiteChest(int idx)
{
    SetCellVar(idx, CELL_TYPE_BOMB);
    ShowCell(idx);
    theGame::Sound(soundClick);
    DisableExchangeWhiteChest();
    SpendGemSet();
    notifyScript::CheckQuest(notifyScript::NOTIFY_QUEST_017_WHITE_CHEST);
}

void BlinkWhiteChestMarkers()
{
    markersLit = !markersLit;
}

void StepWhiteChestMode()
{
    if (!isExchangeWhiteChestActive)
        return;
    UpdateMarkers();
    pageMine_cells_icon_whitechest.SetPosition(ICON_PLACE +
                                               Vec2{rng::RangeFloat(0, ICON_SHAKE), rng::RangeFloat(0, ICON_SHAKE)});
}

} // namespace mineScript
