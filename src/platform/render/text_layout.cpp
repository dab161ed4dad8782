/*
 * Shapes a text once with Pango at one fixed size and lets a single factor, `unit_`, carry it to
 * the size wanted. The constructor turns the markup into plain text with attributes, then calls
 * `Lay` at ever smaller font sizes if the style shrinks. `Lay` sets `unit_`, `left_` and the
 * measured boxes, on which the measuring, caret and drawing methods rely. These convert between
 * Pango's space, where y points down, and the caller's, where y points up from the top left
 * corner.
 */
#include "platform/render/text_layout.h"

#include "base/numeric.h"
#include "base/utf8.h"
#include "platform/scene/rich_text.h"

#include <pango/pangocairo.h>

#include <atomic>

namespace render {
namespace {

// Incremented before use, so the first layout gets 1. Atomic, so that two threads cannot draw the
// same number.
std::atomic<std::uint64_t> layoutsMade;

/// Every text is shaped at this one size and scaled when drawn.
constexpr float SHAPING_SIZE = 32 * PANGO_SCALE;
constexpr float NATURAL_LINE_HEIGHT = 1.21f;
// Shrinking by 0.95 a step stops above half the size: 13 steps reach about 0.513, and a 14th would
// give 0.488.
constexpr float SMALLEST_SHRINK = 0.5f;
constexpr float SHRINK_STEP = 0.95f;
constexpr float SMALLEST_TAG_SHARE = 0.05f;
constexpr float LARGEST_TAG_SHARE = 8;
constexpr const char* SANS = "Inter, Noto Sans, sans-serif";
constexpr const char* MONO = "JetBrains Mono, Inter, monospace";
/// "->" or "x3" must not turn into other signs.
constexpr const char* FONT_FEATURES = "calt=0";
/// Counters keep still when all digits are equally wide.
constexpr const char* DIGIT_FEATURES = "calt=0, tnum=1";
constexpr const char* DIGITS = "0123456789";

PangoContext* SharedContext()
{
    // Made on first use and kept for the whole run, as every layout is created from it.
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        // Hinting fits glyphs and their widths to the pixels of one size. The shaped text is drawn
        // at many scales, so its lines must not depend on that.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, FALSE);
        // Otherwise the language would come from the machine's locale and could change which fonts
        // and glyph forms are chosen.
        pango_context_set_language(made, pango_language_from_string("en"));
        return made;
    }();
    return context;
}

void SetFont(PangoLayout* layout, const TextStyle& style)
{
    PangoFontDescription* font = pango_font_description_new();
    // Pango keeps this pointer without copying the name, which suits string literals only.
    pango_font_description_set_family_static(font, style.mono ? MONO : SANS);
    pango_font_description_set_weight(font, static_cast<PangoWeight>(style.weight));
    pango_font_description_set_absolute_size(font, SHAPING_SIZE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

PangoAlignment Alignment(float alignment)
{
    if (alignment == 0.5f)
        return PANGO_ALIGN_CENTER;
    return alignment < 0.5f ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

// Relative to the style's size before shrinking, so tagged parts shrink along with the rest: size
// 48 in a text of 24 gives 2 throughout.
float SizeShare(const scene::TextSpan& span, const TextStyle& style)
{
    return base::Clamp(base::Divide(span.size, style.fontSize), SMALLEST_TAG_SHARE, LARGEST_TAG_SHARE);
}

// The range is in bytes, without `end`. The list takes ownership of the attribute, so callers must
// not free it.
void AddAttribute(PangoAttrList* attributes, PangoAttribute* attribute, std::size_t begin, std::size_t end)
{
    attribute->start_index = static_cast<guint>(begin);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(attributes, attribute);
}

/// The digits alone: the same feature would also widen blanks and punctuation.
void AddFontFeatures(PangoAttrList* attributes, const std::string& text)
{
    // Without a range of its own, an attribute covers the whole text.
    pango_attr_list_insert(attributes, pango_attr_font_features_new(FONT_FEATURES));
    for (std::size_t begin = 0, end = 0; (begin = text.find_first_of(DIGITS, end)) != std::string::npos;) {
        // A run that ends the text finds no further character, and `min` turns that `npos` into
        // the text's size. "a12b3" gives the ranges 1 to 3 and 4 to 5.
        end = std::min(text.size(), text.find_first_not_of(DIGITS, begin));
        AddAttribute(attributes, pango_attr_font_features_new(DIGIT_FEATURES), begin, end);
    }
}

void AddSpan(PangoAttrList* attributes, const scene::TextSpan& span, const TextStyle& style)
{
    const auto add = [&](PangoAttribute* attribute) { AddAttribute(attributes, attribute, span.begin, span.end); };
    const auto channel = [](float value) { return base::Trunc<guint16>(value * G_MAXUINT16); };
    switch (span.kind) {
    case scene::TextSpan::Kind::Color:
        add(pango_attr_foreground_new(channel(span.color.r), channel(span.color.g), channel(span.color.b)));
        // To Pango an alpha of 0 means "not given".
        return add(pango_attr_foreground_alpha_new(std::max<guint16>(1, channel(span.color.a))));
    case scene::TextSpan::Kind::Size:
        // In the units of the shaping size, not of the style's: a share of 2 asks for 64 pixels,
        // which `unit_` scales down later.
        return add(pango_attr_size_new_absolute(base::Trunc<int>(SHAPING_SIZE * SizeShare(span, style))));
    case scene::TextSpan::Kind::Bold:
        return add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    case scene::TextSpan::Kind::Italic:
        return add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    }
}

} // namespace

TextLayout::TextLayout(std::string markup, const TextStyle& style)
    : id_(++layoutsMade), markup_(std::move(markup)), style_(style), layout_(pango_layout_new(SharedContext()))
{
    // From here on `markup` has been moved from, so the text is read from the member.
    const scene::RichText text =
        style.rich ? scene::ParseRichText(markup_) : scene::RichText{utf8::Encode(utf8::Decode(markup_)), {}};
    PangoAttrList* attributes = pango_attr_list_new();
    AddFontFeatures(attributes, text.plain);
    for (const scene::TextSpan& span : text.spans) {
        AddSpan(attributes, span, style);
        hasColorTags_ |= span.kind == scene::TextSpan::Kind::Color;
        if (span.kind == scene::TextSpan::Kind::Size)
            smallestShare_ = std::min(smallestShare_, SizeShare(span, style));
    }
    pango_layout_set_attributes(layout_, attributes);
    // The layout holds its own reference to the list.
    pango_attr_list_unref(attributes);

    SetFont(layout_, style);
    pango_layout_set_text(layout_, text.plain.c_str(), -1);
    // Keeps the context's base direction, so that a text in a right-to-left script does not swap
    // left and right alignment.
    pango_layout_set_auto_dir(layout_, FALSE);
    pango_layout_set_alignment(layout_, Alignment(style.alignment));
    // Only the part beyond natural spacing is added: 1.5 puts 0.5 * 1.21 = 0.605 of the font size
    // between lines, and less than 1 pulls them together.
    pango_layout_set_spacing(layout_, base::Trunc<int>((style.lineSpacing - 1) * NATURAL_LINE_HEIGHT * SHAPING_SIZE));

    // A word is broken only when shrinking has not helped.
    float fontSize = style.fontSize;
    // Wrapped at words only, an overlong word sticks out of the box, which makes `Fits` fail and
    // the loop below go on.
    pango_layout_set_wrap(layout_, style.shrink ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
    Lay(fontSize);
    while (style.shrink && !Fits() && fontSize * SHRINK_STEP > style.fontSize * SMALLEST_SHRINK)
        Lay(fontSize *= SHRINK_STEP);
    if (style.shrink && !Fits()) {
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
        Lay(fontSize);
    }
}

TextLayout::~TextLayout()
{
    g_object_unref(layout_);
}

// Leaves the shaping size alone and widens the wrap width instead. For a box 100 wide, size 16
// gives 200 pixels at the shaping size of 32, and size 8 gives 400.
void TextLayout::Lay(float fontSize)
{
    unit_ = fontSize / SHAPING_SIZE;
    // Pango takes a negative width as "do not wrap", so a box without width still gets 1.
    if (style_.wrap)
        pango_layout_set_width(layout_, std::max(1, base::Trunc<int>(base::Divide(style_.box.x, unit_))));
    PangoRectangle ink{};
    PangoRectangle logical{};
    pango_layout_get_extents(layout_, &ink, &logical);
    // Centred or right-aligned lines may start away from 0. Must be set before `ToUnits`, which
    // subtracts it.
    left_ = logical.x;
    size_ = Vec2{static_cast<float>(logical.width), static_cast<float>(logical.height)} * unit_;
    ink_ = ToUnits(ink.x, ink.y, ink.width, ink.height);
}

bool TextLayout::Fits() const
{
    // A line's box is taller than its letters, so that much may stick out.
    const float leading = (NATURAL_LINE_HEIGHT - 1) * unit_ * SHAPING_SIZE;
    // Across, one Pango unit of slack absorbs rounding. Down, it is 0.21 of the current font size,
    // or 2.1 at size 10.
    return size_.x <= style_.box.x + unit_ && size_.y <= style_.box.y + leading;
}

bool TextLayout::MissesGlyphs() const
{
    return pango_layout_get_unknown_glyphs_count(layout_) > 0;
}

float TextLayout::SmallestFontSize() const
{
    return unit_ * SHAPING_SIZE * smallestShare_;
}

// Flips y, so the box's bottom left corner comes first: at a unit of 1/2048, y 2048 with height
// 4096 becomes -3 to -1.
scene::Rect TextLayout::ToUnits(int x, int y, int width, int height) const
{
    const Vec2 topLeft{static_cast<float>(x - left_), static_cast<float>(-y)};
    return {(topLeft - Vec2{0, static_cast<float>(height)}) * unit_,
            (topLeft + Vec2{static_cast<float>(width), 0}) * unit_};
}

// Pango counts bytes where callers count characters, so the two differ after any character beyond
// ASCII.
int TextLayout::ByteIndex(int position) const
{
    return static_cast<int>(utf8::Substring(pango_layout_get_text(layout_), 0, position).size());
}

scene::Rect TextLayout::CaretBox(int position) const
{
    PangoRectangle caret{};
    pango_layout_get_cursor_pos(layout_, ByteIndex(position), &caret, nullptr);
    return ToUnits(caret.x, caret.y, 0, caret.height);
}

// Undoes `ToUnits` for a point. `index` is the byte where the character hit begins, and `trailing`
// is above 0 when the point is nearer its far edge, which moves the position past it.
int TextLayout::PositionAt(Vec2 point) const
{
    int index = 0;
    int trailing = 0;
    pango_layout_xy_to_index(layout_, base::Trunc<int>(point.x / unit_ + static_cast<float>(left_)),
                             base::Trunc<int>(-point.y / unit_), &index, &trailing);
    return utf8::Length({pango_layout_get_text(layout_), static_cast<std::size_t>(index)}) + trailing;
}

// Gives one box for each line that the range touches, with `from` and `to` in either order.
std::vector<scene::Rect> TextLayout::SelectionBoxes(int from, int to) const
{
    const int first = ByteIndex(std::min(from, to));
    const int last = ByteIndex(std::max(from, to));
    std::vector<scene::Rect> boxes;
    PangoLayoutIter* lines = pango_layout_get_iter(layout_);
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(lines);
        const int begin = std::max(first, line->start_index);
        const int end = std::min(last, line->start_index + line->length);
        // Jumps to the loop's condition, which still moves on to the next line. An empty line has
        // no bytes to select and gets no box.
        if (begin >= end)
            continue;
        PangoRectangle extent{};
        pango_layout_iter_get_line_extents(lines, nullptr, &extent);
        int left = 0;
        int right = 0;
        pango_layout_line_index_to_x(line, begin, FALSE, &left);
        pango_layout_line_index_to_x(line, end, FALSE, &right);
        // Both x values count from the line's own start, hence `extent.x`. In right-to-left text
        // the end lies left of the beginning, hence `min` and `abs`.
        boxes.push_back(ToUnits(extent.x + std::min(left, right), extent.y, std::abs(right - left), extent.height));
    } while (pango_layout_iter_next_line(lines));
    pango_layout_iter_free(lines);
    return boxes;
}

void TextLayout::WithLayoutSpace(cairo_t* cr, void (*draw)(cairo_t*, PangoLayout*)) const
{
    cairo_save(cr);
    // Pango's cairo calls already divide by `PANGO_SCALE`, so it is multiplied back in: size 16
    // scales by 0.5. The minus turns the letters upright where y points up.
    cairo_scale(cr, unit_ * PANGO_SCALE, -unit_ * PANGO_SCALE);
    // Drops whatever path the caller had begun, so that only the letters end up in it.
    cairo_new_path(cr);
    cairo_move_to(cr, -pango_units_to_double(left_), 0);
    draw(cr, layout_);
    // The path is not part of cairo's saved state, so the outlines of `AddPath` outlast this.
    cairo_restore(cr);
}

void TextLayout::Show(cairo_t* cr) const
{
    WithLayoutSpace(cr, pango_cairo_show_layout);
}

void TextLayout::AddPath(cairo_t* cr) const
{
    WithLayoutSpace(cr, pango_cairo_layout_path);
}

} // namespace render
