#include "platform/render/display_list.h"

#include "platform/render/picture_source.h"
#include "platform/render/text_layout.h"
#include "platform/scene/camera.h"
#include "platform/scene/node.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <unordered_map>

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

Color Clamped(Color color, float alpha)
{
    const auto unit = [](float value) { return base::Clamp(value, 0, 1); };
    return {unit(color.r), unit(color.g), unit(color.b), unit(color.a) * alpha};
}

/// A picture takes its tint in whole levels of a byte, so a tint that changes by less, as the ground's as the day goes
/// by, shows no change and paints nothing again.
Color InLevels(Color tint)
{
    const auto level = [](float value) { return static_cast<float>(TintLevel(value)) / 255; };
    return {level(tint.r), level(tint.g), level(tint.b), tint.a};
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

/// Pixels by which a turned picture's ink may pass the circle of its drawing: the edge of its upright raster and the
/// blend of neighbouring pixels as it turns.
constexpr float TURNED_BLUR = 2;

/// The upright box around the ink of an item that `to` maps. A turned picture's ink lies within the circle that its
/// drawing reaches, which mostly leaves the corners of its rectangle out: a turning crank's box stays as small at every
/// angle as it is upright.
Rect InkBounds(const Transform& to, const Rect& rect, const decltype(DisplayItem::content)& content)
{
    const Rect box = to.Bounds(rect.Grown(ReachOf(content)));
    const auto* picture = std::get_if<PictureItem>(&content);
    if (!picture || picture->slice > 0 || to.Upright())
        return box;
    // The circle, stretched as the rectangle stretches the square, is an ellipse on the screen.
    const float reach = picture->picture.Source()->InkReach();
    const Vec2 size = rect.Size();
    const Vec2 half{reach * std::hypot(to.xAxis.x * size.x, to.yAxis.x * size.y) + TURNED_BLUR,
                    reach * std::hypot(to.xAxis.y * size.x, to.yAxis.y * size.y) + TURNED_BLUR};
    const Vec2 center = to(rect.Center());
    return Rect{center - half, center + half}.Intersection(box).value_or(box);
}

/// Beyond this radius, in pixels, a turned picture is shown at its own angle: no raster of it is kept.
constexpr double LARGEST_SNAPPED_RADIUS = 1e4;
/// How far from square two axes may lie and still be taken for a turn and a scale.
constexpr double SQUARE_AXES = 1e-4;
/// A turned picture's scale is kept to this many bits, and the place of its middle to steps of a pixel.
constexpr int SCALE_BITS = 16;
constexpr float PLACE_STEPS = 64;

/// A turned picture is shown at the nearest of the angles at which its rim lies a pixel apart, so that angles whose
/// difference moves the rim by less than a pixel take one raster: a slow crank paints anew only when its turn shows.
/// The picture is off its own angle by less than half a pixel at the rim. A quarter turn is a whole number of such
/// steps, so that a picture turned by nearly a quarter is drawn upright.
Transform OnRimSteps(const Transform& to, const Rect& rect, const PictureItem& picture)
{
    if (picture.slice > 0 || to.Upright())
        return to;
    // The axes of one scale at different angles differ in their last bits; so do the places of their middles.
    const auto length = [](Vec2 v) {
        const double exact = std::hypot(static_cast<double>(v.x), static_cast<double>(v.y));
        if (!(exact > 0 && std::isfinite(exact)))
            return exact;
        const int scale = SCALE_BITS - std::ilogb(exact);
        return std::ldexp(std::round(std::ldexp(exact, scale)), -scale);
    };
    const auto pixels = [](Vec2 v) {
        return Vec2{std::round(v.x * PLACE_STEPS) / PLACE_STEPS, std::round(v.y * PLACE_STEPS) / PLACE_STEPS};
    };
    const double xLength = length(to.xAxis);
    const double yLength = length(to.yAxis);
    const double dot = static_cast<double>(to.xAxis.x) * to.yAxis.x + static_cast<double>(to.xAxis.y) * to.yAxis.y;
    const double radius =
        picture.picture.Source()->InkReach() * std::max(xLength * rect.Size().x, yLength * rect.Size().y);
    if (std::abs(dot) > SQUARE_AXES * xLength * yLength || !(radius > 0 && radius < LARGEST_SNAPPED_RADIUS))
        return to;

    const double stepsPerQuarter = std::ceil(radius * std::numbers::pi / 2);
    const double step = std::numbers::pi / 2 / stepsPerQuarter;
    const double steps = std::round(std::atan2(to.xAxis.y, to.xAxis.x) / step);
    const double turn = std::fmod(steps, 4 * stepsPerQuarter);
    Vec2 xAxis;
    if (std::fmod(turn, stepsPerQuarter) == 0) { // exactly along the screen's axes
        const double quarters = std::fmod(turn / stepsPerQuarter + 4, 4);
        const auto along = static_cast<float>(xLength);
        constexpr std::array<Vec2, 4> QUARTERS{Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}};
        xAxis = QUARTERS.at(static_cast<std::size_t>(quarters)) * along;
    } else {
        const double angle = steps * step;
        xAxis = {static_cast<float>(xLength * std::cos(angle)), static_cast<float>(xLength * std::sin(angle))};
    }
    // The y axis keeps its length and its side of the x axis: a mirrored picture stays mirrored.
    const float side = to.Determinant() > 0 ? 1.f : -1.f;
    const Vec2 yAxis = Vec2{-xAxis.y, xAxis.x} * (side * static_cast<float>(yLength / xLength));
    // About the middle of the picture, which stays where its own angle puts it.
    const Vec2 middle = rect.Center();
    const Transform turned{xAxis, yAxis, {}};
    return {xAxis, yAxis, pixels(to(middle)) - turned.Direction(middle)};
}

/// What a node passes on to its children.
struct State {
    Transform toPixels;
    PixelRect clip;
    float alpha = 1;
    bool operator==(const State&) const = default;
};

/// What the last list showed of an object on the canvas and of those below it: from what state their items were made
/// and where they lay. The records follow the walk over the canvas, each object's before those below it, so that the
/// next walk finds them in the same order without asking a table, nor looking at an object that did not change.
struct Record {
    const Node* node;
    State state;
    std::uint32_t first; ///< of its items
    std::uint32_t end;
    std::uint32_t after; ///< the record that follows those of the objects below it
};

constexpr std::uint32_t NONE = UINT32_MAX;
constexpr std::uint32_t NO_ITEM = UINT32_MAX;

/// A board sprite that the last list drew, in its place in the drawing order: its order and its item, if it has one.
struct ShownSprite {
    int order;
    std::uint32_t item;
};

/// A few objects, sorted, so that asking for one is a short search in one piece of memory.
class NodeSet {
public:
    void Clear() { nodes_.clear(); }
    void Insert(const Node* node) { nodes_.push_back(node); }
    void Sort()
    {
        std::ranges::sort(nodes_);
        nodes_.erase(std::ranges::unique(nodes_).begin(), nodes_.end());
    }
    bool Contains(const Node* node) const { return std::ranges::binary_search(nodes_, node); }

private:
    std::vector<const Node*> nodes_;
};

} // namespace

struct Flattener::Memory {
    std::vector<Record> records;
    std::vector<Record> spare; ///< emptied, and kept for its room
    std::vector<ItemRange> copied;
    std::unordered_map<const Node*, ShownSprite> sprites; ///< those of the board that the last list drew
    scene::Object canvas;
    std::vector<const Node*> changedNodes;
    std::vector<const Node*> changedOnBoard;
    std::vector<std::uint32_t> replaced; ///< emptied, and kept for its room
    NodeSet changed;                     ///< objects whose own values changed
    NodeSet overChanged;                 ///< and those above them
    std::uint64_t builtAt = 0;
    host::PixelSize screen;
    std::size_t boardEnd = 0; ///< the board's items come first
    bool all = true;          ///< everything is flattened anew
    std::size_t flattened = 0;
};

namespace {

class Builder {
public:
    Builder(DisplayList& list, const DisplayList& last, Flattener::Memory& memory)
        : list_(list), last_(last), memory_(memory), records_(memory.spare), replaced_(memory.replaced)
    {
        records_.clear();
        memory.copied.clear();
    }

    void AddBoard(const Node& canvas, const State& state)
    {
        for (const Node* node : scene::Root().children) {
            if (node != &canvas)
                CollectSprites(*node, state);
        }
        std::ranges::stable_sort(sprites_, {}, &BoardSprite::order);
        memory_.sprites.clear();
        for (const BoardSprite& sprite : sprites_) {
            const std::size_t before = list_.size();
            AddSprite(*sprite.node, {sprite.toPixels, state.clip});
            const bool drawn = list_.size() != before;
            memory_.sprites.emplace(sprite.node,
                                    ShownSprite{sprite.order, drawn ? static_cast<std::uint32_t>(before) : NO_ITEM});
        }
    }

    /// Takes the board's items from the last list and makes those of the changed sprites, and of all below them,
    /// anew in their places. False, with the list as it was, where that would not give what `AddBoard` gives: a
    /// changed object that the last list did not draw as a sprite, or one that comes, goes or takes another order.
    bool ReplaceSprites(std::span<const Node* const> changed, const State& state)
    {
        const std::size_t flattened = memory_.flattened;
        replaced_.clear();
        CopyFromLast(0, memory_.boardEnd);
        for (const Node* node : changed) {
            if (!memory_.sprites.contains(node) || !ReplaceBelow(*node, ToBoard(*node, state), state.clip)) {
                list_.clear();
                memory_.copied.clear();
                memory_.flattened = flattened;
                return false;
            }
        }
        // The replaced items part the board's copy.
        if (!replaced_.empty()) {
            std::ranges::sort(replaced_);
            memory_.copied.clear();
            std::uint32_t first = 0;
            for (const std::uint32_t item : replaced_) {
                MarkCopied(first, item);
                first = std::max(first, item + 1);
            }
            MarkCopied(first, Index(list_.size()));
        }
        return true;
    }

    /// Adds the items of an object on the canvas and of those below it. `at` is where the last walk's record of it
    /// would lie, or `NONE`; returns where that of the object after it would. An object that was there, switched on
    /// or off, when the last list was made is still there unless the list is made anew: anything else that changes
    /// the objects is a change that no object's value tells.
    std::uint32_t AddCanvasNode(const Node& node, const State& state, bool withinChange, std::uint32_t at)
    {
        const std::vector<Record>& last = memory_.records;
        const bool recorded = at < last.size() && last[at].node == &node;
        const std::uint32_t next = recorded ? last[at].after : at;
        withinChange = withinChange || memory_.all || memory_.changed.Contains(&node);
        if (recorded && !withinChange && !memory_.overChanged.Contains(&node) && last[at].state == state) {
            TakeOver(at);
            return next;
        }
        const std::size_t own = records_.size();
        records_.push_back({&node, state, Index(list_.size()), 0, 0});
        if (node.active)
            AddOwnItems(node, state, withinChange, recorded ? at + 1 : NONE);
        records_[own].end = Index(list_.size());
        records_[own].after = Index(records_.size());
        return next;
    }

    /// Keeps the records of this list for the next one, and the room of the last one's for the one after.
    void KeepRecords() { std::swap(memory_.records, records_); }

private:
    static std::uint32_t Index(std::size_t index) { return static_cast<std::uint32_t>(index); }

    /// Copies the items of an unchanged object and of those below it from the last list, and their records.
    void TakeOver(std::uint32_t at)
    {
        const std::vector<Record>& last = memory_.records;
        const std::uint32_t itemShift = Index(list_.size()) - last[at].first;
        const std::uint32_t recordShift = Index(records_.size()) - at;
        CopyFromLast(last[at].first, last[at].end);
        for (std::uint32_t i = at; i < last[at].after; ++i) {
            Record record = last[i];
            record.first += itemShift;
            record.end += itemShift;
            record.after += recordShift;
            records_.push_back(record);
        }
    }

    void MarkCopied(std::uint32_t first, std::uint32_t end)
    {
        if (first >= end)
            return;
        if (!memory_.copied.empty() && memory_.copied.back().end == first)
            memory_.copied.back().end = end;
        else
            memory_.copied.push_back({first, end});
    }

    void CopyFromLast(std::size_t first, std::size_t end)
    {
        if (first == list_.size())
            MarkCopied(Index(first), Index(end));
        list_.insert(list_.end(), last_.begin() + static_cast<std::ptrdiff_t>(first),
                     last_.begin() + static_cast<std::ptrdiff_t>(end));
    }

    /// What maps the parent of a board object to the screen, multiplied in the order that `CollectSprites` does.
    static Transform ToBoard(const Node& node, const State& board)
    {
        const Node* parent = node.parent;
        if (!parent || parent == &scene::Root())
            return board.toPixels;
        return ToBoard(*parent, board) * parent->ToParent();
    }

    /// Makes the items of a board object and of those below it anew, over those of the last list.
    bool ReplaceBelow(const Node& node, Transform toPixels, const PixelRect& clip)
    {
        ++memory_.flattened;
        const auto shown = memory_.sprites.find(&node);
        if (!node.active)
            return shown == memory_.sprites.end();
        toPixels = toPixels * node.ToParent();
        const bool collected = Collects(node, toPixels, clip);
        if (collected != (shown != memory_.sprites.end()))
            return false;
        if (collected) {
            if (shown->second.order != node.sprite->order)
                return false;
            std::optional<DisplayItem> item = SpriteItem(node, {toPixels, clip});
            if (item.has_value() != (shown->second.item != NO_ITEM))
                return false;
            if (item) {
                list_[shown->second.item] = std::move(*item);
                replaced_.push_back(shown->second.item);
            }
        }
        return std::ranges::all_of(node.children,
                                   [&](const Node* child) { return ReplaceBelow(*child, toPixels, clip); });
    }

    /// `at` is where the last walk's record of its first child would lie, or `NONE`.
    void AddOwnItems(const Node& node, State state, bool withinChange, std::uint32_t at)
    {
        ++memory_.flattened;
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
            at = AddCanvasNode(*child, state, withinChange, at);
    }

    struct BoardSprite {
        int order;
        const Node* node;
        Transform toPixels;
    };

    /// The item, unless nothing of it would show.
    static std::optional<DisplayItem> Item(const State& state, const Node& node, const Rect& rect, Color color,
                                           decltype(DisplayItem::content) content, PartialFill fill = {})
    {
        color = Clamped(color, state.alpha);
        if (std::holds_alternative<PictureItem>(content))
            color = InLevels(color);
        if (color.a < INVISIBLE || !(rect.Size().x > 0 && rect.Size().y > 0))
            return std::nullopt;
        Transform toPixels = state.toPixels;
        if (const auto* picture = std::get_if<PictureItem>(&content))
            toPixels = OnRimSteps(toPixels, rect, *picture);
        const Rect ink = InkBounds(toPixels, rect, content);
        if (!(ink.Size().x < LARGEST_EXTENT && ink.Size().y < LARGEST_EXTENT))
            return std::nullopt;
        const PixelRect shown = PixelsOf(ink).Within(state.clip);
        if (shown.Empty())
            return std::nullopt;
        return DisplayItem{&node, shown, state.clip, toPixels, rect, color, fill, std::move(content)};
    }

    void Add(const State& state, const Node& node, const Rect& rect, Color color,
             decltype(DisplayItem::content) content, PartialFill fill = {})
    {
        if (std::optional<DisplayItem> item = Item(state, node, rect, color, std::move(content), fill))
            list_.push_back(std::move(*item));
    }

    /// Whether the board shows the object, placed by `toPixels`, as a sprite.
    static bool Collects(const Node& node, const Transform& toPixels, const PixelRect& clip)
    {
        return node.sprite && *node.sprite->picture && std::abs(toPixels.Determinant()) > SMALLEST_AREA &&
               !PixelRect::Nearest(toPixels.Bounds(node.LocalRect())).Within(clip).Empty();
    }

    void CollectSprites(const Node& node, State state)
    {
        ++memory_.flattened;
        if (!node.active)
            return;
        state.toPixels = state.toPixels * node.ToParent();
        if (Collects(node, state.toPixels, state.clip))
            sprites_.push_back({node.sprite->order, &node, state.toPixels});
        for (const Node* child : node.children)
            CollectSprites(*child, state);
    }

    static std::optional<DisplayItem> SpriteItem(const Node& node, State state)
    {
        const scene::Sprite& sprite = *node.sprite;
        state.toPixels = state.toPixels * Transform{{sprite.flipX ? -1.f : 1.f, 0}, {0, sprite.flipY ? -1.f : 1.f}, {}};
        return Item(state, node, node.LocalRect(), *sprite.color, PictureItem{sprite.picture});
    }

    void AddSprite(const Node& node, const State& state)
    {
        if (std::optional<DisplayItem> item = SpriteItem(node, state))
            list_.push_back(std::move(*item));
    }

    void AddImage(const Node& node, const State& state)
    {
        const scene::Image& image = *node.image;
        const Rect rect = node.LocalRect();
        const bool recolored = node.control && LooksDisabled(*node.control) && node.control->disabledColor->has_value();
        const Color color = recolored ? **node.control->disabledColor : *image.color;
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
    const DisplayList& last_;
    Flattener::Memory& memory_;
    std::vector<BoardSprite> sprites_;
    std::vector<Record>& records_;
    std::vector<std::uint32_t>& replaced_;
};

} // namespace

std::uint32_t TintLevel(float channel)
{
    return base::RoundEven<std::uint32_t>(channel * 255);
}

PixelRect DisplayItem::Ink(const scene::Transform& to) const
{
    return PixelsOf(InkBounds(to, rect, content));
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

Flattener::Flattener() : memory_(std::make_unique<Memory>()) {}

Flattener::~Flattener() = default;

void Flattener::Build(host::PixelSize screen, const DisplayList& last, DisplayList& list)
{
    Memory& memory = *memory_;
    list.clear();
    if (!memory.canvas)
        memory.canvas = scene::TryFind("/Canvas");
    const scene::Object canvasObject = memory.canvas;
    if (!canvasObject) {
        memory.copied.clear();
        memory.builtAt = 0;
        return;
    }
    const Node& canvas = canvasObject.GetNode();
    std::vector<const Node*>& changed = memory.changedNodes;
    changed.clear();
    memory.all = memory.builtAt == 0 || screen != memory.screen || !scene::ChangedSince(memory.builtAt, changed);
    memory.changed.Clear();
    memory.overChanged.Clear();
    for (const Node* node : changed) {
        memory.changed.Insert(node);
        for (const Node* above = node->parent; above; above = above->parent)
            memory.overChanged.Insert(above);
    }
    memory.changed.Sort();
    memory.overChanged.Sort();

    const Vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const Vec2 density = size / scene::CANVAS_SIZE;
    const State onCanvas{{{density.x, 0}, {0, -density.y}, size / 2}, {0, 0, screen.width, screen.height}};
    const State onBoard{BoardToPixels(screen, scene::camera.size, scene::camera.position), onCanvas.clip};

    memory.flattened = 0;
    Builder builder(list, last, memory);
    // The board's objects that changed; a change on the canvas leaves the board's items as they were.
    std::vector<const Node*>& onTheBoard = memory.changedOnBoard;
    onTheBoard.clear();
    for (const Node* node : changed) {
        const Node* top = node;
        while (top->parent && top->parent != &scene::Root())
            top = top->parent;
        if (top != &canvas)
            onTheBoard.push_back(node);
    }
    if (memory.all || !builder.ReplaceSprites(onTheBoard, onBoard))
        builder.AddBoard(canvas, onBoard);
    memory.boardEnd = list.size();
    builder.AddCanvasNode(canvas, onCanvas, false, memory.all ? NONE : 0);
    builder.KeepRecords();
    memory.builtAt = scene::revision;
    memory.screen = screen;
}

std::size_t Flattener::Flattened() const
{
    return memory_->flattened;
}

std::span<const ItemRange> Flattener::Copied() const
{
    return memory_->copied;
}

std::size_t Flattener::BoardItems() const
{
    return memory_->boardEnd;
}

scene::Transform BoardToPixels(host::PixelSize screen, float cameraSize, Vec2 cameraPosition)
{
    // The board moves by whole pixels, so that panning keeps every sprite's size and raster.
    const Vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const float cell = size.y / scene::CANVAS_SIZE.y * (scene::CANVAS_SIZE.y / (2 * cameraSize));
    const Vec2 corner = size / 2 - cameraPosition * Vec2{cell, -cell};
    return {{cell, 0}, {0, -cell}, {std::round(corner.x), std::round(corner.y)}};
}

void BuildBoardList(host::PixelSize screen, const scene::Transform& toPixels, DisplayList& list)
{
    list.clear();
    const scene::Object canvas = scene::TryFind("/Canvas");
    if (!canvas)
        return;
    Flattener::Memory memory;
    const DisplayList none;
    Builder(list, none, memory).AddBoard(canvas.GetNode(), {toPixels, {0, 0, screen.width, screen.height}});
}

void BuildDisplayList(host::PixelSize screen, DisplayList& list)
{
    Flattener().Build(screen, {}, list);
}

} // namespace render
