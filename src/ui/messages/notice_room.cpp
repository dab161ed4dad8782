/*
 * Finds the notice box a resting height by pricing candidate heights. NoticeRestingTop returns the
 * usual height at once when the box would touch nothing in the keep-clear list, which spares the
 * gathering of features and buildings. Otherwise Room collects all weighed rectangles once, and
 * its Cost is asked for each height in a scan down the canvas. The box is taken as centred
 * horizontally, so only its top edge varies.
 */
#include "ui/messages/notice_room.h"

#include "platform/scene/camera.h"
#include "platform/scene/scene.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {
namespace {

/// What covering the whole box's area of each kind costs.
constexpr float TEXT_WEIGHT = 1;
constexpr float CONTROL_WEIGHT = 4;
constexpr float LATENT_CONTROL_WEIGHT = 2;
constexpr float KEEP_CLEAR_WEIGHT = 40;
/// What going the canvas's whole height away from the usual place costs.
constexpr float DISTANCE_WEIGHT = 0.3f;
/// A new place must be better by this much, so that the box does not wander with every small change below it.
constexpr float WORTH_MOVING = 0.05f;
constexpr float STEP = 6;
constexpr float EDGE_MARGIN = 8;

float OverlapArea(const scene::Rect& a, const scene::Rect& b)
{
    const std::optional<scene::Rect> both = a.Intersection(b);
    return both ? both->Size().x * both->Size().y : 0;
}

float Weight(const scene::Feature& feature)
{
    // Latent is tested first, so a latent control weighs 2 and not 4.
    if (feature.latent)
        return LATENT_CONTROL_WEIGHT;
    return feature.control ? CONTROL_WEIGHT : TEXT_WEIGHT;
}

struct Weighed {
    scene::Rect bounds;
    float weight;
};

class Room {
public:
    Room(const NoticeFrame& frame, const NoticeSpare& spare, scene::Object box) : frame_(frame)
    {
        for (const scene::Feature& feature : scene::VisibleFeatures(box))
            things_.push_back({feature.bounds, Weight(feature)});
        for (const scene::Rect& rect : spare.keepClear)
            things_.push_back({rect, KEEP_CLEAR_WEIGHT});
        if (spare.board)
            for (const scene::Rect& rect : spare.board())
                things_.push_back({rect, TEXT_WEIGHT});
    }

    // The weighted share of the box that is covered, plus the distance. A text under a quarter of
    // the box adds 0.25, a keep-clear rectangle there adds 10, and half a canvas height from the
    // usual place adds 0.15. Rectangles that overlap each other are each counted in full.
    float Cost(float top) const
    {
        const scene::Rect box{{-frame_.width / 2, top - frame_.height}, {frame_.width / 2, top}};
        float covered = 0;
        for (const Weighed& thing : things_)
            covered += thing.weight * OverlapArea(box, thing.bounds);
        const float distance = std::abs(top - frame_.usualTop) / scene::CANVAS_SIZE.y;
        return covered / (frame_.width * frame_.height) + DISTANCE_WEIGHT * distance;
    }

private:
    NoticeFrame frame_;
    std::vector<Weighed> things_;
};

} // namespace

float NoticeRestingTop(const NoticeFrame& frame, const NoticeSpare& spare, scene::Object box)
{
    const scene::Rect usual{{-frame.width / 2, frame.usualTop - frame.height}, {frame.width / 2, frame.usualTop}};
    if (std::ranges::none_of(spare.keepClear, [&](const scene::Rect& rect) { return OverlapArea(usual, rect) > 0; }))
        return frame.usualTop;
    const Room room(frame, spare, box);
    const float highest = scene::CANVAS_SIZE.y / 2 - EDGE_MARGIN;
    const float lowest = -scene::CANVAS_SIZE.y / 2 + EDGE_MARGIN + frame.height;
    // As the first candidate, the usual place wins ties and stays the best when the box is too
    // tall for the scan to run.
    float best = frame.usualTop;
    float bestCost = room.Cost(best);
    for (float top = highest; top >= lowest; top -= STEP) {
        if (const float cost = room.Cost(top); cost < bestCost) {
            best = top;
            bestCost = cost;
        }
    }
    // A saving of 0.04 leaves the box where it is; one of 0.06 moves it.
    return room.Cost(frame.top) - bestCost > WORTH_MOVING ? best : frame.top;
}

} // namespace ui
