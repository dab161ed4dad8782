// What the mini-games share.
#pragma once

#include <string>

namespace minigames {

/// "07:05"; the minutes may pass 60.
std::string MinutesAndSeconds(int seconds);

/// Posts the energy pack that `points` points in `game` have earned.
void AwardEnergyPack(int points, const std::string& game);

} // namespace minigames
