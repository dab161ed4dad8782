#pragma once

#include "platform/scene/object.h"
#include "platform/scene/transform.h"

#include <functional>
#include <span>
#include <vector>

namespace ui {

/// The box's measures for finding it a place, in canvas units; y counts up from the canvas's middle.
struct NoticeFrame {
    float width;
    float height;
    float usualTop; ///< where it rests unless it would cover some of `keepClear`
    float top;      ///< where it rests now
};

/// What the box should leave free beside the texts and controls of the canvas.
struct NoticeSpare {
    std::span<const scene::Rect> keepClear; ///< what the player is about to tap or is told about
    /// The buildings in view, worth as much as a text; asked for only when the box must leave its usual place.
    std::function<std::vector<scene::Rect>()> board;
};

/// Where the notice box rests: the height of its top edge. That is its usual place, unless the box would lie there over
/// some of `keepClear`. Then it is the height on which it covers the least of what the player reads and taps, and
/// none of `keepClear` where that can be helped; it leaves that place only for a clearly better one, and stays nearer
/// its usual place of two that are as good.
float NoticeRestingTop(const NoticeFrame& frame, const NoticeSpare& spare, scene::Object box);

} // namespace ui
