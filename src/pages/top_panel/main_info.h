#pragma once

/// The top panel's pull-down dashboard.
namespace theGame {

/// Rewrites every figure of the dashboard, and the copy of its level-up block on the level-up help page.
void BuildUpPanel();

/// Counts the supplied population, or the demand, from its last value to the new one within the second.
/// `tick` is the tick's count within the second; the step picks its own ticks and rests while the panel is up.
void StepWorldReadout(int tick);

} // namespace theGame
