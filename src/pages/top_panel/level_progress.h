#pragma once

#include <cstdint>

/// The dashboard's bars for the running level-up period, and their sweep after time away.
namespace theGame {

inline constexpr int TRIGGER_UPPANELSOLDENERGYANIMATION_DEFAULTFULLBAR = 300;
inline constexpr int TRIGGER_UPPANELSOLDENERGYANIMATION_DEFAULTDELAY = 35;

/// Ticks of the sweep still to run, its delay included; 0 idle; -1 starts one at the next refresh; -2 skips it.
inline int trigger_upPanelSoldEnergyAnimation = -1;

/// Length of the running sweep in ticks, without its delay.
inline int trigger_upPanelSoldEnergyAnimationDefault = 0;

/// Where the sweep starts: the period's counters, and the minute of the day, before the time away.
inline std::uint64_t lvlup_soldEnergyWh_BeforeCalculate = 0;
inline std::uint64_t lvlup_ALLsoldEnergyWh_BeforeCalculate = 0;
inline std::uint64_t lvlup_lostEnergyWh_BeforeCalculate = 0;
inline std::uint64_t lvlup_co2_BeforeCalculate = 0;
inline int lvlupMINUTES_BeforeCalculate = 0;
inline int lvlup_startup_BeforeCalculate = 0;

/// Rewrites the bars and the level-up button; a step of `BuildUpPanel`.
void BuildLevelProgress();

/// One tick of the sweep. Waits until the bars are in view and at rest.
void StepSoldEnergyAnimation();

} // namespace theGame
