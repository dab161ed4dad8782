#pragma once

// Figures that count from one second's value to the next instead of jumping. `tick` is the count within the second.
namespace theGame {

/// Just before the one-second timer, and just after it: notes where the next second's counting starts and ends.
void RestartCashReadout();
void RestartProductionReadout();

void StepCashReadout(int tick);
void StepProductionReadout(int tick);

/// Each tick: lifts the amount that floats up when the cash changes.
void StepCashPopUp();

} // namespace theGame
