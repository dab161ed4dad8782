#include "platform/host.h"

#include "platform/render/renderer.h"

namespace host {
namespace {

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
