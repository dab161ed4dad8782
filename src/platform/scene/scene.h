// The scene as a whole: loading it, and its share of a frame.
#pragma once

#include "platform/scene/object.h"

namespace scene {

/// Adds the objects of `assets/scene/<file>` to the scene. A mistake throws, naming the file and the line.
void Load(std::string_view file);
/// The same from a text; `name` stands for the file in messages.
void LoadText(std::string_view xml, std::string_view name);
/// Removes every object and forgets the theme.
void Clear();

/// A colour that the theme names. Throws for an unknown name.
Color ThemeColor(std::string_view name);

/// Delivers this frame's pointer events and keystrokes to the widgets.
void DispatchInput();
/// Runs the behaviours and moves the scroll views.
void Update();
/// Frees what was destroyed in this frame.
void CollectDestroyed();

/// The topmost object that takes taps at a canvas point, or an empty handle.
Object HitTest(Vec2 canvasPoint);
/// The object that a click on `hit` would go to, or an empty handle.
Object ClickTarget(Object hit);

} // namespace scene
