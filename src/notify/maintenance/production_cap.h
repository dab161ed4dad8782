#pragma once

namespace theGame {

/// The share of the line power that worn modules still let through, 0.1 to 1.
inline double globalMultiplierThreshold = 1.0;

} // namespace theGame

namespace maintenanceScript {

/// While set, a lowered cap is not reported.
inline bool IGNORE_THRESHOLD_NOTIFY = false;

/// Recomputes the production cap and warns while it is below 1.
void CalculateMultiplierThreshold();

/// Holds the warning back during a catch-up, so that it can land above the catch-up's own notices.
void DeferThresholdNotify();
/// Ends the deferral and posts the warning if one was held back.
void SendDeferredThresholdNotify();

} // namespace maintenanceScript
