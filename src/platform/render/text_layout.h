#pragma once

#include "platform/scene/transform.h"

#include <cstdint>
#include <string>
#include <vector>

using cairo_t = struct _cairo;
using PangoLayout = struct _PangoLayout;

namespace render {

struct TextStyle {
    float fontSize = 1;
    float lineSpacing = 1;
    int weight = 400;
    float alignment = 0; ///< of the lines among themselves: 0 left, 1 right
    bool mono = false;
    bool rich = true;
    bool wrap = false;   ///< at the box's width
    bool shrink = false; ///< until it fits the box
    Vec2 box;

    bool operator==(const TextStyle&) const = default;
};

/// A shaped text. It breaks its lines in the same places at every scale, and its glyphs are rasterised at the size
/// they are drawn. Lengths are in the units of the font size, from the top left corner, with y up.
class TextLayout {
public:
    TextLayout(std::string markup, const TextStyle& style);
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;
    ~TextLayout();

    bool IsFor(const std::string& markup, const TextStyle& style) const { return style == style_ && markup == markup_; }
    /// Never given to another layout of this run.
    std::uint64_t Id() const { return id_; }

    Vec2 Size() const { return size_; }
    /// Where the glyphs put ink.
    scene::Rect Ink() const { return ink_; }
    /// After shrinking, of its smallest part.
    float SmallestFontSize() const;
    bool HasColorTags() const { return hasColorTags_; }
    /// Whether it stays within the style's box.
    bool Fits() const;
    /// Whether it has a character that no installed font can draw.
    bool MissesGlyphs() const;

    /// Positions count the characters of the text without its tags.
    scene::Rect CaretBox(int position) const;
    int PositionAt(Vec2 point) const;
    std::vector<scene::Rect> SelectionBoxes(int from, int to) const;

    /// Draws in the context's source colour, or adds the letters' outlines to its path.
    void Show(cairo_t* cr) const;
    void AddPath(cairo_t* cr) const;

private:
    void Lay(float fontSize);
    int ByteIndex(int position) const;
    scene::Rect ToUnits(int x, int y, int width, int height) const;
    void WithLayoutSpace(cairo_t* cr, void (*draw)(cairo_t*, PangoLayout*)) const;

    std::uint64_t id_;
    std::string markup_;
    TextStyle style_;
    PangoLayout* layout_;
    bool hasColorTags_ = false;
    float smallestShare_ = 1; ///< of the font size, by the <size> tags
    float unit_ = 1;          ///< our units to one of Pango's
    int left_ = 0;            ///< of the lines, in Pango's units
    Vec2 size_;
    scene::Rect ink_;
};

} // namespace render
