#include "driver/screen.h"

#include "base/text.h"
#include "platform/render/text_layout.h"
#include "platform/scene/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/rich_text.h"

#include <algorithm>
#include <iterator>

namespace test {
namespace {

using scene::Node;
using scene::Object;
using scene::Rect;

constexpr float FADED_OUT = 0.02f;
constexpr float SMALLEST_LEGIBLE_PIXELS = 10.9f;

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
    for (const Object object : VisibleTexts())
        std::ranges::move(LegibilityFaults(object), std::back_inserter(faults));
    return faults;
}

} // namespace test
