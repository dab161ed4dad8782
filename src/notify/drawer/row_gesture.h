#pragma once

#include "notify/notifications.h"
#include "platform/scene/object.h"

#include <optional>

namespace notifyScript {

/// Follows one press on a row: a swipe far enough sideways deletes the row, half a second's hold is a long press, also
/// in the middle of a swipe, and moving up or down leaves the press to the list's scrolling.
class RowGesture {
public:
    /// Ends the press before, if it is still followed.
    void Begin(RowId row, scene::Object object);

    /// The row is released: the press will not be a long one.
    void StopHolding() { heldSeconds_.reset(); }

    /// Every frame. Gives the row in the frame in which its press becomes a long one; the caller then ends the press.
    std::optional<RowId> Follow(float frameSeconds);
    /// Lets the row go: back into line, or deleted when it was swiped far enough.
    void End();

    /// The last press was a swipe or a long press, so its release is no tap.
    bool SwallowsTap() const { return swallowsTap_; }

private:
    bool HasTurnedVertical(Vec2 travel);
    void MoveSideways(Vec2 travel);
    void PlaceDeleteIndicator() const;

    std::optional<RowId> row_;
    scene::Object object_;
    std::optional<float> heldSeconds_;
    Vec2 pointer_;               ///< In viewport coordinates.
    Vec2 travelBeforeSwipe_;     ///< Sideways in the list's units, up and down in the board's.
    std::optional<float> listY_; ///< Where the list is held still; set once the press is a swipe.
    bool swallowsTap_ = false;
};

} // namespace notifyScript
