#pragma once

#include "driver/options.h"
#include "driver/picture_check.h"
#include "platform/geometry.h"

#include <functional>
#include <optional>
#include <string_view>

namespace test {

/// Plays one run of the real game on a virtual clock. A command that cannot be carried out throws.
/// A target is a scene path, a board place "X,Y" or a canvas point "@X,Y".
class Player {
public:
    static constexpr double FRAME = 1.0 / 60;

    /// Starts the game and runs its first frame. There can be one player in a process.
    explicit Player(const Options& options);

    /// One command of a script, or several on lines of their own.
    void Do(std::string_view script);

    void Frames(int count);
    void Wait(double seconds);
    /// Runs frames until the condition holds, and fails when it does not within that time.
    void WaitUntil(const std::function<bool()>& condition, double mostSeconds);

    void Tap(std::string_view target);
    void Hold(std::string_view target, double seconds);
    void Drag(std::string_view target, Vec2 distance, double seconds);
    void Press(std::string_view target);
    void MoveTo(std::string_view target);
    void Release();
    void Wheel(float notches);
    void Back();
    void Type(const std::string& text);
    void Enter();
    void Pause(double seconds);

    void Expect(std::string_view path, std::string_view text) const;
    void Shot(const std::string& file) const;

    /// Closes the window; does nothing once the game has ended.
    void Close();
    /// Ends the run without saving anything more.
    void Kill() { running_ = false; }
    /// False once the game has quit, been closed or been killed.
    bool Running() const { return running_; }
    /// The check of the picture, when the options ask for it.
    const PictureCheck* PictureChecked() const { return check_ ? &*check_ : nullptr; }

private:
    void Frame();
    void RunFrame(double seconds);
    /// Draws the frame as the window does and, as it does, decides how many frames to leave out after it.
    void Present(double frameSeconds);
    /// Input was posted: the window handles it in the next frame, even one that it would leave out.
    void Posted() { eventWaiting_ = true; }
    void PointAt(Vec2 canvasPoint);
    Vec2 Reach(std::string_view target);

    bool running_ = true;
    Vec2 pointer_;
    std::optional<PictureCheck> check_;
    // How the window would pace the frames, while the picture is checked.
    int framesToLeaveOut_ = 0;
    double sinceFrame_ = 0; ///< seconds since the last frame that ran
    bool eventWaiting_ = false;
    double eventAt_ = 0; ///< when the last input was handled
};

} // namespace test
