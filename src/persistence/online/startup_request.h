#pragma once

namespace theGame {

/// The service has answered the start-up request.
inline bool webRequest1Success = false;
/// The bug-report page is refused until the service says that it takes reports.
inline bool bugTrackerDisabled = true;
/// The service has switched the online backup off.
inline bool backupDisabled = false;

/// The last step of start-up: asks the service which of its features are on.
void SendStartupRequest();

} // namespace theGame
