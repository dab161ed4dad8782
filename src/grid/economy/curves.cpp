/*
 * Computes demand between the full hours and the targets that grow or shrink with the player's
 * level.
 */
#include "grid/economy/curves.h"

#include "base/numeric.h"
#include "grid/constants.h"

#include <algorithm>

namespace theGame {

float GrowthFactor(float factor, int steps)
{
    // Rounding the double result gives the same float everywhere; the last digit of powf depends on the library.
    return static_cast<float>(std::pow(static_cast<double>(factor), steps));
}

double GetDemandMultiplier(int hour, double partOfHour)
{
    // `hour` must be 0 to 23, as the next entry is read too. Hour 7 at 0.5 gives 0.97 + 0.08 * 0.5
    // = 1.01.
    const double atStart = GetConsumptionMultiplier.at(hour);
    return atStart + (GetConsumptionMultiplier.at(hour + 1) - atStart) * partOfHour;
}

std::uint64_t GetPopulationByLevel(int lvl)
{
    constexpr float GROWTH = 1.35f;
    // Level 1 has the starting 400000 people, level 2 has 540000.
    return base::Trunc<std::uint64_t>(START_POPULATION * GrowthFactor(GROWTH, lvl - 1));
}

std::uint64_t GetPowerLineRequiredDailyPowerkWh(int lvl)
{
    constexpr int KWH_PER_PERSON = 10;
    return base::SaturatingMultiply(GetPopulationByLevel(lvl), KWH_PER_PERSON);
}

int GetRequiredCO2ByLevel(int lvl)
{
    constexpr int FIRST_LIMIT = 1980;
    constexpr int LESS_PER_LEVEL = 60;
    // Level 33 allows 60 kg; at 34 the line would reach 0, so the limit stays at 1 from there on.
    return lvl >= MAX_LEVEL ? 1 : FIRST_LIMIT - LESS_PER_LEVEL * (lvl - 1);
}

int GetBatteryVoltageByLevel(int lvl)
{
    constexpr float GROWTH = 1.16592f;
    return std::clamp(base::Trunc<int>(BATTERY_STARTUP_kiloVOLTAGE * GrowthFactor(GROWTH, lvl)),
                      BATTERY_STARTUP_kiloVOLTAGE, BATTERY_MAX_kiloVOLTAGE);
}

} // namespace theGame
