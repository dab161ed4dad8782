#include "minigames/slots/reels.h"

#include "base/numeric.h"
#include "platform/rng.h"

#include <algorithm>
#include <cmath>

namespace casinoScript {
namespace {

constexpr float DEFAULT_MULTIPLIER = 6;
constexpr float DEFAULT_EXTRA_MULTIPLIER = 20;

constexpr int NORMAL_ICONS = 3;
/// One coal plant in this many is a tower instead.
constexpr int TOWER_ODDS = 10;

constexpr int STEPS_BETWEEN_REELS = 20;
constexpr int ROLLING_STEPS = 200;
/// The last of those steps, over which a reel slows to a halt.
constexpr int BRAKING_STEPS = 100;
constexpr float FULL_SPEED = 0.903f;
/// A cell that sinks this low is out of sight, and comes back at the top.
constexpr float WRAP_HEIGHT = -8.1f;
constexpr float REEL_HEIGHT = CELLS_PER_REEL * CELL_PITCH;

Icon DrawIcon()
{
    const auto icon = static_cast<Icon>(rng::Range(0, NORMAL_ICONS));
    return icon == Icon::CoalPlant && rng::Range(0, TOWER_ODDS) == 0 ? Icon::Tower : icon;
}

void Turn(Reel& reel, int stepsLeft)
{
    const float distance =
        stepsLeft < BRAKING_STEPS ? FULL_SPEED * static_cast<float>(stepsLeft) / BRAKING_STEPS : FULL_SPEED;
    for (ReelCell& cell : reel) {
        cell.y -= distance;
        if (cell.y <= WRAP_HEIGHT)
            cell = {cell.y + REEL_HEIGHT, DrawIcon()};
    }
}

const ReelCell& NearestCell(const Reel& reel, float y)
{
    return *std::ranges::min_element(reel, {}, [y](const ReelCell& cell) { return std::abs(cell.y - y); });
}

/// Puts the cell nearest to the middle line exactly on it.
void AlignRow(Reel& reel)
{
    const float error = NearestCell(reel, 0).y;
    for (ReelCell& cell : reel)
        cell.y -= error;
}

} // namespace

Reels::Reels()
{
    // Every reel starts two icons further on, so that nothing looks like a win.
    for (int reel = 0; reel < REEL_COUNT; ++reel) {
        for (int cell = 0; cell < CELLS_PER_REEL; ++cell)
            reels[reel][cell] = {static_cast<float>(cell - 1) * CELL_PITCH,
                                 static_cast<Icon>((2 * reel + cell + 1) % CELLS_PER_REEL)};
    }
}

void Reels::Step()
{
    if (!step)
        return;
    ++*step;
    int rolled = 0;
    for (int reel = 0; reel < REEL_COUNT; ++reel) {
        rolled = *step - reel * STEPS_BETWEEN_REELS;
        if (rolled > 0 && rolled <= ROLLING_STEPS)
            Turn(reels[reel], ROLLING_STEPS - rolled);
        else if (rolled == ROLLING_STEPS + 1)
            AlignRow(reels[reel]);
    }
    if (rolled > ROLLING_STEPS)
        step.reset();
}

std::optional<Icon> Reels::WinningIcon(int line) const
{
    const float y = static_cast<float>(line - 1) * CELL_PITCH;
    const Icon icon = NearestCell(reels.front(), y).icon;
    const bool filled = std::ranges::all_of(reels, [&](const Reel& reel) { return NearestCell(reel, y).icon == icon; });
    return filled ? std::optional(icon) : std::nullopt;
}

std::uint64_t LinePayout(Icon icon, float bet)
{
    const float payout = bet * DEFAULT_MULTIPLIER;
    return base::Trunc<std::uint64_t>(icon == Icon::Tower ? payout * DEFAULT_EXTRA_MULTIPLIER : payout);
}

} // namespace casinoScript
