#pragma once

/// The grid controller's on/off button and its texts.
namespace theGame {

/// Shows, in place of the countdown, the local time of day at which the controller runs out.
void UpdateControllerTextRemainingTime();

} // namespace theGame

namespace buttonScript {

/// Switches the controller off, parking its seconds, or on again. Refused during the tutorial.
void PowerGridOff();

/// Offers the store's refill when the reserve is empty and the controller is running low.
void UpdateControllerMaxSecondStatus();

} // namespace buttonScript
