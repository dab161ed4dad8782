// The help page as a whole: its wiring, what entering it does, and its animations.
#pragma once

namespace buttonScript {

/// Attaches the handlers of every button, slider and text field of the help page.
void WireHelpPage();

/// Brings the view that was left open up to date when the page is entered.
void RefreshHelpPage();

/// Every tenth tick: turns the settings gears and moves the back arrow while the page is open.
void StepHelpPageAnimations();

} // namespace buttonScript
