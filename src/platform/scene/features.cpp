// What a player reads and taps on the canvas, for what is laid over it to keep clear of.
#include "platform/scene/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

#include <algorithm>
#include <unordered_map>

namespace scene {
namespace {

constexpr float FADED_OUT = 0.02f;
/// A control larger than this share of the canvas is a panel or a backdrop that catches stray taps.
constexpr float LARGEST_CONTROL_SHARE = 0.25f;
constexpr float PANEL_OPACITY = 0.5f;

bool IsFeature(const Node& node, bool& control)
{
    control = node.control && *node.control->interactable && node.control->feedback;
    const bool text =
        node.text && *node.text->enabled && !node.text->markup->empty() && node.text->color->a >= FADED_OUT;
    return control || text;
}

struct Walk {
    const Node* over;
    std::vector<Feature> found;
    std::unordered_map<const Node*, int> order;
    int next = 0;

    /// A control that is hidden on a panel that shows is where the player will soon have to tap, such as a button
    /// that appears once a question is answered.
    void AddLatent(const Node& node, const Rect& clip, const std::optional<Rect>& panel)
    {
        bool control = false;
        if (!panel || !IsFeature(node, control) || !control)
            return;
        const Transform toCanvas = node.ToCanvas();
        if (toCanvas.Determinant() == 0)
            return;
        const Rect bounds = toCanvas.Bounds(node.LocalRect());
        if (!panel->Contains(bounds.Center()) || !IsButtonSized(bounds))
            return;
        if (const std::optional<Rect> shown = clip.Intersection(bounds))
            found.push_back({Object(node), *shown, true, true});
    }

    /// A rectangle or picture that hides what lies behind it.
    static bool IsPanel(const Node& node, float alpha)
    {
        return node.image && *node.image->enabled && (*node.image->picture || *node.image->drawsShape) &&
               node.image->color->a * alpha >= PANEL_OPACITY;
    }

    static bool IsButtonSized(const Rect& bounds)
    {
        return bounds.Size().x * bounds.Size().y <= LARGEST_CONTROL_SHARE * CANVAS_SIZE.x * CANVAS_SIZE.y;
    }

    void Visit(const Node& node, Rect clip, float alpha, std::optional<Rect> panel)
    {
        if (&node == over)
            return;
        if (!node.active)
            return AddLatent(node, clip, panel);
        if (node.group && *node.group->enabled)
            alpha *= node.group->alpha;
        if (alpha < FADED_OUT)
            return;
        order[&node] = next++;
        const Transform toCanvas = node.ToCanvas();
        const Rect bounds = toCanvas.Bounds(node.LocalRect());
        if (node.mask) {
            const std::optional<Rect> inside = clip.Intersection(bounds);
            if (!inside)
                return;
            clip = *inside;
        }
        bool control = false;
        if (IsFeature(node, control) && toCanvas.Determinant() != 0) {
            const std::optional<Rect> shown = clip.Intersection(bounds);
            if (shown && (!control || IsButtonSized(bounds)))
                found.push_back({Object(node), *shown, control});
        }
        if (IsPanel(node, alpha) && !IsButtonSized(bounds))
            panel = bounds;
        for (const Node* child : node.children)
            Visit(*child, clip, alpha, panel);
    }

    static bool IsWithin(const Node* node, const Node& ancestor)
    {
        for (; node; node = node->parent) {
            if (node == &ancestor)
                return true;
        }
        return false;
    }

    /// A control shows where a tap reaches it; a text where nothing drawn after it takes the tap.
    bool Uppermost(const Feature& feature) const
    {
        if (feature.latent)
            return true;
        const Object hit = HitTestBeneath(feature.bounds.Center(), over ? Object(*over) : Object());
        const Node& node = feature.object.GetNode();
        if (feature.control)
            return hit && IsWithin(&hit.GetNode(), node);
        if (!hit || IsWithin(&hit.GetNode(), node))
            return true;
        const auto drawn = order.find(&hit.GetNode());
        return drawn != order.end() && drawn->second < order.at(&node);
    }
};

} // namespace

std::uint64_t HierarchyRevision()
{
    return hierarchyRevision;
}

Rect CanvasBounds(Object object)
{
    const Node& node = object.GetNode();
    return node.ToCanvas().Bounds(node.LocalRect());
}

std::vector<Feature> VisibleFeatures(Object over)
{
    const Object canvas = TryFind("/Canvas");
    if (!canvas)
        return {};
    Walk walk{.over = over ? &over.GetNode() : nullptr};
    walk.Visit(canvas.GetNode(), {CANVAS_SIZE / -2, CANVAS_SIZE / 2}, 1, std::nullopt);
    std::erase_if(walk.found, [&](const Feature& feature) { return !walk.Uppermost(feature); });
    return std::move(walk.found);
}

} // namespace scene
