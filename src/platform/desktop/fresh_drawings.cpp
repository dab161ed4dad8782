#include "platform/desktop/fresh_drawings.h"

#include "platform/render/renderer.h"

#include <fmt/core.h>

#include <csignal>
#include <fstream>
#include <stdexcept>

namespace desktop {
namespace {

/// A later frame that paints is the one that would show a server that still reads the memory; without one, this
/// many frames will do.
constexpr int FRAMES_WITHOUT_PAINTING = 4;

volatile std::sig_atomic_t asked = 0;

/// Written beside and renamed, so that a test never reads half of it.
void WriteWhole(const std::filesystem::path& file, const std::string& bytes)
{
    const std::filesystem::path beside = file.string() + ".part";
    if (!(std::ofstream(beside, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + beside.string());
    std::filesystem::rename(beside, file);
}

} // namespace

bool FreshDrawings::Layout::operator==(const Layout& other) const
{
    return SDL_RectEquals(&canvas, &other.canvas) && window.width == other.window.width &&
           window.height == other.window.height;
}

FreshDrawings::FreshDrawings(std::filesystem::path folder) : folder_(std::move(folder))
{
    struct sigaction action {};
    action.sa_handler = [](int) { asked = 1; };
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGUSR1, &action, nullptr);
}

void FreshDrawings::BeforeDrawing(const Layout& layout, bool settled)
{
    if (!asked || showing_ || !settled)
        return;
    WriteWhole(folder_ / "fresh.png", render::CapturePng({layout.canvas.w, layout.canvas.h}));
    drawn_ = layout;
}

void FreshDrawings::BeforeShowing(const Layout& layout, bool painted, const std::function<void()>& finish)
{
    if (!showing_)
        return;
    if (!(layout == *showing_)) {
        showing_.reset(); // asked still: the next settled frame is drawn afresh
        return;
    }
    if (!painted && ++framesSince_ < FRAMES_WITHOUT_PAINTING)
        return;
    finish();
    const auto [canvas, window] = *showing_;
    WriteWhole(folder_ / "shown.txt",
               fmt::format("{} {} {} {} {} {}\n", window.width, window.height, canvas.x, canvas.y, canvas.w, canvas.h));
    showing_.reset();
    asked = 0;
    std::raise(SIGSTOP);
}

void FreshDrawings::AfterShowing(bool settled)
{
    if (const std::optional<Layout> drawn = std::exchange(drawn_, std::nullopt); drawn && settled) {
        showing_ = drawn;
        framesSince_ = 0;
    }
}

} // namespace desktop
