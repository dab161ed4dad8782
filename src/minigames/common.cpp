/*
 * Formats a game's time and turns its points into an energy pack notification.
 */
#include "minigames/common.h"

#include "base/date.h"
#include "notify/energy_pack.h"

#include <fmt/core.h>

namespace minigames {

std::string MinutesAndSeconds(int seconds)
{
    // Pads to two digits but never cuts: 3725 seconds become 62:05.
    return fmt::format("{:02}:{:02}", seconds / base::SECONDS_PER_MINUTE, seconds % base::SECONDS_PER_MINUTE);
}

void AwardEnergyPack(int points, const std::string& game)
{
    // Expressed as a fraction of a day: 15 / 1440.
    constexpr float QUARTER_OF_AN_HOUR = 0.010416667f;
    constexpr int TEXT_ENERGY_PACK_EARNED = 57;
    notifyScript::PostEnergyPack(QUARTER_OF_AN_HOUR, TEXT_ENERGY_PACK_EARNED,
                                 {std::to_string(points), "minigame: " + game});
}

} // namespace minigames
