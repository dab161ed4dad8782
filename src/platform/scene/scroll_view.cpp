/*
 * Moves a content object within its view by dragging, wheel, fling or a direct call, and fits a
 * scrollbar thumb to the result. The movements start from Measure, which expresses the ends as the
 * moves still allowed from the present place, and finish in MoveContent. While a drag lasts,
 * DragTo adds up the way moved and Update turns it into a speed; after it, Coast spends that speed
 * or brings overstretched content back. Distances are in the view's units, and the thresholds for
 * rest are in canvas units.
 */
#include "base/numeric.h"
#include "platform/scene/node.h"

namespace scene {
namespace {

constexpr float WHEEL_NOTCH = 110;      // canvas units
constexpr float REST_SPEED = 6;         // canvas units a second
constexpr float REST_DISTANCE = 0.25f;  // canvas units
constexpr float SPEED_AFTER_1S = 0.08f; // share of its speed that a flung list keeps for a second
constexpr float RETURN_RATE = 14;       // per second, of the elastic return
constexpr float SPEED_SMOOTHING = 20;   // per second, of the speed measured while dragging
constexpr float RUBBER = 0.5f;          // share of the pointer's way that the content follows past its ends
constexpr float SHORTEST_THUMB = 0.06f;
constexpr Color THUMB_COLOR{1, 1, 1, 0.3f};

Vec2 ClampEach(Vec2 value, Vec2 low, Vec2 high)
{
    return {base::Clamp(value.x, low.x, high.x), base::Clamp(value.y, low.y, high.y)};
}

} // namespace

/// How far the content may move from where it is, in the view's units.
struct ScrollView::Extent {
    // With the content within its ends, `low` is at most zero and `high` at least zero; past an
    // end, both lie on the same side of zero.
    Vec2 low;
    Vec2 high;
    Vec2 view;
    float canvasUnits = 1; ///< to one unit of the view

    Vec2 Travel() const { return high - low; }
    /// The nearest allowed move to the one wanted. For no move at all that is the way back within the ends.
    Vec2 Allow(Vec2 move) const { return ClampEach(move, low, high); }
};

// For a view from 0 to 100 and content from -200 to 100, the spare room is -200, `high` is 200 and
// `low` is 0: the content may rise by 200 and not sink.
ScrollView::Extent ScrollView::Measure() const
{
    const Node& node = owner.GetNode();
    const Node& content = Content().GetNode();
    const Rect view = node.LocalRect();
    Transform toView;
    // The walk ends at the view's node, so the content must lie somewhere below it.
    for (const Node* part = &content; part != &node; part = part->parent)
        toView = part->ToParent() * toView;
    Rect bounds = toView.Bounds(content.LocalRect());

    const Vec2 spare = view.Size() - bounds.Size();
    const Vec2 padding{std::max(0.f, spare.x), std::max(0.f, spare.y)};
    // Content smaller than its view counts as grown to the view's size about its pivot. Then `low`
    // equals `high`, and the pivot decides where it rests.
    bounds.min -= padding * *content.pivot;
    const Vec2 high = view.min - bounds.min;
    return {high + spare - padding, high, view.Size(), node.ToCanvas().yAxis.Length()};
}

void ScrollView::MoveContent(Vec2 distance) const
{
    distance = OnAxes(distance);
    // One NaN or infinity in the position would spoil each later measurement, so such a move is
    // dropped.
    if (distance == Vec2{} || !std::isfinite(distance.x + distance.y))
        return;
    const Object content = Content();
    // The distance is in the view's units, but the position is set within the content's parent;
    // the scales in between are divided out.
    for (Object between = content.Parent(); between != owner; between = between.Parent())
        distance = distance / between.Scale();
    content.SetAnchoredPosition(content.AnchoredPosition() + distance);
}

// With 200 to travel, content that may still move by 200 is at 1 and content that may move by 0 is
// at 0. Vertically 1 is the top, horizontally it is the right end.
Vec2 ScrollView::NormalizedPosition() const
{
    const Extent extent = Measure();
    return {base::Divide(extent.high.x, extent.Travel().x), base::Divide(extent.high.y, extent.Travel().y)};
}

void ScrollView::SetVerticalPosition(float normalized)
{
    const Extent extent = Measure();
    MoveContent({0, extent.high.y - normalized * extent.Travel().y});
    StopMovement();
}

void ScrollView::SetHorizontalPosition(float normalized)
{
    const Extent extent = Measure();
    MoveContent({extent.high.x - normalized * extent.Travel().x, 0});
    StopMovement();
}

void ScrollView::Reveal(Object descendant)
{
    const Node& node = descendant.GetNode();
    const Rect view = owner.GetNode().LocalRect();
    const Rect bounds = (owner.GetNode().ToCanvas().Inverse() * node.ToCanvas()).Bounds(node.LocalRect());
    // Takes the smallest move that brings the box into view: in a view from 0 to 100, a box from
    // 120 to 140 needs -40, and one from 20 to 40 needs none. Allow then keeps the content within
    // its ends.
    MoveContent(Measure().Allow(ClampEach({}, view.min - bounds.min, view.max - bounds.max)));
    StopMovement();
}

void ScrollView::BeginDrag(Vec2 canvasPoint)
{
    dragging_ = true;
    dragPointer_ = canvasPoint;
    // Content caught while 30 past its end is treated as pulled there by 60 of pointer travel, so
    // the first DragTo continues from its place without a jump.
    dragStretch_ = -Measure().Allow({}) / RUBBER;
    dragTravel_ = {};
    StopMovement();
}

void ScrollView::DragTo(Vec2 canvasPoint)
{
    const Vec2 step = owner.CanvasToLocal(canvasPoint) - owner.CanvasToLocal(dragPointer_);
    // Remembered even when the step is dropped, so that the way made while disabled does not
    // arrive later as one leap.
    dragPointer_ = canvasPoint;
    if (!enabled || step == Vec2{} || !std::isfinite(step.x + step.y))
        return;
    const Extent extent = Measure();
    // Allow({}) leads back to the end, and the stretch counts the pointer's way from there.
    // Content 30 past its end with a stretch of 60 and a step of 10 gets a stretch of 70 and moves
    // by -30 + 35 = 5.
    const Vec2 wanted = extent.Allow({}) + dragStretch_ + step;
    const Vec2 allowed = extent.Allow(wanted);
    dragStretch_ = elastic ? wanted - allowed : Vec2{};
    const Vec2 move = allowed + dragStretch_ * RUBBER;
    MoveContent(move);
    dragTravel_ += OnAxes(move);
}

void ScrollView::Wheel(float notches)
{
    const Extent extent = Measure();
    // At two canvas units to one of the view, a notch moves the content by 55 of its view's units.
    const float distance = base::Divide(notches * WHEEL_NOTCH, extent.canvasUnits);
    MoveContent(extent.Allow(vertical ? Vec2{0, -distance} : Vec2{distance, 0}));
    StopMovement();
}

void ScrollView::Coast(float seconds)
{
    const Extent extent = Measure();
    const Vec2 back = OnAxes(extent.Allow({}));
    const float overstretch = back.Length() * extent.canvasUnits;
    if (overstretch > REST_DISTANCE) {
        // The exponential makes the return independent of the frame rate; at 60 frames a second,
        // about a fifth of the way is covered in each.
        MoveContent(elastic ? back * (1 - std::exp(-RETURN_RATE * seconds)) : back);
        StopMovement();
    } else if (inertia && velocity_.Length() * extent.canvasUnits > REST_SPEED) {
        MoveContent(extent.Allow(velocity_ * seconds));
        // After half a second about 28% of the speed is left, whatever the number of frames.
        velocity_ = velocity_ * std::pow(SPEED_AFTER_1S, seconds);
    } else {
        // Rounding alone must not keep a resting list moving.
        if (overstretch > REST_DISTANCE / 100)
            MoveContent(back);
        StopMovement();
    }
}

void ScrollView::PlaceScrollbar() const
{
    const Object bar = owner.Find(scrollbarPath);
    const Extent extent = Measure();
    const float travel = vertical ? extent.Travel().y : extent.Travel().x;
    const float view = vertical ? extent.view.y : extent.view.x;
    bar.SetActive(travel * extent.canvasUnits > 1);

    // The thumb's share of the bar is the view's share of the content: a view of 100 with 300 to
    // travel gives 0.25. At position 1 it then reaches from 0.75 to 1.
    const float length = std::max(SHORTEST_THUMB, base::Divide(view, view + travel));
    const float position = vertical ? NormalizedPosition().y : NormalizedPosition().x;
    // Overstretched content has a position outside 0 to 1, which would push the thumb off the bar.
    const float start = base::Clamp(position, 0, 1) * (1 - length);
    if (vertical)
        bar.SetAnchors({1, start}, {1, start + length});
    else
        bar.SetAnchors({start, 0}, {start + length, 0});
}

void ScrollView::Update(float seconds)
{
    // Without time passing there is no speed to compute, and dividing by zero would spoil it.
    if (!enabled || seconds <= 0)
        return;
    if (dragging_)
        velocity_ += (std::exchange(dragTravel_, {}) / seconds - velocity_) * std::min(1.f, SPEED_SMOOTHING * seconds);
    else
        Coast(seconds);
    if (!scrollbarPath.empty())
        PlaceScrollbar();
}

void AddScrollbar(Object view, const std::string& name, float width)
{
    const bool vertical = view.ScrollView().vertical;
    const Object bar = CreateImage(name, view);
    bar.SetPivot(vertical ? Vec2{1, 0.5f} : Vec2{0.5f, 0});
    bar.SetSizeDelta(vertical ? Vec2{width, 0} : Vec2{0, width});
    bar.SetColor(THUMB_COLOR);
    bar.Image().radius = width / 2;
    // PlaceScrollbar looks the bar up by this path, so the name must hold no "/" and be the first
    // of its kind among the view's children.
    view.ScrollView().scrollbarPath = name;
}

} // namespace scene
