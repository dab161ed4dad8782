// Rectangles, anchors and transforms.
#include "platform/geometry.h"
#include "platform/scene/node.h"

#include <numbers>

namespace scene {
namespace {

constexpr float FULL_TURN = 360;

/// The direction at an angle; exact at the quarter turns, so that turned wires still meet.
Vec2 UnitVector(float degrees)
{
    const float radians = degrees * std::numbers::pi_v<float> / (FULL_TURN / 2);
    const Vec2 direction{std::cos(radians), std::sin(radians)};
    // In float the cosine of a quarter turn is a tiny number instead of 0; rounding removes it.
    if (std::fmod(degrees, QUARTER_TURN) == 0)
        return {std::round(direction.x), std::round(direction.y)};
    return direction;
}

// Anchors that span the parent add its size: from 0 to 1 across a parent 200 wide, a `sizeDelta`
// of -20 gives 180. Without a span the parent's size is not asked for.
Vec2 BoxSize(const Node& node)
{
    const Vec2 span = *node.anchorMax - *node.anchorMin;
    if (span == Vec2{} || !node.parent)
        return node.sizeDelta;
    return *node.sizeDelta + node.parent->Size() * span;
}

} // namespace

Vec2 Node::Size() const
{
    if (!text || (!text->fitWidth && !text->fitHeight))
        return BoxSize(*this);
    const Vec2 box = BoxSize(*this);
    // A fitted height is measured for the width of the box, so the text's own `sizeDelta` or
    // anchors decide where its lines break.
    return {text->fitWidth ? text->PreferredWidth() : box.x, text->fitHeight ? text->HeightAt(box.x) : box.y};
}

Rect Node::LocalRect() const
{
    const Vec2 size = Size();
    // A size of 100 by 40 with a centred pivot reaches from (-50, -20) to (50, 20).
    const Vec2 min = -(size * *pivot);
    return {min, min + size};
}

Vec2 Node::AnchorPoint() const
{
    if (!parent)
        return {};
    // A fraction of the parent's size, counted from the parent's pivot: anchors at 1 in a parent
    // 200 wide with a centred pivot give 0.5, so 100 units.
    const Vec2 offset = *anchorMin + (*anchorMax - *anchorMin) * *pivot - *parent->pivot;
    return offset == Vec2{} ? offset : parent->Size() * offset;
}

Vec2 Node::Position() const
{
    const Vec2 anchor = AnchorPoint();
    // Adding the anchor back to a stored difference may round differently, so the written value is
    // returned as long as the anchor is the same. Once the parent's size or the anchors move it,
    // the object follows with its anchored position.
    return written && written->anchor == anchor ? written->local : anchor + *anchoredPosition;
}

Transform Node::ToParent() const
{
    const Vec2 right = rotation == 0 ? Vec2{1, 0} : UnitVector(rotation);
    // The second axis is the first turned a quarter counter-clockwise: (0, 1) gives (-1, 0).
    return {right * scale->x, Vec2{-right.y, right.x} * scale->y, Position()};
}

Transform Node::ToCanvas() const
{
    // The topmost node counts as the identity, whatever its own values are.
    return parent ? parent->ToCanvas() * ToParent() : Transform{};
}

Vec2 Object::Position() const
{
    return GetNode().Position();
}

void Object::SetPosition(Vec2 position) const
{
    Node& node = GetNode();
    const Vec2 anchor = node.AnchorPoint();
    node.anchoredPosition = position - anchor;
    node.written = {anchor, position};
}

Vec2 Object::AnchoredPosition() const
{
    return GetNode().anchoredPosition;
}

void Object::SetAnchoredPosition(Vec2 position) const
{
    Node& node = GetNode();
    node.anchoredPosition = position;
    // Needed because the anchor has not moved: `Position` would go on returning the older written
    // value.
    node.written.reset();
}

// Leaves anchored position and size delta as they are, so the rectangle itself may move and change
// its size.
void Object::SetAnchors(Vec2 min, Vec2 max) const
{
    Node& node = GetNode();
    node.anchorMin = min;
    node.anchorMax = max;
}

void Object::SetPivot(Vec2 pivot) const
{
    GetNode().pivot = pivot;
}

Vec2 Object::SizeDelta() const
{
    return GetNode().sizeDelta;
}

void Object::SetSizeDelta(Vec2 size) const
{
    GetNode().sizeDelta = size;
}

Vec2 Object::Size() const
{
    return GetNode().Size();
}

Vec2 Object::Scale() const
{
    return GetNode().scale;
}

void Object::SetScale(Vec2 scale) const
{
    GetNode().scale = scale;
}

float Object::Rotation() const
{
    return GetNode().rotation;
}

void Object::SetRotation(float degrees) const
{
    // -90 becomes 270, and 720 becomes 0.
    GetNode().rotation = degrees - FULL_TURN * std::floor(degrees / FULL_TURN);
}

Vec2 Object::LocalToCanvas(Vec2 point) const
{
    return GetNode().ToCanvas()(point);
}

Vec2 Object::CanvasToLocal(Vec2 point) const
{
    return GetNode().ToCanvas().Inverse()(point);
}

} // namespace scene
