// The scene flattened into what is on the screen, in drawing order. Comparing two lists tells what to draw again.
#pragma once

#include "platform/host.h"
#include "platform/render/pixel_rect.h"
#include "platform/scene/widgets.h"

#include <cstdint>
#include <span>
#include <variant>

namespace render {

/// A rounded rectangle. Lengths are in the item's own units.
struct ShapeItem {
    float radius = 0;
    float shade = 0;
    float shadow = 0;
    float ring = 0;
    bool operator==(const ShapeItem&) const = default;
};

struct PictureItem {
    Picture picture;
    float slice = 0;
    bool fillCenter = true;
    bool operator==(const PictureItem&) const = default;
};

/// The item's own origin is the layout's top left corner.
struct TextItem {
    std::shared_ptr<const TextLayout> layout;
    float outlineWidth = 0;
    Color outlineColor;
    bool operator==(const TextItem&) const = default;
};

struct PartialFill {
    scene::Image::Fill kind = scene::Image::Fill::None;
    float amount = 1;
    bool clockwise = true;
    bool operator==(const PartialFill&) const = default;
};

struct DisplayItem {
    const scene::Node* node = nullptr; ///< the object it draws
    PixelRect bounds;                  ///< of all its ink, within `clip`
    PixelRect clip;
    scene::Transform toPixels;
    scene::Rect rect;
    Color color;
    PartialFill fill;
    std::variant<ShapeItem, PictureItem, TextItem> content;
    bool operator==(const DisplayItem&) const = default;

    /// The pixels of all its ink, a shape's shadow and a text's outline too, wherever the clip lies, were it mapped
    /// by `to` instead of `toPixels`.
    PixelRect Ink(const scene::Transform& to) const;
    /// Whether it is a shape and the place lies wholly inside, clear of its corners and of a ring along its edge.
    bool ShapeSurrounds(const PixelRect& place) const;
};

using DisplayList = std::vector<DisplayItem>;

/// A channel of a picture's tint in the whole levels of a byte, in which pictures are tinted.
std::uint32_t TintLevel(float channel);

/// The items of a list from `first` up to `end`.
struct ItemRange {
    std::uint32_t first = 0;
    std::uint32_t end = 0;
    bool operator==(const ItemRange&) const = default;
};

/// Replaces `list` by the board and the canvas as they appear on a screen of that size.
void BuildDisplayList(host::PixelSize screen, DisplayList& list);

/// How the board's units map to the pixels of a screen of that size, through a camera of that size and place.
scene::Transform BoardToPixels(host::PixelSize screen, float cameraSize, Vec2 cameraPosition);

/// Replaces `list` by the board's items alone, as they appear through `toPixels` on a screen of that size.
void BuildBoardList(host::PixelSize screen, const scene::Transform& toPixels, DisplayList& list);

/// Flattens the scene again and again, taking the items of the objects that did not change, nor anything below them,
/// from the list that it made the last time.
class Flattener {
public:
    struct Memory;

    Flattener();
    Flattener(const Flattener&) = delete;
    Flattener& operator=(const Flattener&) = delete;
    ~Flattener();

    /// Replaces `list` as `BuildDisplayList` does; `last` is the list that the last call made, unchanged.
    void Build(host::PixelSize screen, const DisplayList& last, DisplayList& list);
    /// How many objects the last call flattened anew into the list that it made.
    std::size_t Flattened() const;
    /// The places of the list that the last call copied from the same places of the last list, in order: the two lists
    /// hold the same items there.
    std::span<const ItemRange> Copied() const;
    /// How many of the last list's items, its first ones, show the board.
    std::size_t BoardItems() const;

private:
    std::unique_ptr<Memory> memory_;
};

} // namespace render
