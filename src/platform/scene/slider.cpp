/*
 * Keeps a value within a range and shows it by anchoring a fill and a handle along the track.
 * Dragging and range changes both end in SetValue, which stores the value, places the parts and
 * then tells the listeners, so that they find the slider already up to date.
 */
#include "base/numeric.h"
#include "platform/scene/node.h"

namespace scene {
namespace {

bool IsVertical(Slider::Direction direction)
{
    return direction == Slider::Direction::Up || direction == Slider::Direction::Down;
}

bool IsReversed(Slider::Direction direction)
{
    return direction == Slider::Direction::Left || direction == Slider::Direction::Down;
}

/// Anchors a part to the stretch `from..to` along the slider and leaves its other axis alone.
void AnchorAlong(Object part, Slider::Direction direction, float from, float to)
{
    // Mirroring swaps the ends to keep low before high: 0 to 0.3 becomes 0.7 to 1.
    const float low = IsReversed(direction) ? 1 - to : from;
    const float high = IsReversed(direction) ? 1 - from : to;
    const Vec2 min = part.GetNode().anchorMin;
    const Vec2 max = part.GetNode().anchorMax;
    if (IsVertical(direction))
        part.SetAnchors({min.x, low}, {max.x, high});
    else
        part.SetAnchors({low, min.y}, {high, max.y});
}

} // namespace

void Slider::SetValue(float value)
{
    value = base::Clamp(wholeNumbers ? std::nearbyint(value) : value, min_, max_);
    // An unchanged value notifies nobody, so a listener may set the same value again without going
    // round in circles.
    if (value == value_)
        return;
    value_ = value;
    PlaceParts();
    Notify(listeners_, value);
}

float Slider::Fraction() const
{
    return base::Divide(value_ - min_, max_ - min_);
}

void Slider::SetRange(float min, float max)
{
    min_ = min;
    max_ = max;
    SetValue(value_);
    // An unchanged value still needs new places: 5 lies at 0.5 of 0..10 but at 0.25 of 0..20.
    PlaceParts();
}

void Slider::DragTo(Vec2 canvasPoint)
{
    const Object track = handlePath.empty() ? owner : owner.Find(handlePath).Parent();
    const Rect rect = track.GetNode().LocalRect();
    const Vec2 fractions = (track.CanvasToLocal(canvasPoint) - rect.min) / rect.Size();
    const float along = IsVertical(direction) ? fractions.y : fractions.x;
    // Pointing at 0.2 of a reversed slider from 0 to 10 gives 8. SetValue clamps a pointer beyond
    // the track.
    SetValue(min_ + (IsReversed(direction) ? 1 - along : along) * (max_ - min_));
}

void Slider::PlaceParts() const
{
    if (!fillPath.empty())
        AnchorAlong(owner.Find(fillPath), direction, 0, Fraction());
    if (!handlePath.empty())
        AnchorAlong(owner.Find(handlePath), direction, Fraction(), Fraction());
}

} // namespace scene
