#include "driver/picture_check.h"

#include "platform/scene/camera.h"
#include "platform/scene/watched.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace test {
namespace {

/// What the sums of frame times may be off by.
constexpr double TIME_SLACK = 1e-6;

bool WritePng(const std::string& file, const std::string& png)
{
    return static_cast<bool>(std::ofstream(file, std::ios::binary) << png << std::flush);
}

} // namespace

void PictureFigures::Add(const PictureFigures& other)
{
    framesDrawn += other.framesDrawn;
    framesLeftOut += other.framesLeftOut;
    freshDrawings += other.freshDrawings;
    framesDiffering += other.framesDiffering;
    longestDifference = std::max(longestDifference, other.longestDifference);
    softEdgePixels = std::max(softEdgePixels, other.softEdgePixels);
    softEdgeLevels = std::max(softEdgeLevels, other.softEdgeLevels);
}

std::string PictureFigures::Summary() const
{
    return fmt::format(
        "{} frames drawn, {} left out, {} fresh drawings; {} frames differed, for at most {:.2f} s beyond "
        "a zoom; soft edges differed in up to {} pixels, by up to {} levels",
        framesDrawn, framesLeftOut, freshDrawings, framesDiffering, longestDifference, softEdgePixels, softEdgeLevels);
}

PictureCheck::PictureCheck(host::PixelSize size, render::Renderer::Pace pace, std::string picturesTo)
    : size_(size), pace_(pace), picturesTo_(std::move(picturesTo)), kept_(size, pace)
{
}

PictureCheck::Difference PictureCheck::Compare() const
{
    constexpr int BYTES_PER_PIXEL = 4; // xRGB
    constexpr int CHANNELS = 3;
    Difference difference;
    for (int y = 0; y < size_.height; ++y) {
        const unsigned char* kept = kept_.Pixels() + static_cast<std::ptrdiff_t>(y) * kept_.Stride();
        const unsigned char* drawn = fresh_->Pixels() + static_cast<std::ptrdiff_t>(y) * fresh_->Stride();
        if (std::memcmp(kept, drawn, static_cast<std::size_t>(size_.width) * BYTES_PER_PIXEL) == 0)
            continue;
        for (int x = 0; x < size_.width; ++x, kept += BYTES_PER_PIXEL, drawn += BYTES_PER_PIXEL) {
            int most = 0;
            for (int channel = 0; channel < CHANNELS; ++channel)
                most = std::max(most, std::abs(kept[channel] - drawn[channel]));
            if (most <= ROUNDING)
                continue;
            ++difference.pixels;
            difference.levels = std::max(difference.levels, most);
            render::PixelRect& place = difference.place;
            place = {std::min(place.left, x), std::min(place.top, y), std::max(place.right, x + 1),
                     std::max(place.bottom, y + 1)};
        }
    }
    return difference;
}

void PictureCheck::Fail(const std::string& why) const
{
    const Difference& difference = difference_;
    const render::PixelRect& place = difference.place;
    std::string message = fmt::format(
        "frame {} at {}x{}, {} pace: the picture differs from a fresh drawing in {} pixels, by up to {} levels, "
        "between {},{} and {},{}, {}",
        figures_.framesDrawn, size_.width, size_.height, pace_ == render::Renderer::Pace::Smooth ? "smooth" : "exact",
        difference.pixels, difference.levels, place.left, place.top, place.right, place.bottom, why);
    if (!picturesTo_.empty()) {
        // The fault is what counts: a folder that cannot take the pictures only says so.
        std::error_code ignored;
        std::filesystem::create_directories(picturesTo_, ignored);
        const std::string stem = fmt::format("{}/frame{}", picturesTo_, figures_.framesDrawn);
        const bool written =
            WritePng(stem + "-kept.png", kept_.ToPng()) && WritePng(stem + "-fresh.png", fresh_->ToPng());
        message += written ? fmt::format(" (pictures in {}-kept.png and -fresh.png)", stem)
                           : fmt::format(" (cannot write its pictures to {})", picturesTo_);
    }
    throw PictureFault(message);
}

void PictureCheck::Draw(double frameSeconds)
{
    const double now = shown_ += frameSeconds;
    ++figures_.framesDrawn;
    if (const float scale = scene::camera.CanvasUnitsPerWorldUnit(); std::exchange(boardScale_, scale) != scale) {
        zoomedAt_ = now;
        zoomedAtReally_ = Clock::now();
    }
    const bool painted = !kept_.Draw().empty();
    // A fresh drawing of a scene that did not change would be the last one; a picture that did not change compares
    // as it did.
    if (std::exchange(freshRevision_, scene::revision) != scene::revision) {
        fresh_.emplace(size_, render::Renderer::Pace::Exact);
        fresh_->Draw();
        ++figures_.freshDrawings;
        difference_ = Compare();
    } else if (painted) {
        difference_ = Compare();
    }
    if (difference_.pixels <= SOFT_EDGE_PIXELS && difference_.levels <= SOFT_EDGE_LEVELS) {
        figures_.softEdgePixels = std::max(figures_.softEdgePixels, difference_.pixels);
        figures_.softEdgeLevels = std::max(figures_.softEdgeLevels, difference_.levels);
        differsSince_ = -1;
        return;
    }
    if (differsSince_ < 0)
        differsSince_ = now;
    ++figures_.framesDiffering;
    if (kept_.Settled())
        Fail("and the renderer takes it as finished");
    // The renderer tells a zoom's end on the real clock, which here runs otherwise than the game's: the zoom goes on
    // as long as on either.
    const double sinceZoom =
        std::min(now - zoomedAt_, std::chrono::duration<double>(Clock::now() - zoomedAtReally_).count());
    const double lasting = std::min(now - differsSince_, sinceZoom);
    figures_.longestDifference = std::max(figures_.longestDifference, lasting);
    if (lasting > SHARPENING + TIME_SLACK)
        Fail(fmt::format("for {:.2f} s after the change", lasting));
}

} // namespace test
