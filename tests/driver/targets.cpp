/*
 * Turns the text of a target into a canvas point for a tap. "@10,20" is a canvas point as it
 * stands, "10,20" is a world place that goes through the camera, and other text is handed to
 * Lookup as the name of a scene object. Locate only measures, while BringIntoReach may pan or
 * scroll first and throws when the tap would not arrive.
 */
#include "driver/targets.h"

#include "base/text.h"
#include "driver/screen.h"
#include "game/input/camera.h"
#include "platform/scene/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

#include <stdexcept>

namespace test {
namespace {

using scene::Object;

constexpr float CANVAS_MARGIN = 8;

std::optional<Vec2> ReadPoint(std::string_view text)
{
    // For "5" the front and the back are the same part and both parse, so it is the size check
    // that rejects it, as it does "1,2,3".
    const auto parts = base::Split(text, ',');
    const auto x = base::TryParse<float>(parts.front());
    const auto y = base::TryParse<float>(parts.back());
    return parts.size() == 2 && x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

bool IsOnCanvas(Vec2 point)
{
    return scene::Rect{scene::CANVAS_SIZE / -2, scene::CANVAS_SIZE / 2}.Grown(-CANVAS_MARGIN).Contains(point);
}

bool IsWithin(Object object, Object ancestor)
{
    // Starts with the object itself, so an object is within itself, and an empty one is within
    // nothing.
    for (; object; object = object.Parent()) {
        if (object == ancestor)
            return true;
    }
    return false;
}

Vec2 Center(Object object)
{
    return object.LocalToCanvas(object.GetNode().LocalRect().Center());
}

[[noreturn]] void FailCovered(std::string_view target, Object hit)
{
    throw std::runtime_error(std::string(target) + (hit ? " is covered by " + hit.Path() : " takes no taps"));
}

Vec2 ReachPlace(std::string_view target, Vec2 place)
{
    if (const Vec2 point = scene::camera.WorldToCanvas(place); IsOnCanvas(point) && !scene::HitTest(point))
        return point;
    // After a pan the place lies at the canvas centre, so whatever covers the centre would take
    // the tap there too. This is checked before the camera moves.
    if (const Object hit = scene::HitTest({}))
        FailCovered(target, hit);
    scene::camera.position = place;
    theGame::touchForce = {};
    return {};
}

/// A tap reaches an object through itself or a child, or through the button that it is a label of.
bool IsReachable(Object object)
{
    const Object hit = scene::HitTest(Center(object));
    const Object clicked = scene::ClickTarget(hit);
    const bool labelsHit = hit && !object.IsButton() && IsWithin(object, hit) && clicked == scene::ClickTarget(object);
    return IsOnCanvas(Center(object)) && (IsWithin(hit, object) || labelsHit);
}

Vec2 ReachObject(Object object)
{
    if (!object.ActiveInHierarchy())
        throw std::runtime_error(object.Path() + " is hidden");
    // Works from the innermost scroll view outwards and stops once a tap would arrive, so an
    // object already in reach is not scrolled.
    for (Object above = object.Parent(); above && !IsReachable(object); above = above.Parent()) {
        if (above.GetNode().scrollView && above.ScrollView().enabled)
            above.ScrollView().Reveal(object);
    }
    // Comes before the check for a cover, because an object off the canvas is unreachable as well
    // and would be reported as covered.
    if (!IsVisible(object) || !IsOnCanvas(Center(object)))
        throw std::runtime_error(object.Path() + " is out of sight");
    if (!IsReachable(object))
        FailCovered(object.Path(), scene::HitTest(Center(object)));
    return Center(object);
}

} // namespace

Vec2 Locate(std::string_view target)
{
    if (const auto point = target.starts_with('@') ? ReadPoint(target.substr(1)) : std::nullopt)
        return *point;
    const auto place = ReadPoint(target);
    return place ? scene::camera.WorldToCanvas(*place) : Center(Lookup(target));
}

Vec2 BringIntoReach(std::string_view target)
{
    if (target.starts_with('@'))
        return Locate(target);
    const auto place = ReadPoint(target);
    return place ? ReachPlace(target, *place) : ReachObject(Lookup(target));
}

} // namespace test
