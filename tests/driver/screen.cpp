#include "driver/screen.h"

#include "base/text.h"
#include "platform/render/display_list.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/render/text_layout.h"
#include "platform/scene/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/scene.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>

namespace test {
namespace {

using scene::Node;
using scene::Object;
using scene::Rect;

constexpr float FADED_OUT = 0.02f;
constexpr float SMALLEST_LEGIBLE_PIXELS = 10.9f;
constexpr float LEAST_CONTRAST = 4.5f;
/// The share of the pixels behind its letters that a text's contrast is taken at: nine in ten of them reach it.
constexpr float CONTRAST_QUANTILE = 0.1f;
/// A text is covered when something later hides this share of its letters, and out of sight when it hides nearly all.
constexpr float COVERED_SHARE = 0.03f;
constexpr float HIDDEN_SHARE = 0.97f;
constexpr std::uint32_t HALF_OPAQUE = 128;
constexpr int CUT_TOLERANCE = 1; // pixels
/// The scene's tag of a window that lies over everything: a pop-up, a question or a notice.
constexpr std::string_view WINDOW_TAG = "window";
/// The scene's tag of a figure that the game greys out while it counts nothing: it is judged as if it were not.
constexpr std::string_view GREYED_TAG = "greyed";
/// Pixels of a letter colour that make a word of their own.
constexpr std::size_t SMALLEST_INK = 12;
/// An outline at least this wide is what the letters stand on.
constexpr float OUTLINE_GROUND_PIXELS = 2;

Rect CanvasBounds(const Node& node)
{
    return node.ToCanvas().Bounds(node.LocalRect());
}

bool Touches(const Rect& a, const Rect& b)
{
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

void CollectTexts(Object object, std::vector<Object>& texts)
{
    if (!object.Active())
        return;
    const Node& node = object.GetNode();
    if (node.text && node.text->enabled && !node.text->markup->empty())
        texts.push_back(object);
    for (const Object child : object.Children())
        CollectTexts(child, texts);
}

std::vector<Object> VisibleTexts()
{
    std::vector<Object> texts;
    CollectTexts(scene::Find("/Canvas"), texts);
    std::erase_if(texts, [](Object text) { return !IsVisible(text) || text.GetColor().a < FADED_OUT; });
    return texts;
}

std::string ScreenLine(Object text)
{
    return text.Path() + '\t' + base::ReplaceAll(PlainText(text), "\n", "\\n");
}

float Luminance(Color color)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float ContrastRatio(Color a, Color b)
{
    const float first = Luminance(a);
    const float second = Luminance(b);
    return (std::max(first, second) + 0.05f) / (std::min(first, second) + 0.05f);
}

Color Mixed(Color over, Color under, float alpha)
{
    const auto mix = [alpha](float a, float b) { return alpha * a + (1 - alpha) * b; };
    return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), 1};
}

/// The pixels of a shot, and how canvas units map onto them.
const scene::Transform& CanvasToShot()
{
    static const scene::Transform toShot = [] {
        const Vec2 size{static_cast<float>(SHOT_SIZE.width), static_cast<float>(SHOT_SIZE.height)};
        const Vec2 density = size / scene::CANVAS_SIZE;
        return scene::Transform{{density.x, 0}, {0, -density.y}, size / 2};
    }();
    return toShot;
}

render::PixelRect ShotPixels(const Node& node)
{
    return render::PixelRect::Nearest(CanvasToShot().Bounds(CanvasBounds(node)));
}

/// The window that the node belongs to, or null: the ancestor that the scene tags as one.
const Node* WindowOf(const Node& node)
{
    const Node* window = &node;
    while (window && window->tag != WINDOW_TAG)
        window = window->parent;
    return window;
}

bool Holds(const render::PixelRect& outer, const render::PixelRect& inner)
{
    return inner.Empty() || inner.Within(outer.Grown(CUT_TOLERANCE)) == inner;
}

/// A control that would refuse is dimmed on purpose, and its words with it.
bool InDimmedControl(const Node& node)
{
    for (const Node* above = &node; above; above = above->parent) {
        if (above->control && !above->control->interactable && above->control->dimsWhenDisabled)
            return true;
    }
    return false;
}

/// The alpha that the text's letters are judged at: a greyed figure's own alpha does not count, its page's does.
float ShownAlpha(Object text, const render::DisplayItem& item)
{
    const float own = text.GetColor().a;
    return text.GetNode().tag == GREYED_TAG && own > 0 ? std::min(item.color.a / own, 1.f) : item.color.a;
}

/// Whether a mask that is no scroll view clips the letters. What a scroll view hides is scrolled away, not cut: only
/// the part of the letters that the scroll views above let through must lie within the other masks.
bool IsCut(const Node& node, render::PixelRect letters)
{
    std::vector<render::PixelRect> masks;
    for (const Node* above = node.parent; above; above = above->parent) {
        if (!above->mask)
            continue;
        if (above->scrollView)
            letters = letters.Within(ShotPixels(*above));
        else
            masks.push_back(ShotPixels(*above));
    }
    return std::ranges::any_of(masks, [&](const render::PixelRect& mask) { return !Holds(mask, letters); });
}

/// Paints a shot's display items into one place at a time: what lies behind a text, the text, and what lies over it.
class ShotPainter {
public:
    ShotPainter() { render::BuildDisplayList(SHOT_SIZE, list_); }

    /// The faults of how the text is drawn: hidden by what lies over it, cut by a mask, or too faint.
    std::vector<std::string> Faults(Object object)
    {
        const Node& node = object.GetNode();
        const auto drawn = std::ranges::find_if(list_, [&](const render::DisplayItem& item) {
            return item.node == &node && std::holds_alternative<render::TextItem>(item.content);
        });
        if (drawn == list_.end())
            return {};
        const render::DisplayItem& item = *drawn;
        const auto& text = std::get<render::TextItem>(item.content);
        const render::PixelRect letters = render::PixelRect::Nearest(item.toPixels.Bounds(item.rect));
        const render::PixelRect place = letters.Within(item.clip);
        if (place.Empty())
            return {};

        // The letters alone, opaque and without their outline, tell which pixels they cover and in which colour.
        render::DisplayItem fill = item;
        fill.color.a = 1;
        std::get<render::TextItem>(fill.content).outlineWidth = 0;
        Paint(letters_, place, {&fill, 1}, colors::CLEAR);
        Paint(behind_, place, {list_.begin(), drawn}, render::BACKDROP);
        // A window lies over the pages on purpose; all else that is drawn later hides the text by mistake.
        const Node* window = WindowOf(node);
        Paint(over_, place, {drawn + 1, list_.end()}, colors::CLEAR, [&](const render::DisplayItem& later) {
            const Node* over = WindowOf(*later.node);
            return !over || over == window;
        });

        // A hairline outline edges the letters but does not carry them; a wider one is what they stand on.
        const bool outlined = text.outlineWidth * item.toPixels.yAxis.Length() >= OUTLINE_GROUND_PIXELS;
        const float alpha = ShownAlpha(object, item);
        const float outlineAlpha = text.outlineColor.a * alpha;
        std::map<std::uint32_t, std::vector<float>> contrastsByInk;
        std::size_t inked = 0;
        std::size_t hidden = 0;
        for (int y = place.top; y < place.bottom; ++y) {
            for (int x = place.left; x < place.right; ++x) {
                const std::uint32_t letter = PixelAt(letters_, x, y);
                if (letter >> 24 < HALF_OPAQUE)
                    continue;
                ++inked;
                if (PixelAt(over_, x, y) >> 24 >= HALF_OPAQUE) {
                    ++hidden;
                    continue;
                }
                const Color under = ColorOf(PixelAt(behind_, x, y) | OPAQUE);
                const Color around = outlined ? Mixed(text.outlineColor, under, outlineAlpha) : under;
                const Color ink = Mixed(ColorOf(letter), under, alpha);
                contrastsByInk[InkKey(letter)].push_back(ContrastRatio(ink, around));
            }
        }

        std::vector<std::string> faults;
        const float covered = inked == 0 ? 1 : static_cast<float>(hidden) / static_cast<float>(inked);
        if (covered >= HIDDEN_SHARE)
            return faults;
        if (covered >= COVERED_SHARE)
            faults.push_back("covered " + std::to_string(std::lround(100 * covered)) + "%\t" + ScreenLine(object));
        if (IsCut(node, letters))
            faults.push_back("cut\t" + ScreenLine(object));
        // Each colour of its letters is judged on its own, so that one faint word among many is found.
        float least = INFINITY;
        for (auto& [ink, contrasts] : contrastsByInk) {
            if (contrasts.size() < std::max<std::size_t>(SMALLEST_INK, inked / 100))
                continue;
            const auto quantile = contrasts.begin() + static_cast<std::ptrdiff_t>(CONTRAST_QUANTILE * contrasts.size());
            std::ranges::nth_element(contrasts, quantile);
            least = std::min(least, *quantile);
        }
        if (least < LEAST_CONTRAST && !InDimmedControl(node))
            // Cut, not rounded, to a tenth, so that a fault never reads as the bar it misses.
            faults.push_back("contrast " + base::Fixed(std::floor(least * 10) / 10, 1) + "\t" + ScreenLine(object));
        return faults;
    }

private:
    static render::Surface NewSurface(cairo_format_t format)
    {
        return render::Surface(cairo_image_surface_create(format, SHOT_SIZE.width, SHOT_SIZE.height));
    }

    /// Paints the items over the place, or those that `keep` keeps, after filling it with `ground` where one is given.
    void Paint(const render::Surface& surface, const render::PixelRect& place,
               std::span<const render::DisplayItem> items, std::optional<Color> ground,
               const std::function<bool(const render::DisplayItem&)>& keep = {})
    {
        const render::Context cr(cairo_create(surface.get()));
        cairo_rectangle(cr.get(), place.left, place.top, place.Width(), place.Height());
        cairo_clip(cr.get());
        if (ground) {
            cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
            render::SetSource(cr.get(), *ground);
            cairo_paint(cr.get());
            cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
        }
        render::Painter painter(cr.get(), rasters_, items_, std::chrono::steady_clock::time_point::max());
        for (const render::DisplayItem& item : items) {
            if (!item.bounds.Within(place).Empty() && (!keep || keep(item)))
                painter.Paint(item, place);
        }
        cairo_surface_flush(surface.get());
    }

    static std::uint32_t PixelAt(const render::Surface& surface, int x, int y)
    {
        std::uint32_t pixel = 0;
        const unsigned char* row = cairo_image_surface_get_data(surface.get()) +
                                   static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface.get());
        std::memcpy(&pixel, row + 4 * static_cast<std::ptrdiff_t>(x), sizeof pixel);
        return pixel;
    }

    static constexpr std::uint32_t OPAQUE = 0xFF000000;

    /// Letters of one colour, whatever their edges: four bits of each channel.
    static std::uint32_t InkKey(std::uint32_t pixel)
    {
        const Color color = ColorOf(pixel);
        const auto channel = [](float value) { return static_cast<std::uint32_t>(std::lround(value * 15)); };
        return channel(color.r) << 8 | channel(color.g) << 4 | channel(color.b);
    }

    /// Of a premultiplied pixel.
    static Color ColorOf(std::uint32_t pixel)
    {
        const std::uint32_t alpha = pixel >> 24;
        const float scale = 1.f / static_cast<float>(std::max<std::uint32_t>(alpha, 1));
        const auto channel = [&](int shift) {
            return std::min(1.f, static_cast<float>((pixel >> shift) & 0xFF) * scale);
        };
        return {channel(16), channel(8), channel(0), 1};
    }

    render::DisplayList list_;
    render::RasterCache rasters_{32 << 20};
    render::ItemCache items_{SHOT_SIZE};
    render::Surface letters_ = NewSurface(CAIRO_FORMAT_ARGB32);
    render::Surface behind_ = NewSurface(CAIRO_FORMAT_RGB24);
    render::Surface over_ = NewSurface(CAIRO_FORMAT_ARGB32);
};

} // namespace

Object Lookup(std::string_view path)
{
    return path.starts_with('/') ? scene::Find(path) : scene::Find("/Canvas").Find(path);
}

bool IsVisible(Object object)
{
    if (!object || !object.ActiveInHierarchy())
        return false;
    const Node& node = object.GetNode();
    if (node.sprite)
        return true;
    const Rect bounds = CanvasBounds(node);
    float alpha = 1;
    for (const Node* above = &node; above; above = above->parent) {
        if (above->group && above->group->enabled)
            alpha *= above->group->alpha;
        if (above->mask && !Touches(bounds, CanvasBounds(*above)))
            return false;
    }
    const Rect canvas{scene::CANVAS_SIZE / -2, scene::CANVAS_SIZE / 2};
    return alpha >= FADED_OUT && node.ToCanvas().Determinant() != 0 && Touches(bounds, canvas.Grown(-1));
}

bool Overlap(Object a, Object b)
{
    return scene::CanvasBounds(a).Intersection(scene::CanvasBounds(b)).has_value();
}

std::string PlainText(Object object)
{
    const Node& node = object.GetNode();
    if (node.text)
        return node.text->rich ? scene::ParseRichText(*node.text->markup).plain : *node.text->markup;
    std::vector<Object> texts;
    CollectTexts(object, texts);
    std::vector<std::string> lines;
    lines.reserve(texts.size());
    for (const Object text : texts)
        lines.push_back(PlainText(text));
    return base::Join(lines, "\n");
}

std::vector<std::string> ScreenLines()
{
    std::vector<std::string> lines;
    for (const Object text : VisibleTexts())
        lines.push_back(ScreenLine(text));
    return lines;
}

std::vector<std::string> LegibilityFaults(Object object)
{
    std::vector<std::string> faults;
    const scene::Text& text = object.Text();
    const auto layout = text.Layout();
    const float pixels = layout->SmallestFontSize() * object.GetNode().ToCanvas().yAxis.Length() * SHOT_SIZE.height /
                         scene::CANVAS_SIZE.y;
    if (pixels < SMALLEST_LEGIBLE_PIXELS)
        faults.push_back(base::Fixed(pixels, 1) + " px\t" + ScreenLine(object));
    if (text.shrink && !text.fitWidth && !text.fitHeight && !layout->Fits())
        faults.push_back("spills\t" + ScreenLine(object));
    if (layout->MissesGlyphs())
        faults.push_back("no glyph\t" + ScreenLine(object));
    return faults;
}

std::vector<std::string> LegibilityFaults()
{
    std::vector<std::string> faults;
    ShotPainter shot;
    for (const Object object : VisibleTexts()) {
        std::ranges::move(LegibilityFaults(object), std::back_inserter(faults));
        std::ranges::move(shot.Faults(object), std::back_inserter(faults));
    }
    return faults;
}

} // namespace test
