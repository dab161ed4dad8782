// The scene as a whole: loading it, and its share of a frame.
#pragma once

#include "platform/scene/object.h"
#include "platform/scene/transform.h"

#include <cstdint>
#include <vector>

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
/// The same with `over` and all below it taken away: what they cover there.
Object HitTestBeneath(Vec2 canvasPoint, Object over);
/// The object that a click on `hit` would go to, or an empty handle.
Object ClickTarget(Object hit);

/// Counts the changes to which objects are shown and which are there at all.
std::uint64_t HierarchyRevision();

/// The upright box around an object on the canvas.
Rect CanvasBounds(Object object);

/// A text or a control as the player sees it.
struct Feature {
    Object object;
    Rect bounds;          ///< the upright box around it on the canvas, cut to its masks
    bool control = false; ///< tapped rather than read
    bool latent = false;  ///< a control that is hidden for now, in a panel that shows
};

/// Every text, and every control that takes taps and answers them visibly, that shows on the canvas and is not
/// hidden at its centre under another object; and the controls that are hidden themselves in a part that shows.
/// `over` and all below it are left out, and hide nothing.
std::vector<Feature> VisibleFeatures(Object over);

} // namespace scene
