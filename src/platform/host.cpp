#include "platform/host.h"

#include "platform/render/renderer.h"

#include <cmath>

namespace host {
namespace {

constexpr int MOST_FRAMES_LEFT_OUT = 3;
/// Of a frame's length: how long before a step comes due a frame may begin and still be kept for it, for the rounding
/// of the times. Frames that begin in time count whole frames, so the step comes in the first that begins after it.
constexpr double EARLY = 0.01;

bool quitRequested = false;
std::vector<std::function<void(const std::string&)>> captures;

} // namespace

void Quit()
{
    quitRequested = true;
}

bool QuitRequested()
{
    return quitRequested;
}

int FramesToLeaveOut(double dueAfterNext, double frameSeconds)
{
    const double frames = std::ceil(dueAfterNext / frameSeconds - EARLY);
    if (!(frames > 0))
        return 0;
    return frames < MOST_FRAMES_LEFT_OUT ? static_cast<int>(frames) : MOST_FRAMES_LEFT_OUT;
}

void CaptureScreen(std::function<void(const std::string& png)> done)
{
    captures.push_back(std::move(done));
}

void FinishCaptures()
{
    for (const auto& done : std::exchange(captures, {}))
        done(render::CapturePng(screenSize));
}

} // namespace host
