#pragma once

#include <array>
#include <cstdint>

// How demand and daylight follow the hour, and how the targets follow the level.
namespace theGame {

/// Demand at each full hour of the game clock, as a multiple of the day's mean. Entry 24 closes the last hour.
inline constexpr std::array<double, 25> GetConsumptionMultiplier{0.89, 0.84, 0.80, 0.78, 0.77, 0.79, 0.81, 0.97, 1.05,
                                                                 1.11, 1.12, 1.14, 1.15, 1.16, 1.14, 1.11, 1.09, 1.07,
                                                                 1.05, 1.06, 1.05, 1.08, 1.03, 0.94, 0.89};
/// Daylight at each full hour: 1 bright, 0 dark.
inline constexpr std::array<float, 25> GetDarkness{0, 0, 0, 0, 0, 0.5f, 1,    1, 1, 1, 1, 1, 1,
                                                   1, 1, 1, 1, 1, 1,    0.5f, 0, 0, 0, 0, 0};

/// The extremes of the demand curve and their hours; derived at start-up.
inline double consumptionMultiplierMax = 0;
inline double consumptionMultiplierMin = 2;
inline int consumptionMultiplierMaxHour = -1;
inline int consumptionMultiplierMinHour = -1;

/// The demand curve between the full hours; `partOfHour` runs from 0 to 1.
double GetDemandMultiplier(int hour, double partOfHour);

/// `factor` to the power of `steps`, in single precision.
float GrowthFactor(float factor, int steps);

std::uint64_t GetPopulationByLevel(int lvl);
std::uint64_t GetPowerLineRequiredDailyPowerkWh(int lvl);
/// The most kg of CO2 per MWh with which the level can be passed.
int GetRequiredCO2ByLevel(int lvl);
int GetBatteryVoltageByLevel(int lvl);

} // namespace theGame
