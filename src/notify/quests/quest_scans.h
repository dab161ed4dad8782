#pragma once

/// What the quests look for on the board.
namespace notifyScript {

/// Receivers that are fed by at least four hand-cranked generators at 65 % or more.
int CountCrankClusters();

/// Wired hand-cranked generators at 45 % or more.
int CountCrankedGenerators();

/// The most capacitors that any one distribution station with a wire into it feeds.
int MostCapacitorsOnOneDistribution();

} // namespace notifyScript
