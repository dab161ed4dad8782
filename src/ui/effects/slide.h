#pragma once

#include "base/numeric.h"
#include "platform/scene/object.h"

namespace ui {

/// Moves an object one step of a slide along x. True once it is at the target.
inline bool SlideX(scene::Object object, float target, float step)
{
    const float next = base::StepTowards(object.Position().x, target, step);
    object.SetX(next);
    return next == target;
}

} // namespace ui
