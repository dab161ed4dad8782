/*
 * Compares the picture that a window would keep up to date with a fresh drawing of the same scene,
 * and throws a PictureFault when the two stay apart. Each call of PictureCheck::Draw advances the
 * time shown, lets the kept renderer paint and judges the latest difference, which is remembered
 * between frames. Slight differences at soft edges are only recorded. Larger ones are tolerated
 * for a limited time around a zoom, as long as the kept renderer is not settled.
 */
#include "driver/picture_check.h"

#include "base/numeric.h"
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
    // The flush comes before the stream is tested, so that a failure to write buffered bytes
    // counts too.
    return static_cast<bool>(std::ofstream(file, std::ios::binary) << png << std::flush);
}

} // namespace

void PictureFigures::Add(const PictureFigures& other)
{
    // Counts add up over the checks, while the fields below keep the worst single value.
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

void PictureDifference::Note(int x, int y, int channelLevels)
{
    ++pixels;
    levels = std::max(levels, channelLevels);
    // Right and bottom lie one past the last pixel: a lone difference at 5,7 ends at 6,8.
    place = {std::min(place.left, x), std::min(place.top, y), std::max(place.right, x + 1),
             std::max(place.bottom, y + 1)};
}

// Gives the largest difference among the three colour bytes, not their sum. The fourth byte of a
// pixel carries no colour and is left out.
int ChannelLevels(const unsigned char* shown, const unsigned char* drawn)
{
    constexpr int CHANNELS = 3;
    int most = 0;
    for (int channel = 0; channel < CHANNELS; ++channel)
        most = std::max(most, std::abs(shown[channel] - drawn[channel]));
    return most;
}

// Both renderers must have the same size, since the kept one's width and height are used for both.
// Their strides may differ, so each row is found by its own.
PictureDifference Compare(const render::Renderer& kept, const render::Renderer& fresh)
{
    constexpr int BYTES_PER_PIXEL = 4; // xRGB
    const auto [width, height] = kept.Size();
    PictureDifference difference;
    for (int y = 0; y < height; ++y) {
        const unsigned char* shown = kept.Pixels() + static_cast<std::ptrdiff_t>(y) * kept.Stride();
        const unsigned char* drawn = fresh.Pixels() + static_cast<std::ptrdiff_t>(y) * fresh.Stride();
        // Equal rows, the usual case, are passed over whole. A row that differs only in unused
        // bytes or by no more than ROUNDING is looked through, but adds nothing.
        if (std::memcmp(shown, drawn, static_cast<std::size_t>(width) * BYTES_PER_PIXEL) == 0)
            continue;
        for (int x = 0; x < width; ++x, shown += BYTES_PER_PIXEL, drawn += BYTES_PER_PIXEL) {
            if (const int most = ChannelLevels(shown, drawn); most > PictureCheck::ROUNDING)
                difference.Note(x, y, most);
        }
    }
    return difference;
}

// The allowance grows with the picture's width: at half the canvas width it is half of
// SOFT_EDGE_PIXELS, rounded down.
long PictureCheck::SoftEdgePixels(host::PixelSize size)
{
    return base::Trunc<long>(static_cast<float>(SOFT_EDGE_PIXELS * size.width) / scene::CANVAS_SIZE.x);
}

bool PictureCheck::OnlySoftEdges(host::PixelSize size, const PictureDifference& difference)
{
    // Both limits must hold: a few pixels that are far off fail, and so do many that are slightly
    // off. Equal pictures pass as well.
    return difference.pixels <= SoftEdgePixels(size) && difference.levels <= SOFT_EDGE_LEVELS;
}

// Does not return: it throws whether or not the pictures could be written. It relies on a
// comparison having been made, as it reports difference_ and writes out fresh_.
void PictureCheck::Fail(const std::string& why) const
{
    const PictureDifference& difference = difference_;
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
    // Stores the new scale and compares it with the old one in one step. Each change of scale
    // restarts the zoom's time on both clocks, so a zoom in progress keeps the tolerance alive.
    if (const float scale = scene::camera.CanvasUnitsPerWorldUnit(); std::exchange(boardScale_, scale) != scale) {
        zoomedAt_ = now;
        zoomedAtReally_ = Clock::now();
    }
    const bool painted = !kept_.Draw().empty();
    // A fresh drawing of a scene that did not change would be the last one; a picture that did not change compares
    // as it did.
    if (std::exchange(freshRevision_, scene::revision) != scene::revision) {
        // A new renderer carries nothing over from earlier frames, which is what makes it a
        // measure for the kept one. The comparison follows even if the kept renderer painted
        // nothing, as that is how a missed repaint shows.
        fresh_.emplace(size_, render::Renderer::Pace::Exact);
        fresh_->Draw();
        ++figures_.freshDrawings;
        difference_ = Compare(kept_, *fresh_);
    } else if (painted) {
        // The scene is the same but the kept picture was repainted, for instance sharpened, so the
        // existing fresh drawing still serves.
        difference_ = Compare(kept_, *fresh_);
    }
    if (OnlySoftEdges(size_, difference_)) {
        figures_.softEdgePixels = std::max(figures_.softEdgePixels, difference_.pixels);
        figures_.softEdgeLevels = std::max(figures_.softEdgeLevels, difference_.levels);
        // A negative time means that the pictures agree, so the next larger difference starts a
        // new stretch.
        differsSince_ = -1;
        return;
    }
    // Only the first frame of a stretch sets this: with differences at 3.0, 3.1 and 3.2 s, it
    // stays at 3.0.
    if (differsSince_ < 0)
        differsSince_ = now;
    ++figures_.framesDiffering;
    // A settled renderer will not improve the picture by itself, so there is nothing to wait for.
    if (kept_.Settled())
        Fail("and the renderer takes it as finished");
    // The renderer tells a zoom's end on the real clock, which here runs otherwise than the game's: the zoom goes on
    // as long as on either.
    const double sinceZoom =
        std::min(now - zoomedAt_, std::chrono::duration<double>(Clock::now() - zoomedAtReally_).count());
    // The shorter of the two times counts. A difference that began 5 s ago, with the last change
    // of scale 0.1 s ago, has lasted 0.1 s.
    const double lasting = std::min(now - differsSince_, sinceZoom);
    figures_.longestDifference = std::max(figures_.longestDifference, lasting);
    // The slack keeps rounding in the summed frame times from failing a difference that ends right
    // at the limit.
    if (lasting > SHARPENING + TIME_SLACK)
        Fail(fmt::format("for {:.2f} s after the change", lasting));
}

} // namespace test
