// Access to an object's components and listeners.
#include "platform/scene/node.h"

#include <stdexcept>

namespace scene {
namespace {

// Turns an absent component into an exception that names the object's path and the kind, so that
// callers get a reference they needn't test.
template <typename Component>
Component& Require(const Object& object, std::optional<Component>& component, const char* kind)
{
    if (!component)
        throw std::logic_error(object.Path() + " has no " + kind);
    return *component;
}

// Text comes first, then the board sprite, then the image. An object with none of them throws from
// `Image()`, so the message speaks of an image.
Watched<Color>& ColorOf(const Object& object)
{
    Node& node = object.GetNode();
    if (node.text)
        return node.text->color;
    return node.sprite ? node.sprite->color : object.Image().color;
}

// Text is passed over here, unlike in ColorOf: on an object with both a text and an image but no
// sprite, SetColor tints the text while SetSprite changes the image.
Watched<Picture>& PictureOf(const Object& object)
{
    Node& node = object.GetNode();
    return node.sprite ? node.sprite->picture : object.Image().picture;
}

} // namespace

Image& Object::Image() const
{
    return Require(*this, GetNode().image, "image");
}

Text& Object::Text() const
{
    return Require(*this, GetNode().text, "text");
}

Sprite& Object::Sprite() const
{
    return Require(*this, GetNode().sprite, "board sprite");
}

Slider& Object::Slider() const
{
    return Require(*this, GetNode().slider, "slider");
}

ScrollView& Object::ScrollView() const
{
    return Require(*this, GetNode().scrollView, "scroll view");
}

InputField& Object::InputField() const
{
    return Require(*this, GetNode().inputField, "input field");
}

Dropdown& Object::Dropdown() const
{
    return Require(*this, GetNode().dropdown, "drop-down");
}

Outline& Object::Outline() const
{
    auto& outline = GetNode().outline;
    // Unlike the accessors above, asking creates: the first call adds an outline to the object, so
    // this can't serve to test for one. Group does the same.
    return outline ? *outline : outline.emplace();
}

Group& Object::Group() const
{
    auto& group = GetNode().group;
    return group ? *group : group.emplace();
}

bool Object::IsButton() const
{
    const Node& node = GetNode();
    // The control alone doesn't tell, since sliders, input fields and drop-downs may have one too.
    // An object that merely got a click listener through `On` counts as a button.
    return node.control && !node.slider && !node.inputField && !node.dropdown;
}

const std::string& Object::GetText() const
{
    const Node& node = GetNode();
    return node.inputField ? node.inputField->GetText() : *Text().markup;
}

void Object::SetText(std::string text) const
{
    Node& node = GetNode();
    // An input field wins over a text on the same object, as it does in GetText, so both work on
    // the same component.
    if (node.inputField)
        node.inputField->SetText(std::move(text));
    else
        Text().markup = std::move(text);
}

Color Object::GetColor() const
{
    return ColorOf(*this);
}

void Object::SetColor(Color color) const
{
    ColorOf(*this) = color;
}

Picture Object::GetSprite() const
{
    return PictureOf(*this);
}

void Object::SetSprite(Picture picture) const
{
    PictureOf(*this) = std::move(picture);
}

float Object::Value() const
{
    return Slider().Value();
}

void Object::SetValue(float value) const
{
    Slider().SetValue(value);
}

bool Object::Interactable() const
{
    return Require(*this, GetNode().control, "control").interactable;
}

void Object::SetInteractable(bool interactable) const
{
    Require(*this, GetNode().control, "control").interactable = interactable;
}

void Object::SetLooksDisabled(bool looksDisabled) const
{
    Require(*this, GetNode().control, "control").looksDisabled = looksDisabled;
}

void Object::SetDisabledColor(std::optional<Color> color) const
{
    Control& control = Require(*this, GetNode().control, "control");
    // The two settings move together: a colour switches the dimming off, while no colour switches
    // it on and clears the one set before.
    control.dimsWhenDisabled = !color;
    control.disabledColor = color;
}

bool Node::Listens(PointerEvent event) const
{
    return std::ranges::any_of(listeners, [event](const Listener& listener) { return listener.event == event; });
}

void Object::On(PointerEvent event, Handler handler) const
{
    Node& node = GetNode();
    // Handlers add up: a second one for the same event is kept behind the first.
    node.listeners.push_back({event, std::move(handler)});
    // Of the events only a click makes a control, and a control already there keeps its settings.
    if (event == PointerEvent::Click && !node.control)
        node.control.emplace();
    // Whatever the event, an image or text that exists by now starts taking taps; one added later
    // isn't reached by this call.
    if (node.image)
        node.image->takesTaps = true;
    if (node.text)
        node.text->takesTaps = true;
}

bool Object::HasListener(PointerEvent event) const
{
    return GetNode().Listens(event);
}

} // namespace scene
