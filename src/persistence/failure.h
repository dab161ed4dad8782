#pragma once

#include <string>

namespace varlist {

/// The run has failed for good: the loop stands still and nothing is saved any more.
inline bool globalFailure = false;

/// Freezes the game on the failure screen. `errorcode` is shown and logged, `additionalText` only logged.
/// Never throws, not even before the scene is bound.
void Failure(const std::string& errorcode, const std::string& additionalText = "") noexcept;

} // namespace varlist

namespace buttonScript {

/// The failure screen's close button: leaves at once, without saving.
void ForceHardCloseApp();

} // namespace buttonScript
