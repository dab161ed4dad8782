/*
 * Collects the host's pointer, wheel, key and touch events and turns them into a state that stays
 * steady for a frame. The Post functions write to `posted`; BeginFrame moves its content into
 * `frame`, which the query functions read. ConsumeWheel and PassToGame then alter the current
 * frame, so they must come after BeginFrame, which resets what they set.
 */
#include "platform/input.h"

#include "platform/scene/camera.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace input {
namespace {

struct ButtonChange {
    bool down;
    Vec2 viewport;
    bool cancelled = false;
};

struct Finger {
    long id;
    Vec2 position;
    Vec2 lastPosition;
};

/// What the host has posted since the last frame began.
struct Posted {
    Vec2 viewport{0.5f, 0.5f};
    bool down = false;
    // Several buttons changes can wait here; BeginFrame takes one per frame, so a press and
    // release posted together still give a frame of Down and then one of Up.
    std::deque<ButtonChange> changes;
    float wheel = 0;
    std::vector<Keystroke> keystrokes;
    std::vector<Finger> fingers;
} posted;

struct Frame {
    Vec2 viewport{0.5f, 0.5f};
    bool held = false;
    bool changed = false;
    bool cancelled = false;
    bool back = false;
    float wheel = 0;
    std::vector<Keystroke> keystrokes;
    std::vector<Touch> touches;
} frame;

bool IsOnCanvas(Vec2 viewport)
{
    return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

} // namespace

bool Down()
{
    return frame.changed && frame.held;
}

bool Held()
{
    return frame.held;
}

bool Up()
{
    return frame.changed && !frame.held;
}

bool Cancelled()
{
    return frame.cancelled;
}

Vec2 Viewport()
{
    return frame.viewport;
}

Vec2 Pixels()
{
    return frame.viewport * REFERENCE_SCREEN;
}

Vec2 Canvas()
{
    return scene::ViewportToCanvas(frame.viewport);
}

const std::vector<Touch>& Touches()
{
    return frame.touches;
}

float Wheel()
{
    return frame.wheel;
}

bool Back()
{
    return frame.back;
}

void PostMove(Vec2 viewport)
{
    posted.viewport = viewport;
}

void PostButton(bool down, Vec2 viewport)
{
    posted.viewport = viewport;
    // Only presses are dropped. A release outside the canvas must count, or a drag that ends there
    // would hold the button forever. After a dropped press the release is no change and adds
    // nothing.
    if (down && !IsOnCanvas(viewport))
        return;
    if (std::exchange(posted.down, down) != down)
        posted.changes.push_back({down, viewport});
}

void PostWheel(float notches)
{
    posted.wheel += notches;
}

void PostKeystroke(Keystroke keystroke)
{
    posted.keystrokes.push_back(std::move(keystroke));
}

void PostTouch(long finger, Vec2 viewport)
{
    const Vec2 position = viewport * REFERENCE_SCREEN;
    // Both positions start out equal, so a new finger has no delta in its first frame.
    if (const auto known = std::ranges::find(posted.fingers, finger, &Finger::id); known != posted.fingers.end())
        known->position = position;
    else
        posted.fingers.push_back({finger, position, position});
}

void PostTouchEnd(long finger)
{
    std::erase_if(posted.fingers, [finger](const Finger& known) { return known.id == finger; });
}

// Presses still waiting are forgotten. A press that the game has already seen needs an end, so a
// cancelled release is queued for it.
void CancelPointer()
{
    posted.fingers.clear();
    posted.changes.clear();
    posted.down = false;
    if (frame.held)
        posted.changes.push_back({.down = false, .viewport = frame.viewport, .cancelled = true});
}

void BeginFrame()
{
    frame.changed = !posted.changes.empty();
    // A button change brings its own position, so a click counts where it happened even if the
    // pointer has moved on.
    frame.viewport = frame.changed ? posted.changes.front().viewport : posted.viewport;
    frame.cancelled = frame.changed && posted.changes.front().cancelled;
    if (frame.changed) {
        frame.held = posted.changes.front().down;
        posted.changes.pop_front();
    }
    frame.back = false;
    frame.wheel = std::exchange(posted.wheel, 0);
    frame.keystrokes = std::exchange(posted.keystrokes, {});
    frame.touches.clear();
    // Moves posted since the last frame add up: from x = 100 through 110 to 125 the delta is 25.
    for (Finger& finger : posted.fingers)
        frame.touches.push_back(
            {finger.position, finger.position - std::exchange(finger.lastPosition, finger.position)});
}

const std::vector<Keystroke>& Keystrokes()
{
    return frame.keystrokes;
}

void ConsumeWheel()
{
    frame.wheel = 0;
}

void PassToGame(const Keystroke& keystroke)
{
    // The text is tested first because `key` is Escape by default, also for typed text.
    if (keystroke.text.empty())
        frame.back |= keystroke.key == Key::Escape;
    else if (keystroke.text == "+" || keystroke.text == "=")
        frame.wheel += 1;
    else if (keystroke.text == "-")
        frame.wheel -= 1;
}

} // namespace input
