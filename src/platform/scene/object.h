#pragma once

#include "platform/geometry.h"
#include "platform/picture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scene {

struct Node;
// The components: platform/scene/widgets.h.
struct Image;
struct Text;
struct Sprite;
struct Outline;
struct Group;
class Slider;
class ScrollView;
class InputField;
class Dropdown;
class Behaviour;

/// In the order in which one press delivers them.
enum class PointerEvent { Down, PotentialDrag, BeginDrag, Up, Click, EndDrag };
using Handler = std::function<void()>;

/// A checked handle of one object of the scene. Using an empty or dead handle, or asking for a component that the
/// object lacks, throws std::logic_error.
class Object {
public:
    Object() = default;
    explicit Object(const Node& node);

    /// False when empty or destroyed. A destroyed object can still be used until the end of that frame.
    explicit operator bool() const;
    bool operator==(const Object&) const = default;

    // ---- The tree ----

    const std::string& Name() const;
    void SetName(std::string name) const;
    std::string Path() const;
    const std::string& Tag() const;
    void SetTag(std::string tag) const;

    Object Parent() const;
    int ChildCount() const;
    Object Child(int index) const;
    std::vector<Object> Children() const;
    /// The descendant at a relative path such as "Panel/Text", active or not. Throws, naming the path, without one.
    Object Find(std::string_view path) const;
    /// As `Find`, but gives an empty handle.
    Object TryFind(std::string_view path) const;
    /// Later siblings are drawn over earlier ones.
    void SetAsFirstSibling() const;
    void SetAsLastSibling() const;

    /// An active copy of the whole subtree as the last child of `parent`. Listeners and behaviours are not copied.
    Object Clone(Object parent) const;
    /// Takes it out of the scene at once and frees it at the end of the frame. Does nothing when empty or destroyed.
    void Destroy() const;

    /// The object's own flag, whatever its parents'.
    bool Active() const;
    void SetActive(bool active) const;
    void Show() const { SetActive(true); }
    void Hide() const { SetActive(false); }
    bool ActiveInHierarchy() const;

    // ---- Place and size, in the parent's units. Local and anchored position are two views of one state. ----

    /// The local position: from the parent's pivot to this pivot.
    Vec2 Position() const;
    void SetPosition(Vec2 position) const;
    void SetX(float x) const { SetPosition({x, Position().y}); }
    void SetY(float y) const { SetPosition({Position().x, y}); }
    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position) const;
    void SetAnchoredX(float x) const { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) const { SetAnchoredPosition({AnchoredPosition().x, y}); }
    void SetAnchors(Vec2 min, Vec2 max) const;
    void SetPivot(Vec2 pivot) const;

    /// The size beyond the anchors' span, in its own units: the whole size on an axis that does not stretch.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 size) const;
    void SetWidth(float width) const { SetSizeDelta({width, SizeDelta().y}); }
    void SetHeight(float height) const { SetSizeDelta({SizeDelta().x, height}); }
    /// The rectangle's real size in its own units; a fitted text is measured now, also while hidden.
    Vec2 Size() const;

    Vec2 Scale() const;
    void SetScale(Vec2 scale) const;
    void SetScale(float scale) const { SetScale({scale, scale}); }
    /// Degrees counter-clockwise, from 0 up to 360.
    float Rotation() const;
    void SetRotation(float degrees) const;

    /// Between its own units, counted from its pivot, and canvas units (world units for board objects).
    Vec2 LocalToCanvas(Vec2 point = {}) const;
    Vec2 CanvasToLocal(Vec2 point) const;

    // ---- What is asked most, of whichever component has it ----

    /// Of a text or an input field.
    const std::string& GetText() const;
    void SetText(std::string text) const;
    /// Of a text, an image or a board sprite.
    Color GetColor() const;
    void SetColor(Color color) const;
    void SetColorAlpha(float alpha) const { SetColor(GetColor().WithAlpha(alpha)); }
    /// Of an image or a board sprite.
    Picture GetSprite() const;
    void SetSprite(Picture picture) const;
    /// Of a slider.
    float Value() const;
    void SetValue(float value) const;
    /// Of a button, slider, input field or drop-down. One that is not interactable looks disabled and takes no click.
    bool Interactable() const;
    void SetInteractable(bool interactable) const;
    /// Of a control that would refuse now: it looks disabled, but a tap still reaches it, so that it can say why.
    void SetLooksDisabled(bool looksDisabled) const;
    /// How it looks while disabled: in that colour, or dimmed when there is none.
    void SetDisabledColor(std::optional<Color> color) const;

    // ---- Components ----

    scene::Image& Image() const;
    scene::Text& Text() const;
    scene::Sprite& Sprite() const;
    scene::Slider& Slider() const;
    scene::ScrollView& ScrollView() const;
    scene::InputField& InputField() const;
    scene::Dropdown& Dropdown() const;
    /// These two are added on first use.
    scene::Outline& Outline() const;
    scene::Group& Group() const;
    bool IsButton() const;

    // ---- Pointer listeners; the pointer itself is in platform/input.h ----

    /// Listeners of one event run in the order they were added. One may change the scene and the listeners freely.
    void On(PointerEvent event, Handler handler) const;
    /// Also makes the object a button.
    void OnClick(Handler handler) const { On(PointerEvent::Click, std::move(handler)); }
    bool HasListener(PointerEvent event) const;

    // ---- Behaviours: platform/scene/behaviour.h ----

    template <typename T, typename... Arguments>
    T& Add(Arguments&&... arguments) const
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    /// Its first behaviour of that type, or null.
    template <typename T>
    T* Get() const
    {
        return static_cast<T*>(FindBehaviour([](Behaviour* behaviour) { return dynamic_cast<T*>(behaviour); }));
    }

    /// For the scene layer and the renderer.
    Node& GetNode() const;

private:
    Behaviour& Attach(std::unique_ptr<Behaviour> behaviour) const;
    Behaviour* FindBehaviour(const std::function<bool(Behaviour*)>& matches) const;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0; ///< 0 in an empty handle
};

/// The object at an absolute path such as "/Canvas/notice", active or not. Throws, naming the path, without one.
Object Find(std::string_view path);
Object TryFind(std::string_view path);
/// Every object with that tag, hidden ones too, in the order they were tagged.
std::vector<Object> FindByTag(std::string_view tag);

/// A new active object of size 0 at its parent's centre; `CreateImage` gives it a white image.
Object Create(std::string name, Object parent);
Object CreateImage(std::string name, Object parent);

} // namespace scene
