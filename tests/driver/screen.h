// What a player would see of the scene.
#pragma once

#include "platform/host.h"
#include "platform/scene/object.h"

#include <string>
#include <vector>

namespace test {

inline constexpr host::PixelSize SHOT_SIZE{540, 960};

/// The object at a path; "/Canvas/" may be left out.
scene::Object Lookup(std::string_view path);

/// Showing, not faded out, and at least partly on the canvas and within its masks.
bool IsVisible(scene::Object object);

/// Whether the two lie over one another on the canvas: by more than a shared edge.
bool Overlap(scene::Object a, scene::Object b);

/// The text of an object without its tags; of an object that is no text, the texts below it, a line each.
std::string PlainText(scene::Object object);

/// A line "path<TAB>text" for every visible text.
std::vector<std::string> ScreenLines();

/// A line for every visible text that is too small to read, spills out of its rectangle or lacks a glyph, and, as a
/// shot draws it, is partly hidden by a later object of its page, cut by a mask or too faint for what lies behind it.
std::vector<std::string> LegibilityFaults();

/// The faults of its layout alone for one text, whether it is showing or not.
std::vector<std::string> LegibilityFaults(scene::Object object);

} // namespace test
