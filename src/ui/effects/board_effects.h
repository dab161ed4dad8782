#pragma once

#include "platform/scene/object.h"

/// Buildings grow when they appear and shrink when they go.
namespace createCellScript {

/// Grows `sprite` from nothing to the scale that it has now.
void StartScript(scene::Object sprite);
/// Shrinks `sprite` and then destroys it.
void DeleteElement(scene::Object sprite);
/// Some sprite is still growing or shrinking.
bool IsAnyScriptActiveInScene();

} // namespace createCellScript

namespace forestScript {

/// Makes a forest's sprite sway and breathe.
void Attach(scene::Object forest);
/// Shrinks a forest's sprite and then destroys it.
void DeleteElement(scene::Object forest);

} // namespace forestScript

namespace manual_generator {

/// Turns the sprite of the hand-cranked generator at (x, y) as fast as it is cranked.
void Attach(scene::Object sprite, int x, int y);

} // namespace manual_generator
