#pragma once

#include <cstdint>
#include <optional>

// What reaching a level brings.
namespace theGame {

/// The building that the level is announced to unlock.
std::optional<int> GetCellTypeUnlockedAt(int lvl);
/// The cash that each of the last levels pays; 0 for the others.
std::uint64_t GetLevelUpBonus(int lvl);

} // namespace theGame
