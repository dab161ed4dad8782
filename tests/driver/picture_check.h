// Holds the picture of a renderer that lives through the run, as the window's does, to a fresh drawing of the scene.
#pragma once

#include "platform/render/renderer.h"

#include <chrono>
#include <climits>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace test {

/// A picture that differs from a fresh drawing beyond what is meant. It is no runtime error, which a command throws
/// for a target out of reach, so that random play does not take it for one.
struct PictureFault : std::logic_error {
    using std::logic_error::logic_error;
};

/// What the check saw in a run.
struct PictureFigures {
    int framesDrawn = 0;
    int framesLeftOut = 0;
    int freshDrawings = 0;
    int framesDiffering = 0;      ///< within the room for what is meant
    double longestDifference = 0; ///< seconds in a row, beyond a zoom
    /// The most pixels, and levels, of a frame that differed only at soft edges.
    long softEdgePixels = 0;
    int softEdgeLevels = 0;

    /// Those of another run besides.
    void Add(const PictureFigures& other);
    /// One line, for the end of a run.
    std::string Summary() const;
};

/// How one picture differs from another of the same size beyond rounding.
struct PictureDifference {
    long pixels = 0;
    int levels = 0; ///< the most that a channel differs by
    render::PixelRect place{INT_MAX, INT_MAX, INT_MIN, INT_MIN};

    /// Counts a pixel that differs by that many levels.
    void Note(int x, int y, int channelLevels);
};

/// The most that a colour channel of two 32-bit xRGB pixels differs by.
int ChannelLevels(const unsigned char* shown, const unsigned char* drawn);

/// The pixels of `kept` where a channel differs from `fresh` by more than `PictureCheck::ROUNDING`.
PictureDifference Compare(const render::Renderer& kept, const render::Renderer& fresh);

/// After every frame that the window would draw, draws the scene with a renderer that lives as long as the run and
/// compares its picture with a fresh renderer's drawing at the `Exact` pace, made again whenever the scene's revision
/// moved. The room for what is meant is narrow:
/// - while the renderer tells that it is not settled (the board zooms, or pictures wait to be sharpened), the picture
///   may differ for a quarter of a second after the board's scale last changed (on the game's clock or the real one,
///   on which the renderer tells a zoom's end) and after the difference began;
/// - a pixel may differ by up to two levels of a channel, as painting a part of an item, or copying its raster,
///   rounds otherwise than drawing it whole; and a few pixels may differ by up to 16 levels, as the soft edge of a
///   shape does over ground that was painted again: as many as the edges are long, 36 at the canvas's own size and
///   in proportion to its width in pixels at others (`SoftEdgePixels`).
/// Anything else throws a `PictureFault` that names the frame, the place and the count of pixels.
class PictureCheck {
public:
    using Clock = std::chrono::steady_clock;

    /// With `picturesTo`, a failure also writes both pictures there as PNG files.
    PictureCheck(host::PixelSize size, render::Renderer::Pace pace, std::string picturesTo);

    /// Draws the frame that just ran, which took that long, and compares it.
    void Draw(double frameSeconds);
    void LeaveOut() { ++figures_.framesLeftOut; }
    /// As the window's: whether the next frame would show nothing new while the scene stands still.
    bool Settled() const { return kept_.Settled(); }

    const PictureFigures& Figures() const { return figures_; }

    /// The most that a picture may stay coarse after a change.
    static constexpr double SHARPENING = 0.25;
    /// What painting a part of an item, or copying its raster, may round otherwise than drawing it whole, in levels
    /// of a channel: such as along the edges of places and under fades.
    static constexpr int ROUNDING = 2;
    /// A few pixels of the soft edges of shapes, over ground that was painted again, round by a few levels more. The
    /// edges grow as long as the canvas is wide in pixels: a picture of the canvas's own width, 800 pixels, may
    /// differ so in 36 of them, one of 180 pixels in 8 and one of 1440 in 64. A stale digit of the usual text thus
    /// differs in more even at the smallest window, while the largest window's soft edges stay well within: up to
    /// 25 pixels of a frame by up to 3 levels, and 2 pixels of a finished picture.
    static constexpr long SOFT_EDGE_PIXELS = 36;
    static constexpr int SOFT_EDGE_LEVELS = 16;
    /// How many pixels of a frame of that size may differ at soft edges.
    static long SoftEdgePixels(host::PixelSize size);
    /// Whether the difference lies within what soft edges may round by, in a picture of that size.
    static bool OnlySoftEdges(host::PixelSize size, const PictureDifference& difference);

private:
    [[noreturn]] void Fail(const std::string& why) const;

    host::PixelSize size_;
    render::Renderer::Pace pace_;
    std::string picturesTo_;
    render::Renderer kept_;
    std::optional<render::Renderer> fresh_;
    std::uint64_t freshRevision_ = 0; ///< the scene's when `fresh_` drew it
    PictureDifference difference_;
    float boardScale_ = 0;
    double shown_ = 0;                 ///< the seconds of the frames so far: a pause shows nothing
    double zoomedAt_ = -1;             ///< the last frame in which the board's scale changed
    Clock::time_point zoomedAtReally_; ///< the same on the real clock
    double differsSince_ = -1;         ///< the first frame of the present difference, if there is one
    PictureFigures figures_;
};

} // namespace test
