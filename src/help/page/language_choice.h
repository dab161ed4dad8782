// The language button: taps step through the languages, and the choice is loaded once the player stops.
#pragma once

namespace buttonScript {

/// The language chosen on the panel; differs from the one in use only while a choice is pending.
inline int tempLANG = -1;
/// The choice is applied when the list on the main text line expires.
inline bool setlanguageaftertext = false;

/// Chooses the alphabetically next language and shows the list around it.
void SetNextLanguage();

/// Loads the chosen language unless it is the one in use.
void EventuallySetNextLanguage();

} // namespace buttonScript
