// Turns one element of a scene file into an object.
#pragma once

#include "platform/scene/loader/attributes.h"
#include "platform/scene/object.h"

namespace scene {

/// An object being loaded, and how many canvas units one of its own units is.
struct Loaded {
    Object object;
    double unit = 1;
};

/// Makes the object, before its children.
Loaded BeginElement(std::string_view kind, Attributes& attributes, const Loaded& parent);
/// Connects a widget with its parts, after its children.
void FinishElement(const Loaded& element, Attributes& attributes);

} // namespace scene
