#include "platform/render/display_list.h"

#include "platform/render/picture_source.h"
#include "platform/render/text_layout.h"
#include "platform/scene/camera.h"
#include "platform/scene/node.h"

namespace render {
namespace {

using scene::Node;
using scene::Rect;
using scene::Transform;

constexpr float INVISIBLE = 1.f / 255;
constexpr float SMALLEST_AREA = 1e-12f; // below it a transform counts as flat
/// Pixels. Cairo counts in fixed point, and hangs or gives up on a shape that is much larger.
constexpr float LARGEST_EXTENT = 1e6f;
constexpr float DISABLED_ALPHA = 0.42f;
constexpr float HOVERED_ALPHA = 0.85f;
constexpr float PRESSED_ALPHA = 0.65f;
constexpr Color HOVERED_GLAZE{1, 1, 1, 0.09f};
constexpr Color PRESSED_GLAZE{0, 0, 0, 0.24f};
constexpr Color SELECTION{0.3f, 0.55f, 1, 0.45f};
constexpr float CARET_WIDTH = 0.04f; // of its height
/// How much of a tint's distance from white a coloured board sprite keeps (see `ShownTint`).
constexpr float COLOURED_TINT_DEPTH = 0.62f;

Color Clamped(Color color, float alpha)
{
    const auto unit = [](float value) { return base::Clamp(value, 0, 1); };
    return {unit(color.r), unit(color.g), unit(color.b), unit(color.a) * alpha};
}

/// A board sprite that is drawn in colours takes the game's tint as a shading: black darkens it, green greens it,
/// and its own drawing stays in view under both. Pictures in white and greys are there to be tinted, and take the tint
/// as it is.
Color ShownTint(Color tint, const Picture& picture)
{
    if (!picture.Source()->Coloured())
        return tint;
    const auto shaded = [](float channel) { return 1 - COLOURED_TINT_DEPTH * (1 - channel); };
    return {shaded(tint.r), shaded(tint.g), shaded(tint.b), tint.a};
}

/// The largest rectangle of the picture's proportions within `rect`.
Rect Fitted(const Rect& rect, Vec2 proportions)
{
    const Vec2 room = rect.Size() / proportions;
    const Vec2 half = proportions * (std::min(room.x, room.y) / 2);
    return {rect.Center() - half, rect.Center() + half};
}

bool DrawsShape(const Node& node)
{
    return node.image && node.image->enabled && !*node.image->picture && node.image->drawsShape;
}

bool LooksDisabled(const scene::Control& control)
{
    return !control.interactable || control.looksDisabled;
}

/// One of three looks, by what the pointer does to the node.
template <typename Look>
Look ByPointer(const Node& node, Look resting, Look hovered, Look pressed)
{
    if (!node.control || LooksDisabled(*node.control) || !node.control->feedback)
        return resting;
    if (*scene::pressedControl == scene::Object(node))
        return pressed;
    return *scene::hoveredControl == scene::Object(node) ? hovered : resting;
}

/// A rectangle shows the pointer by a glaze; any other control fades a little.
float ControlAlpha(const Node& node)
{
    if (LooksDisabled(*node.control))
        return node.control->dimsWhenDisabled ? DISABLED_ALPHA : 1;
    return DrawsShape(node) ? 1 : ByPointer(node, 1.f, HOVERED_ALPHA, PRESSED_ALPHA);
}

float ReachOf(const decltype(DisplayItem::content)& content)
{
    if (const auto* shape = std::get_if<ShapeItem>(&content))
        return shape->shadow;
    const auto* text = std::get_if<TextItem>(&content);
    return text ? text->outlineWidth : 0;
}

/// With room for the blur of the edges.
PixelRect PixelsOf(const Rect& ink)
{
    return PixelRect::Nearest(ink).Grown(2);
}

/// What a node passes on to its children.
struct State {
    Transform toPixels;
    PixelRect clip;
    float alpha = 1;
};

class Builder {
public:
    explicit Builder(DisplayList& list) : list_(list) {}

    void AddBoard(const Node& canvas, const State& state)
    {
        for (const Node* node : scene::Root().children) {
            if (node != &canvas)
                CollectSprites(*node, state);
        }
        std::ranges::stable_sort(sprites_, {}, &BoardSprite::order);
        for (const BoardSprite& sprite : sprites_)
            AddSprite(*sprite.node, {sprite.toPixels, state.clip});
    }

    void AddCanvasNode(const Node& node, State state)
    {
        if (!node.active)
            return;
        state.toPixels = state.toPixels * node.ToParent();
        if (node.snap)
            state.toPixels.origin = {std::round(state.toPixels.origin.x), std::round(state.toPixels.origin.y)};
        if (node.group && node.group->enabled)
            state.alpha *= base::Clamp(*node.group->alpha, 0, 1);
        if (node.control)
            state.alpha *= ControlAlpha(node);
        if (state.alpha < INVISIBLE || !(std::abs(state.toPixels.Determinant()) > SMALLEST_AREA))
            return;

        if (node.image && node.image->enabled)
            AddImage(node, state);
        if (node.text && node.text->enabled)
            AddText(node, state);
        if (node.mask)
            state.clip = state.clip.Within(PixelRect::Nearest(state.toPixels.Bounds(node.LocalRect())));
        if (state.clip.Empty())
            return;
        for (const Node* child : node.children)
            AddCanvasNode(*child, state);
    }

private:
    struct BoardSprite {
        int order;
        const Node* node;
        Transform toPixels;
    };

    void Add(const State& state, const Node& node, const Rect& rect, Color color,
             decltype(DisplayItem::content) content, PartialFill fill = {})
    {
        color = Clamped(color, state.alpha);
        if (color.a < INVISIBLE || !(rect.Size().x > 0 && rect.Size().y > 0))
            return;
        const Rect ink = state.toPixels.Bounds(rect.Grown(ReachOf(content)));
        if (!(ink.Size().x < LARGEST_EXTENT && ink.Size().y < LARGEST_EXTENT))
            return;
        if (const PixelRect shown = PixelsOf(ink).Within(state.clip); !shown.Empty())
            list_.push_back({&node, shown, state.clip, state.toPixels, rect, color, fill, std::move(content)});
    }

    void CollectSprites(const Node& node, State state)
    {
        if (!node.active)
            return;
        state.toPixels = state.toPixels * node.ToParent();
        if (node.sprite && *node.sprite->picture && std::abs(state.toPixels.Determinant()) > SMALLEST_AREA &&
            !PixelRect::Nearest(state.toPixels.Bounds(node.LocalRect())).Within(state.clip).Empty())
            sprites_.push_back({node.sprite->order, &node, state.toPixels});
        for (const Node* child : node.children)
            CollectSprites(*child, state);
    }

    void AddSprite(const Node& node, State state)
    {
        const scene::Sprite& sprite = *node.sprite;
        state.toPixels = state.toPixels * Transform{{sprite.flipX ? -1.f : 1.f, 0}, {0, sprite.flipY ? -1.f : 1.f}, {}};
        Add(state, node, node.LocalRect(), ShownTint(*sprite.color, *sprite.picture), PictureItem{sprite.picture});
    }

    void AddImage(const Node& node, const State& state)
    {
        const scene::Image& image = *node.image;
        const Rect rect = node.LocalRect();
        const bool recolored = node.control && LooksDisabled(*node.control) && node.control->disabledColor;
        const Color color = recolored ? *node.control->disabledColor : *image.color;
        const PartialFill fill{image.fill, base::Clamp(*image.fillAmount, 0, 1), image.fillClockwise};

        if (*image.picture) {
            Add(state, node, image.preserveAspect ? Fitted(rect, image.picture->Size()) : rect, color,
                PictureItem{image.picture, image.slice, image.fillCenter}, fill);
        } else if (image.drawsShape) {
            if (image.fillCenter)
                Add(state, node, rect, color, ShapeItem{image.radius, image.shade, image.shadow, image.ring}, fill);
            Add(state, node, rect, ByPointer(node, colors::CLEAR, HOVERED_GLAZE, PRESSED_GLAZE),
                ShapeItem{.radius = image.radius});
        }
        if (image.borderWidth > 0)
            Add(state, node, rect, image.borderColor, ShapeItem{.radius = image.radius, .ring = image.borderWidth},
                fill);
        if (node.outline && node.outline->enabled) {
            const float width = node.outline->width;
            Add(state, node, rect.Grown(width), node.outline->color,
                ShapeItem{.radius = image.radius + width, .ring = width});
        }
    }

    void AddText(const Node& node, State state)
    {
        const scene::InputField* editor = scene::EditorOf(node);
        if ((node.text->markup->empty() && !editor) || !(node.text->fontSize > 0))
            return;
        TextItem item{node.text->Layout()};
        const TextLayout& layout = *item.layout;
        if (node.outline && node.outline->enabled) {
            item.outlineWidth = node.outline->width;
            item.outlineColor = Clamped(node.outline->color, 1);
        }
        state.toPixels.origin = state.toPixels(scene::TextOrigin(node, layout));

        if (editor) {
            for (const Rect& box : layout.SelectionBoxes(editor->SelectionStart(), editor->Caret()))
                Add(state, node, box, SELECTION, ShapeItem{});
            const Rect caret = layout.CaretBox(editor->Caret());
            const Vec2 half{caret.Size().y * CARET_WIDTH, 0};
            Add(state, node, {caret.min - half, caret.max + half}, node.text->color, ShapeItem{});
        }
        Add(state, node, layout.Ink(), node.text->color, item);
    }

    DisplayList& list_;
    std::vector<BoardSprite> sprites_;
};

} // namespace

PixelRect DisplayItem::Ink(const scene::Transform& to) const
{
    return PixelsOf(to.Bounds(rect.Grown(ReachOf(content))));
}

bool DisplayItem::ShapeSurrounds(const PixelRect& place) const
{
    const auto* shape = std::get_if<ShapeItem>(&content);
    if (!shape || toPixels.xAxis.y != 0)
        return false;
    const Rect inside = rect.Grown(-std::max(shape->radius, shape->ring));
    const int blur = shape->ring > 0 ? 1 : 0;
    return inside.Size().x > 0 && inside.Size().y > 0 &&
           place.Within(PixelRect::Nearest(toPixels.Bounds(inside)).Grown(-blur)) == place;
}

void BuildDisplayList(host::PixelSize screen, DisplayList& list)
{
    list.clear();
    const scene::Object canvas = scene::TryFind("/Canvas");
    if (!canvas)
        return;
    const Vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const Vec2 density = size / scene::CANVAS_SIZE;
    const State onCanvas{{{density.x, 0}, {0, -density.y}, size / 2}, {0, 0, screen.width, screen.height}};

    // The board moves by whole pixels, so that panning keeps every sprite's size and raster.
    const float cell = density.y * scene::camera.CanvasUnitsPerWorldUnit();
    const Vec2 corner = size / 2 - *scene::camera.position * Vec2{cell, -cell};
    const State onBoard{{{cell, 0}, {0, -cell}, {std::round(corner.x), std::round(corner.y)}}, onCanvas.clip};

    Builder builder(list);
    builder.AddBoard(canvas.GetNode(), onBoard);
    builder.AddCanvasNode(canvas.GetNode(), onCanvas);
}

} // namespace render
