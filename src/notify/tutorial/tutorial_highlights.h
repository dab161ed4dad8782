#pragma once

namespace theGame {

/// The highlight cycle: enlarges or tints the current tutorial step's controls, or puts them back.
void HighlightTutorialTarget(bool lit);

} // namespace theGame

namespace buttonScript {

/// Closes the notice and puts back the controls of every step.
void ResetTutorialAnimations();

} // namespace buttonScript
