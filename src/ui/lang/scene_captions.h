#pragma once

#include "platform/scene/object.h"

namespace theGame {

/// Fills every text under `object` that names words of the game's own, hidden ones too, in the current language.
/// Does nothing for an empty object.
void FillOwnWords(scene::Object object);

/// Writes the captions of the scene that say what a language entry already says, in the current language.
void FillSceneCaptions();

} // namespace theGame
