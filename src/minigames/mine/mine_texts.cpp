/*
 * Composes the readouts of the mine page afresh from the current counters on each call, so a
 * change shows up once its readout is asked for again. The one piece of state kept here is a
 * countdown in seconds: while it runs, the dug total stands in for the shaft's progress, and the
 * call made every second brings the progress back when it reaches zero.
 */
#include "minigames/mine/mine_texts.h"

#include "grid/timer/second_timer.h"
#include "minigames/common.h"
#include "minigames/mine/finds/bomb.h"
#include "minigames/mine/finds/timed_chests.h"
#include "minigames/mine/mine_dig.h"
#include "minigames/mine/mine_grid.h"
#include "minigames/mine/mine_objects.h"
#include "minigames/mine/mine_rewards.h"
#include "pages/phrases.h"

#include <fmt/core.h>

using namespace theGame;
using namespace varlist;

namespace mineScript {
namespace {

/// Past this many dug cells, the player is told how many are left.
constexpr int CEIL_ELEMENTS = 397;
constexpr int TOTAL_SHOWN_SECONDS = 5;

int updateTotalCountTextTimer = 0;

std::string ProgressText()
{
    // Past the threshold the two forms take turns with the even-frame flag, which makes the text
    // blink as ProgressTextSecond redraws it.
    if (storage.count > CEIL_ELEMENTS && GlobalTimer_evenframe)
        return fmt::format("{} left", MAX_ELEMENTS - storage.count);
    return theGame::FormatDecimal(static_cast<float>(storage.count) * 100 / MAX_ELEMENTS, 1) + "%";
}

} // namespace

void UpdateLevelText()
{
    std::string text = fmt::format("{}: {}\n<size=40>+¢ x{}</size>", pages::Shout(pages::TEXT_LEVEL), pagemine_lvl,
                                   theGame::FormatDecimal(GetMultiplier(), 3));
    // On odd frames the word is left out but its line break stays, so the time below does not
    // jump.
    if (booster_active > 0)
        text += fmt::format("\n\n<size=40>{}\n{}</size>", GlobalTimer_evenframe ? " <color=red>BOOST</color>" : "",
                            pages::Duration(booster_active));
    if (explosion_timer > 0)
        text += fmt::format("\n\n<color=red><size=40>爆弾の爆発</size>\n<size=80>{}</size></color>",
                            minigames::MinutesAndSeconds(explosion_timer));
    if (randomSpawnDeleteTime > 0)
        text +=
            fmt::format("\n\n<size=40> <color=lime>CHEST</color>\n{}</size>", pages::Duration(randomSpawnDeleteTime));
    pageMine_cells_lvltext.SetText(text);
}

void UpdateTotalCountText(bool showCount, bool highlightMaxLate)
{
    std::string text = showCount ? ProgressText() : std::to_string(pagemine_total);
    // Each request for the total restarts the five seconds.
    if (!showCount)
        updateTotalCountTextTimer = TOTAL_SHOWN_SECONDS;
    if (QueuedTaps() > 0) {
        text += fmt::format(", +{}", QueuedTaps());
        if (highlightMaxLate)
            text += fmt::format(" (max <color=red>{}</color> queue)", QueueLimit());
    }
    pageMine_TotalCount.SetText(text);
}

bool IsProgressShown()
{
    return updateTotalCountTextTimer == 0;
}

void ProgressTextSecond()
{
    // The countdown runs just while the total is shown: from 5, the fifth call reaches 0 and
    // redraws. After that a redraw is due only past the threshold, for the blinking.
    const bool due = IsProgressShown() ? storage.count > CEIL_ELEMENTS : --updateTotalCountTextTimer == 0;
    if (due)
        UpdateTotalCountText(true, false);
}

void UpdateChestsInfoText(ChestKind highlight)
{
    const auto line = [highlight](ChestKind kind) {
        const std::string count = std::to_string(StoredChests(kind));
        return kind == highlight || IsContainerFull(kind) ? pages::Colored("red", count) : count;
    };
    pageMine_Container_Text.SetText(line(ChestKind::Yellow) + "\n" + line(ChestKind::Green));
    pageMine_button_container.SetActive(IsContainerFull(ChestKind::Yellow) || IsContainerFull(ChestKind::Green));
}

} // namespace mineScript
