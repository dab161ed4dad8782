/*
 * Derives the next level and the multiplier from the total score, and the lighting pace from the
 * length of the running game, without changing any state.
 */
#include "minigames/tapping/tapping_rules.h"

#include "base/numeric.h"

namespace buttonScript {

int GetMiniGameNextLvl()
{
    // Integer division drops the hundred in progress: a total of 250 gives 200 and then 300, and
    // an exact 200 also leads to 300.
    const int reached = theGame::miniGame_totalscore / MINIGAME_HITS_PER_LEVEL * MINIGAME_HITS_PER_LEVEL;
    return base::SaturatingAdd(reached, MINIGAME_HITS_PER_LEVEL);
}

float GetMiniGameMultiplier()
{
    // A total of 250 has its next level at 300, which gives 0.06 + 0.98 = 1.04.
    return static_cast<float>(GetMiniGameNextLvl()) / 1000 * 0.2f + 0.98f;
}

int GetLightInterval(int ticks, int seconds)
{
    constexpr int MINIGAME_STANDART_TIME = 1200;
    constexpr int MINIGAME_STANDART_TIME_FACTOR = 5;
    constexpr int FULL_PACE_TICKS = 4405;
    // The ramp meets the fixed pace without a jump: at 4404 ticks it yields 1200 - 880 = 320.
    if (ticks < FULL_PACE_TICKS)
        return MINIGAME_STANDART_TIME - ticks / MINIGAME_STANDART_TIME_FACTOR;

    // Two further steps, so that even the best player's game comes to an end.
    constexpr int TEN_MINUTES = 600;
    constexpr int FIFTEEN_MINUTES = 900;
    constexpr int FULL_PACE = 320;
    constexpr int FASTER_PACE = 280;
    constexpr int FASTEST_PACE = 220;
    if (seconds < TEN_MINUTES)
        return FULL_PACE;
    return seconds < FIFTEEN_MINUTES ? FASTER_PACE : FASTEST_PACE;
}

} // namespace buttonScript
