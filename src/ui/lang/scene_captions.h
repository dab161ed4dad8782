#pragma once

namespace theGame {

/// Writes the captions of the scene that say what a language entry already says, in the current language.
void FillSceneCaptions();

} // namespace theGame
