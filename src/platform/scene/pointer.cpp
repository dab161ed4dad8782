// Hit-testing, and the way of one press from the pointer to the listeners.
#include "platform/debug_log.h"
#include "platform/input.h"
#include "platform/scene/keyboard.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace scene {
namespace {

constexpr float DRAG_THRESHOLD = 12; // canvas units

// The targets are chosen when the pointer goes down and kept until the release, wherever it moves.
// A listener may destroy one meanwhile, so each handle is tested before use.
struct Press {
    Vec2 start;
    Object pressed;      ///< gets Down and Up
    Object clickable;    ///< gets Click when the pointer is released over it
    Object dragListener; ///< gets the drag events
    Object widget;       ///< the scroll view, slider or input field that follows the pointer
    bool dragging = false;
};

Press press;

bool TakesTapAt(const Node& node, Vec2 local)
{
    const bool image = node.image && node.image->enabled && node.image->takesTaps;
    const bool text = node.text && node.text->takesTaps;
    // A control with neither image nor text takes taps in its whole rectangle.
    const bool bareControl = !node.image && !node.text && node.control;
    if (!image && !text && !bareControl)
        return false;
    const Rect rect = node.LocalRect();
    if (!rect.Contains(local))
        return false;
    // The picture's alpha only matters when the image takes taps, has a picture and sets a minimum
    // above 0; otherwise the rectangle decides.
    if (!image || node.image->alphaHitMinimum <= 0 || !*node.image->picture)
        return true;
    // The picture is asked at a fraction of the rectangle: the middle of a 100 by 40 rectangle is
    // (0.5, 0.5).
    return node.image->picture->AlphaAt((local - rect.min) / rect.Size()) >= node.image->alphaHitMinimum;
}

/// `skip` and all below it are passed over, as if they were not there.
const Node* HitIn(const Node& node, Vec2 pointInParent, const Node* skip = nullptr)
{
    // Ends the search for the whole subtree, not just for this node.
    if (&node == skip || !node.active || (node.group && node.group->enabled && !node.group->takesTaps))
        return nullptr;
    const Vec2 local = node.ToParent().Inverse()(pointInParent);
    if (node.mask && !node.LocalRect().Contains(local))
        return nullptr;
    // Backwards, because later siblings are drawn over earlier ones, and before the node itself,
    // so that a child wins over its parent.
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
        if (const Node* hit = HitIn(**child, local, skip))
            return hit;
    }
    return TakesTapAt(node, local) ? &node : nullptr;
}

// The search starts with `from` itself and climbs to the top; an empty handle gives an empty
// handle.
template <typename Predicate>
Object Nearest(Object from, Predicate handles)
{
    for (const Node* node = from ? &from.GetNode() : nullptr; node; node = node->parent) {
        if (handles(*node))
            return Object(*node);
    }
    return {};
}

/// A bar that only shows a value, and a switched-off field, let the press through to what holds them.
bool TakesClicks(const Node& node)
{
    if (node.Listens(PointerEvent::Click))
        return true;
    // Whether the control is interactable is not asked here. A disabled button therefore stays the
    // target, and `Click` refuses it, instead of the tap reaching something behind it.
    return node.control && (!node.slider || node.slider->draggable) && (!node.inputField || node.inputField->enabled);
}

bool TakesPresses(const Node& node)
{
    return TakesClicks(node) || node.Listens(PointerEvent::Down) || node.Listens(PointerEvent::Up);
}

bool ListensToDrags(const Node& node)
{
    return node.Listens(PointerEvent::PotentialDrag) || node.Listens(PointerEvent::BeginDrag) ||
           node.Listens(PointerEvent::EndDrag);
}

bool Scrolls(const Node& node)
{
    return node.scrollView && node.scrollView->enabled;
}

// A disabled slider does not follow the pointer, so a scroll view around it does. `control` is
// read unchecked: a node with a slider or input field must have one.
bool FollowsPointer(const Node& node)
{
    const bool adjustable = (node.slider && node.slider->draggable) || (node.inputField && node.inputField->enabled);
    return Scrolls(node) || (adjustable && node.control->interactable);
}

void Send(Object target, PointerEvent event)
{
    if (!target)
        return;
    // Runs over a copy, since a listener may add or remove listeners of the same object.
    for (const Node::Listener& listener : std::vector(target.GetNode().listeners)) {
        if (listener.event == event)
            debuglog::Guarded(std::string(target.Name()), listener.handler);
    }
}

// The first touch stops a moving scroll view, already moves a slider, and focuses an input field.
// Later moves reach a scroll view or field only once the press is a drag, a slider at once. The
// last branch relies on `FollowsPointer` having let through nothing else.
void MoveWidget(Vec2 point, bool firstTouch)
{
    if (!press.widget)
        return;
    Node& node = press.widget.GetNode();
    if (node.scrollView) {
        if (firstTouch)
            node.scrollView->StopMovement();
        else if (press.dragging)
            node.scrollView->DragTo(point);
    } else if (node.slider) {
        node.slider->DragTo(point);
    } else if (firstTouch || press.dragging) {
        node.inputField->Focus();
        node.inputField->PointAt(point, !firstTouch);
    }
}

void BeginPress(Vec2 point)
{
    const Object hit = HitTest(point);
    // One hit can serve several objects: on a button in a scroll view, the button gets the press
    // and the click while the view follows the pointer.
    press = {.start = point,
             .pressed = Nearest(hit, TakesPresses),
             .clickable = ClickTarget(hit),
             .dragListener = Nearest(hit, ListensToDrags),
             .widget = Nearest(hit, FollowsPointer)};
    // Any press outside the focused field takes the focus away, before the listeners run; a press
    // on the field itself keeps it.
    if (*focusedField != press.widget)
        focusedField = Object();
    pressedControl = press.pressed;
    Send(press.pressed, PointerEvent::Down);
    Send(press.dragListener, PointerEvent::PotentialDrag);
    MoveWidget(point, true);
}

void BeginDrag(Vec2 point)
{
    press.dragging = true;
    // Scrolling takes the press over: there will be no click, and a pressed object inside the view
    // gets its Up now. The exchange empties the handle so that `EndPress` does not send a second
    // one.
    if (press.widget && press.widget.GetNode().scrollView) {
        press.widget.ScrollView().BeginDrag(point);
        press.clickable = {};
        pressedControl = Object();
        if (press.pressed != press.widget)
            Send(std::exchange(press.pressed, {}), PointerEvent::Up);
    }
    Send(press.dragListener, PointerEvent::BeginDrag);
}

void ContinuePress(Vec2 point)
{
    // Measured from the start of the press: 9 across and 12 up is 15 units and begins a drag, 7
    // and 9 is about 11.4 and does not. Moving back does not end it.
    if (!press.dragging && (point - press.start).Length() > DRAG_THRESHOLD)
        BeginDrag(point);
    MoveWidget(point, false);
}

void Click(Object target)
{
    // Asked again at this moment, because the Up listeners that ran just before may have hidden,
    // disabled or destroyed the target.
    if (!target || !target.ActiveInHierarchy() || !target.Interactable())
        return;
    if (target.GetNode().dropdown)
        target.Dropdown().Open();
    Send(target, PointerEvent::Click);
}

void EndPress(Vec2 point)
{
    // Emptied before any listener runs; the rest works on the local copy.
    const Press ended = std::exchange(press, {});
    // Decided before the Up listeners can change what lies under the pointer. Two empty handles
    // also compare equal, which `Click` ignores.
    const bool clicked = !input::Cancelled() && ClickTarget(HitTest(point)) == ended.clickable;
    pressedControl = Object();
    if (ended.widget && ended.widget.GetNode().scrollView)
        ended.widget.ScrollView().EndDrag();
    Send(ended.pressed, PointerEvent::Up);
    if (clicked)
        Click(ended.clickable);
    if (ended.dragging)
        Send(ended.dragListener, PointerEvent::EndDrag);
}

void TurnWheel(Vec2 point)
{
    if (const Object view = Nearest(HitTest(point), Scrolls)) {
        view.ScrollView().Wheel(input::Wheel());
        // The wheel is only consumed when an enabled scroll view was found.
        input::ConsumeWheel();
    }
}

void UpdateHover(Vec2 point)
{
    static Vec2 lastPoint = point;
    static std::uint64_t lastRevision = 0;
    // Hit-tests only when the pointer has moved, or when something is hovered and the scene has
    // changed. A resting pointer over nothing thus picks up no new hover, and while the button is
    // held nothing is hovered.
    if (point != lastPoint || (*hoveredControl && revision != lastRevision))
        hoveredControl = input::Held() ? Object() : ClickTarget(HitTest(point));
    lastPoint = point;
    lastRevision = revision;
}

} // namespace

Object HitTest(Vec2 canvasPoint)
{
    return HitTestBeneath(canvasPoint, Object());
}

Object HitTestBeneath(Vec2 canvasPoint, Object over)
{
    const Object canvas = TryFind("/Canvas");
    // Only what is below "/Canvas" can be hit. Its parent is the topmost node, whose transform is
    // the identity, so a canvas point is already a point in the parent.
    const Node* hit = canvas ? HitIn(canvas.GetNode(), canvasPoint, over ? &over.GetNode() : nullptr) : nullptr;
    return hit ? Object(*hit) : Object();
}

Object ClickTarget(Object hit)
{
    return Nearest(hit, TakesClicks);
}

// Down and Up in one frame make a whole press without a drag. On a later release `ContinuePress`
// still runs first, so the last movement counts. Keystrokes follow the press, so that a field
// focused by it already takes the keys of this frame.
void DispatchInput()
{
    const Vec2 point = input::Canvas();
    if (input::Down())
        BeginPress(point);
    else if (input::Held() || input::Up())
        ContinuePress(point);
    if (input::Up())
        EndPress(point);
    DispatchKeystrokes();
    if (input::Wheel() != 0)
        TurnWheel(point);
    UpdateHover(point);
}

} // namespace scene
