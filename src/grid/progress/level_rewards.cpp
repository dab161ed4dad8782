#include "grid/progress/level_rewards.h"

#include "grid/cell_types.h"
#include "grid/constants.h"

namespace theGame {

std::optional<int> GetCellTypeUnlockedAt(int lvl)
{
    // The inventions beyond the last regular level are left for the player to find.
    if (lvl > MAX_LEVEL)
        return std::nullopt;
    for (int type = 0; type < CELL_TYPE_MAX; ++type) {
        if (GetCellTypeRequiredLevel(type) == lvl)
            return type;
    }
    return std::nullopt;
}

std::uint64_t GetLevelUpBonus(int lvl)
{
    constexpr int FIRST_LEVEL = 31;
    constexpr std::uint64_t FIRST_BONUS = 1'000'000'000;
    return lvl >= FIRST_LEVEL && lvl <= MAX_LEVEL ? FIRST_BONUS << (lvl - FIRST_LEVEL) : 0;
}

} // namespace theGame
