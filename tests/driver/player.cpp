/*
 * Plays the game frame by frame on a virtual clock: a command posts input, marks it as waiting and
 * runs frames in which the game handles it. After the first frame, `Frame` moves the clock and
 * either runs the game or leaves the frame out. Only `Present` asks for frames to be left out, so
 * without a picture check the game runs in each one. Once `running_` is false, no frame runs and
 * no target can be pressed.
 */
#include "driver/player.h"

#include "app/app.h"
#include "base/numeric.h"
#include "base/text.h"
#include "driver/screen.h"
#include "driver/targets.h"
#include "platform/clocks.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/render/renderer.h"
#include "platform/scene/camera.h"

#include <fstream>

namespace test {
namespace {

/// Real seconds that the game stands still for a reply of the service.
constexpr int SERVICE_PATIENCE_SECONDS = 60;

int FramesIn(double seconds)
{
    // Rounded, so that a quotient a hair off a whole number still counts right: 0.1 s makes 6
    // frames, and less than half a frame makes none.
    return base::RoundEven(seconds / Player::FRAME);
}

} // namespace

Player::Player(const Options& options)
{
    options.SetUpMachine();
    host::screenSize = options.checkedPicture.value_or(SHOT_SIZE);
    // Has to stand before the first frame runs below, as that frame is drawn and compared too.
    if (options.checkedPicture) {
        const auto pace = options.smoothPace ? render::Renderer::Pace::Smooth : render::Renderer::Pace::Exact;
        check_.emplace(*options.checkedPicture, pace, options.picturesTo);
    }
    http::RunInLockStep(SERVICE_PATIENCE_SECONDS);
    app::Launch({options.dataFolder, options.service});
    RunFrame(0);
}

void Player::Frame()
{
    if (!running_)
        return;
    clocks::Advance(FRAME);
    // Frames left out add their time here, so the next one that runs gets it all: 3/60 s after two
    // left out.
    sinceFrame_ += FRAME;
    if (framesToLeaveOut_ > 0 && !eventWaiting_) {
        --framesToLeaveOut_;
        check_->LeaveOut();
        return;
    }
    RunFrame(std::exchange(sinceFrame_, 0));
}

void Player::RunFrame(double seconds)
{
    if (std::exchange(eventWaiting_, false))
        eventAt_ = clocks::RealTime();
    app::RunFrame(seconds);
    if (host::QuitRequested()) {
        app::Shutdown();
        running_ = false;
    } else if (check_) {
        Present(seconds);
    }
}

void Player::Present(double frameSeconds)
{
    check_->Draw(frameSeconds);
    const bool attended = clocks::RealTime() - eventAt_ < host::ATTENDED_AFTER_EVENTS;
    framesToLeaveOut_ =
        attended || !check_->Settled() ? 0 : host::FramesToLeaveOut(host::nextFrameWithin - FRAME, FRAME);
}

void Player::Frames(int count)
{
    for (int i = 0; i < count; ++i)
        Frame();
}

void Player::Wait(double seconds)
{
    Frames(FramesIn(seconds));
}

void Player::WaitUntil(const std::function<bool()>& condition, double mostSeconds)
{
    // The condition is tested before each frame and once after the last: 0.05 s allows 3 frames
    // and 4 tests.
    for (int left = FramesIn(mostSeconds); !condition(); --left) {
        if (left == 0)
            throw std::runtime_error("still waiting after " + base::Fixed(mostSeconds, 1) + " s");
        Frame();
    }
}

void Player::PointAt(Vec2 canvasPoint)
{
    pointer_ = canvasPoint;
    input::PostMove(scene::CanvasToViewport(pointer_));
    Posted();
}

Vec2 Player::Reach(std::string_view target)
{
    if (!running_)
        throw std::runtime_error("the game has ended");
    return BringIntoReach(target);
}

void Player::Press(std::string_view target)
{
    PointAt(Reach(target));
    // Move and press go into the same frame; `PointAt` has already marked input as waiting.
    input::PostButton(true, scene::CanvasToViewport(pointer_));
    Frame();
}

void Player::MoveTo(std::string_view target)
{
    PointAt(Locate(target));
    Frame();
}

void Player::Release()
{
    input::PostButton(false, scene::CanvasToViewport(pointer_));
    Posted();
    Frames(2);
}

void Player::Tap(std::string_view target)
{
    Hold(target, 2 * FRAME);
}

void Player::Hold(std::string_view target, double seconds)
{
    Press(target);
    // `Press` ran the first of the frames: of the 30 in 0.5 s, 29 are left here.
    Frames(FramesIn(seconds) - 1);
    Release();
}

void Player::Drag(std::string_view target, Vec2 distance, double seconds)
{
    Press(target);
    const Vec2 start = pointer_;
    const int frames = std::max(1, FramesIn(seconds));
    for (int i = 1; i <= frames; ++i) {
        // Reckoned from the start, not step by step, so that the last step covers the full
        // distance without rounding added up on the way: 60 units in 0.1 s go 10 a frame.
        PointAt(start + distance * (static_cast<float>(i) / static_cast<float>(frames)));
        Frame();
    }
    Release();
}

void Player::Wheel(float notches)
{
    input::PostWheel(notches);
    Posted();
    Frame();
}

void Player::Back()
{
    input::PostKeystroke({.key = input::Key::Escape});
    Posted();
    Frame();
}

void Player::Type(const std::string& text)
{
    if (!text.empty()) {
        input::PostKeystroke({.text = text});
        Posted();
    }
    Frame();
}

void Player::Enter()
{
    input::PostKeystroke({.key = input::Key::Enter});
    Posted();
    Frame();
}

void Player::Pause(double seconds)
{
    if (!running_)
        return;
    app::Pause();
    // Moves the clock but not `sinceFrame_`, so the next frame's seconds do not include the pause.
    clocks::Advance(seconds);
    app::Resume();
    Posted(); // the window's restoring
    Frame();
}

void Player::Expect(std::string_view path, std::string_view text) const
{
    const scene::Object object = Lookup(path);
    if (!IsVisible(object))
        throw std::runtime_error(object.Path() + " is not visible");
    if (const std::string shown = PlainText(object); !base::Contains(shown, text))
        throw std::runtime_error(object.Path() + " reads \"" + base::ReplaceAll(shown, "\n", "\\n") + '"');
}

void Player::Shot(const std::string& file) const
{
    // Flushing inside the test makes a failed write show here instead of going unnoticed when the
    // file closes.
    if (!(std::ofstream(file, std::ios::binary) << render::CapturePng(SHOT_SIZE) << std::flush))
        throw std::runtime_error("cannot write " + file);
}

void Player::Close()
{
    // A quit has already shut the game down in `RunFrame`, and that must not happen twice.
    if (!std::exchange(running_, false))
        return;
    app::Close();
    app::Shutdown();
}

} // namespace test
