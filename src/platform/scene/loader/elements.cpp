/*
 * Turns one element of a scene file into a node in two steps. BeginElement creates the node under
 * its parent, places it, adds the components of its kind and returns the node with its unit, which
 * the element's children need for their own placement. FinishElement runs once the children exist,
 * because sliders, scroll views, input fields and dropdowns refer to them by name. Both steps must
 * get the same Attributes, since the second ends by refusing whatever neither has read.
 */
#include "platform/scene/loader/elements.h"

#include "base/text.h"
#include "platform/scene/node.h"

#include <array>
#include <stdexcept>

namespace scene {
namespace {

constexpr double BOARD_SPRITE_SIZE = 0.32;
constexpr double DEFAULT_FONT = 25;
constexpr double SCROLLBAR_WIDTH = 6;
// A plain shape must have more alpha than this to stop taps by default.
constexpr float OPAQUE_ENOUGH_TO_HIT = 0.5f;

/// One element's node with its attributes; converts the file's canvas units to the node's own.
struct Element {
    Node& node;
    Attributes& attributes;
    // Canvas units per unit of the node: at 0.5, a length of 10 in the file becomes 20 on the
    // node.
    double unit;

    float Length(std::string_view name, double otherwise = 0) const
    {
        return static_cast<float>(attributes.Number(name).value_or(otherwise) / unit);
    }
    // For values that are no lengths on the canvas, such as ratios, counts and angles; the unit is
    // left out of it.
    float Number(std::string_view name, double otherwise) const
    {
        return static_cast<float>(attributes.Number(name).value_or(otherwise));
    }
};

// ---- Placement ----

/// What a file says of one axis, in canvas units.
struct AxisWishes {
    // Distances inwards from the parent's left or bottom edge, and in `high` from its right or top
    // edge.
    std::optional<double> low;
    std::optional<double> high;
    std::optional<double> size;
    std::optional<double> offset;
    // Matters only for an axis without edges; an edge brings its own anchor of 0 or 1.
    double anchor = 0.5;
    double pivot = 0.5;
};

// Anchors are fractions of the parent, the position is in the parent's units and sizeDelta in the
// node's own.
struct AxisPlacement {
    float anchorMin;
    float anchorMax;
    float position;
    float sizeDelta;
};

/// `parentSize` is in the parent's units.
AxisPlacement PlaceAxis(AxisWishes axis, double parentSize, double parentUnit, double unit)
{
    // An offset excludes both edges but goes with a size. Without an offset, two edges already
    // settle the size, so any two of the three may be given but not all.
    if (axis.offset ? axis.low || axis.high : axis.low && axis.high && axis.size)
        throw std::invalid_argument("an axis has too many of its edges, size and offset");
    const auto result = [&](double min, double max, double position, double size) {
        // sizeDelta is what the node has beyond the stretch between its anchors. With equal
        // anchors it is the whole size; stretched over a parent of 400 and 360 wide at unit 1, it
        // is -40.
        const double sizeDelta = size / unit - (max - min) * parentSize;
        return AxisPlacement{static_cast<float>(min), static_cast<float>(max),
                             static_cast<float>(position / parentUnit), static_cast<float>(sizeDelta)};
    };
    // The parent's size in canvas units, like the wishes.
    const double whole = parentSize * parentUnit;
    // Pinned to the anchor; without a size the node is as large as its parent.
    if (axis.offset || (axis.size && !axis.low && !axis.high))
        return result(axis.anchor, axis.anchor, axis.offset.value_or(0), axis.size.value_or(whole));
    const double low = axis.low.value_or(0);
    const double high = axis.high.value_or(0);
    // Stretched between the edges, a missing one counting as 0, so an axis with no wishes fills
    // the parent. With 10 and 30 in a parent of 400 and a pivot of 0.5, the position is 10 - 40 *
    // 0.5 = -10 and the size 360: the middle lies at 190 instead of 200.
    if (!axis.size)
        return result(0, 1, low - (low + high) * axis.pivot, whole - low - high);
    // The position is that of the pivot: a low edge of 10, a size of 100 and a pivot of 0.5 give
    // 60. Measured from the high edge below, the same numbers give -60.
    if (axis.low)
        return result(0, 0, low + *axis.size * axis.pivot, *axis.size);
    return result(1, 1, -high - *axis.size * (1 - axis.pivot), *axis.size);
}

// Reads the parent's size, so the parent has to be placed before its children.
void Place(const Element& element, double parentUnit)
{
    Attributes& attributes = element.attributes;
    const auto inset = attributes.Number("inset");
    // An edge of its own overrides the inset: "inset" 8 with "top" 40 leaves 8 on the other three
    // sides. As an inset sets both edges of both axes, adding a size or an offset to it throws.
    const auto edge = [&](std::string_view name) { return attributes.Has(name) ? attributes.Number(name) : inset; };
    const Vec2 pivot = attributes.Fraction("pivot").value_or(Vec2{0.5f, 0.5f});
    const Vec2 anchor = attributes.Fraction("anchor").value_or(Vec2{0.5f, 0.5f});
    const Vec2 parentSize = element.node.parent->Size();
    const AxisPlacement x =
        PlaceAxis({edge("left"), edge("right"), attributes.Number("w"), attributes.Number("x"), anchor.x, pivot.x},
                  parentSize.x, parentUnit, element.unit);
    const AxisPlacement y =
        PlaceAxis({edge("bottom"), edge("top"), attributes.Number("h"), attributes.Number("y"), anchor.y, pivot.y},
                  parentSize.y, parentUnit, element.unit);

    Node& node = element.node;
    node.pivot = pivot;
    node.anchorMin = Vec2{x.anchorMin, y.anchorMin};
    node.anchorMax = Vec2{x.anchorMax, y.anchorMax};
    node.anchoredPosition = Vec2{x.position, y.position};
    node.sizeDelta = Vec2{x.sizeDelta, y.sizeDelta};
}

// ---- Components ----

Picture ReadPicture(Attributes& attributes)
{
    const std::string name = attributes.Text("sprite").value_or("");
    Picture picture = name.empty() ? Picture() : Picture::Find(name);
    if (!name.empty() && !picture)
        throw std::invalid_argument("unknown sprite '" + name + "'");
    return picture;
}

void AddControl(const Element& element)
{
    Attributes& attributes = element.attributes;
    Control& control = element.node.control.emplace();
    control.interactable = attributes.Flag("interactable", true);
    // "none" is the only word allowed, so the attribute's mere presence turns feedback off.
    control.feedback = !attributes.Choice("feedback", {"none"});
    const std::string disabled = attributes.Text("disabled").value_or("dim");
    control.dimsWhenDisabled = disabled == "dim";
    // Anything but the two words is read a second time, now as a colour, and throws if it is none.
    if (disabled != "dim" && disabled != "none")
        control.disabledColor = attributes.Colour("disabled");
}

void AddImage(const Element& element, Color defaultColor)
{
    Attributes& attributes = element.attributes;
    Image& image = element.node.image.emplace();
    image.enabled = attributes.Flag("enabled", true);
    image.drawsShape = !attributes.Has("sprite");
    image.picture = ReadPicture(attributes);
    image.color = attributes.Colour("color").value_or(defaultColor);
    image.slice = element.Length("slice");
    // A sliced picture is meant to stretch, so it keeps its aspect only when told to.
    image.preserveAspect = attributes.Flag("aspect", image.slice == 0);
    image.fillCenter = attributes.Flag("fill-center", true);
    image.radius = element.Length("radius");
    image.shade = element.Number("shade", 0);
    image.shadow = element.Length("shadow");
    image.ring = element.Length("ring");
    image.borderWidth = element.Length("border");
    image.borderColor = attributes.Colour("border-color").value_or(colors::WHITE);
    // The index is cast to the enumerator, so the words must stay in the order of Image::Fill.
    image.fill = Image::Fill(attributes.Choice("fill", {"none", "horizontal", "vertical", "radial"}).value_or(0));
    image.fillAmount = element.Number("amount", 1);
    image.fillClockwise = attributes.Flag("clockwise", true);
    image.alphaHitMinimum = element.Number("alpha-hit", 0);

    const Node& node = element.node;
    // Looks at components already on the node, so the control, slider or scroll view has to be
    // added before the image. A slider that cannot be dragged lets taps through.
    const bool handlesTaps = (node.control && (!node.slider || node.slider->draggable)) || node.scrollView;
    // A shape that is filled and fairly opaque stops taps even without a control; a picture or a
    // ring does not. "hit" overrules either default.
    const bool solid = image.drawsShape && image.ring == 0 && image.color->a > OPAQUE_ENOUGH_TO_HIT;
    image.takesTaps = attributes.Flag("hit", handlesTaps || solid);
}

void MakeImage(const Element& element)
{
    AddImage(element, colors::WHITE);
}

void MakeButton(const Element& element)
{
    // Comes before the image, which takes taps by default because it finds the control.
    AddControl(element);
    MakeImage(element);
}

void MakeText(const Element& element)
{
    Attributes& attributes = element.attributes;
    Text& text = element.node.text.emplace();
    text.enabled = attributes.Flag("enabled", true);
    // A backslash followed by an n in the file becomes a line break.
    text.markup = base::ReplaceAll(attributes.Text("text").value_or(""), "\\n", "\n");
    text.color = attributes.Colour("color").value_or(colors::WHITE);
    text.fontSize = element.Length("font", DEFAULT_FONT);
    text.weight = static_cast<int>(element.Number("weight", *text.weight));
    text.font = attributes.Flag("mono", false) ? Text::Font::Mono : Text::Font::Sans;
    text.align = attributes.Fraction("align").value_or(text.align);
    text.lineSpacing = element.Number("spacing", 1);
    text.rich = attributes.Flag("rich", true);
    text.wrap = attributes.Flag("wrap", true);
    text.shrink = attributes.Flag("shrink", true);
    const int fit = attributes.Choice("fit", {"none", "width", "height", "both"}).value_or(0);
    // The choices serve as bits: width is 1, height is 2 and both is 3.
    text.fitWidth = (fit & 1) != 0;
    text.fitHeight = (fit & 2) != 0;
    // The control can only come from the "button" flag, which BeginElement handles before it makes
    // the text.
    text.takesTaps = attributes.Flag("hit", element.node.control.has_value());
    text.words = attributes.Text("words").value_or("");
}

// Adds a stretched child as the slider's fill, replacing any "fill-part". The slider's image must
// exist by now, as the bar takes over its radius.
void AddBar(const Element& element, Color color)
{
    const Object bar = CreateImage("Fill", Object(element.node));
    bar.SetAnchors({0, 0}, {1, 1});
    bar.SetColor(color);
    bar.Image().radius = element.node.image->radius;
    element.node.slider->fillPath = bar.Name();
}

void MakeSlider(const Element& element)
{
    Attributes& attributes = element.attributes;
    Slider& slider = element.node.slider.emplace();
    slider.direction = Slider::Direction(attributes.Choice("direction", {"right", "left", "up", "down"}).value_or(0));
    slider.wholeNumbers = attributes.Flag("whole", false);
    slider.draggable = attributes.Flag("draggable", false);
    // The range goes first, because a slider without a "value" starts at the new minimum.
    slider.SetRange(element.Number("min", slider.Min()), element.Number("max", slider.Max()));
    slider.SetValue(element.Number("value", slider.Min()));
    slider.fillPath = attributes.Text("fill-part").value_or("");
    slider.handlePath = attributes.Text("handle-part").value_or("");
    AddControl(element);
    // Without feedback VisibleFeatures does not count the slider as a control.
    element.node.control->feedback = false;
    AddImage(element, colors::CLEAR);
    if (const auto color = attributes.Colour("bar"))
        AddBar(element, *color);
}

void MakeScrollView(const Element& element)
{
    Attributes& attributes = element.attributes;
    ScrollView& view = element.node.scrollView.emplace();
    view.horizontal = attributes.Flag("horizontal", false);
    // Vertical is the default only while horizontal is off; a view that scrolls both ways has to
    // name both.
    view.vertical = attributes.Flag("vertical", !view.horizontal);
    view.inertia = attributes.Flag("inertia", true);
    view.elastic = attributes.Flag("elastic", true);
    element.node.mask = true;
    AddImage(element, colors::CLEAR);
}

void MakeInputField(const Element& element)
{
    InputField& field = element.node.inputField.emplace();
    field.multiLine = element.attributes.Flag("multiline", false);
    field.readOnly = element.attributes.Flag("readonly", false);
    // Insert takes 0 as no limit.
    field.characterLimit = static_cast<int>(element.Number("limit", 0));
    element.node.mask = true;
    MakeButton(element);
    element.node.control->feedback = false;
}

void MakeDropdown(const Element& element)
{
    element.node.dropdown.emplace();
    MakeButton(element);
}

// Takes position and size as they are written, without unit, edges or anchors; BeginElement leaves
// out Place for this kind.
void MakeBoardSprite(const Element& element)
{
    Sprite& sprite = element.node.sprite.emplace();
    sprite.picture = ReadPicture(element.attributes);
    sprite.color = element.attributes.Colour("color").value_or(colors::WHITE);
    sprite.order = static_cast<int>(element.Number("order", 0));
    element.node.anchoredPosition = Vec2{element.Number("x", 0), element.Number("y", 0)};
    element.node.sizeDelta = Vec2{element.Number("w", BOARD_SPRITE_SIZE), element.Number("h", BOARD_SPRITE_SIZE)};
}

struct ElementKind {
    std::string_view name;
    void (*make)(const Element&);
};

constexpr std::array KINDS{
    ElementKind{"node", [](const Element&) {}}, ElementKind{"image", MakeImage},
    ElementKind{"button", MakeButton},          ElementKind{"text", MakeText},
    ElementKind{"slider", MakeSlider},          ElementKind{"scroll", MakeScrollView},
    ElementKind{"input", MakeInputField},       ElementKind{"dropdown", MakeDropdown},
    ElementKind{"sprite", MakeBoardSprite},
};

void ReadCommon(const Element& element)
{
    Attributes& attributes = element.attributes;
    const Object object(element.node);
    object.SetTag(attributes.Text("tag").value_or(""));
    object.SetRotation(element.Number("rotation", 0));
    element.node.active = attributes.Flag("active", true);
    // Falls back on what the maker chose, so scroll views and input fields stay masked unless the
    // file says otherwise.
    element.node.mask = attributes.Flag("mask", element.node.mask);
    element.node.snap = attributes.Flag("snap", false);
    // An "alpha" alone is enough to create the group.
    if (attributes.Flag("group", false) || attributes.Has("alpha"))
        object.Group().alpha = element.Number("alpha", 1);
    // Without "outline" the other two stay unread, and CheckAllRead refuses them if they are the
    // element's own.
    if (attributes.Has("outline")) {
        Outline& outline = object.Outline();
        outline.width = element.Length("outline");
        outline.color = attributes.Colour("outline-color").value_or(colors::WHITE);
        outline.enabled = attributes.Flag("outline-on", true);
    }
}

} // namespace

Loaded BeginElement(std::string_view kind, Attributes& attributes, const Loaded& parent)
{
    const auto* known = std::ranges::find(KINDS, kind, &ElementKind::name);
    if (known == KINDS.end())
        throw std::invalid_argument("unknown element <" + std::string(kind) + ">");

    const Object object = Create(attributes.Text("name").value_or(std::string(kind)), parent.object);
    // "unit" is absolute and "scale" relative to the parent: under a parent at 0.5, a unit of 1
    // gives a scale of 2. With both given, "scale" stays unread and is later refused as
    // contradictory.
    const double scale =
        attributes.Has("unit") ? *attributes.Number("unit") / parent.unit : attributes.Number("scale").value_or(1);
    // Written this way round so that it also catches NaN.
    if (!(scale > 0))
        throw std::invalid_argument("a scale must be above 0");
    object.SetScale(static_cast<float>(scale));

    const Element element{object.GetNode(), attributes, parent.unit * scale};
    if (kind != "sprite")
        Place(element, parent.unit);
    // Has to precede the maker, since images and texts take taps by default when they find a
    // control.
    if (attributes.Flag("button", false))
        AddControl(element);
    known->make(element);
    // Follows the maker, whose mask setting serves as the default.
    ReadCommon(element);
    element.node.AdoptComponents();
    return {object, element.unit};
}

void FinishElement(const Loaded& element, Attributes& attributes)
{
    const Object object = element.object;
    Node& node = object.GetNode();
    if (node.slider)
        node.slider->PlaceParts();
    if (node.scrollView) {
        const auto content = attributes.Text("content");
        // Without a name, the first child is the content.
        node.scrollView->contentPath = content ? *content : object.Child(0).Name();
        node.scrollView->Content(); // throws when there is none
        if (const auto name = attributes.Text("scrollbar"))
            AddScrollbar(object, *name, static_cast<float>(SCROLLBAR_WIDTH / element.unit));
    }
    if (node.inputField) {
        // Overrules what the "Text" child set for itself. Markup stays off unless the field asks
        // for it, and lines wrap only in a multi-line field.
        Text& text = object.Find("Text").Text();
        text.rich = attributes.Flag("rich", false);
        text.shrink = false;
        text.wrap = node.inputField->multiLine;
    }
    if (node.dropdown)
        object.Find("Label").Text(); // throws when there is none
    // Stays last, because "content" and "scrollbar" are read only above; on an element without a
    // scroll view they are refused here.
    attributes.CheckAllRead();
}

} // namespace scene
