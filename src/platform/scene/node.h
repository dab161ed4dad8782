// What stands behind an `Object`. Only the scene layer, the renderer and the play driver look in here.
#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/transform.h"
#include "platform/scene/widgets.h"

namespace scene {

/// Counts the changes to which objects are switched on and which are there at all.
inline std::uint64_t hierarchyRevision = 1;

/// Whether an object is switched on. A change also raises `hierarchyRevision`, so that the objects below it ask again
/// whether they are shown.
class ActiveFlag {
public:
    ActiveFlag() = default;
    ActiveFlag(const ActiveFlag&) = default;
    ActiveFlag& operator=(const ActiveFlag& other) { return *this = static_cast<bool>(other); }
    ActiveFlag& operator=(bool active)
    {
        if (active != value_) {
            value_ = active;
            ++hierarchyRevision;
        }
        return *this;
    }
    operator bool() const { return value_; }

private:
    Watched<bool> value_{true};
};

/// What buttons, sliders, input fields and drop-downs have in common.
struct Control {
    Watched<bool> interactable{true};
    /// Drawn as disabled while it still takes the tap, to which it answers why it refuses.
    Watched<bool> looksDisabled{false};
    bool feedback = true;
    Watched<bool> dimsWhenDisabled{true};
    /// The colour of its image while disabled, in place of the dimming.
    Watched<std::optional<Color>> disabledColor;
};

/// The part of a node that a copy takes over.
struct NodeData {
    std::string name;
    ActiveFlag active;
    Watched<Vec2> anchorMin{{0.5f, 0.5f}};
    Watched<Vec2> anchorMax{{0.5f, 0.5f}};
    Watched<Vec2> pivot{{0.5f, 0.5f}};
    Watched<Vec2> anchoredPosition;
    Watched<Vec2> sizeDelta;
    Watched<Vec2> scale{{1, 1}};
    Watched<float> rotation;
    bool mask = false;
    bool snap = false; ///< drawn at whole pixels

    /// The local position as it was last written, so that it reads back exactly while the anchor stays put.
    struct WrittenPosition {
        Vec2 anchor;
        Vec2 local;
    };
    std::optional<WrittenPosition> written;

    std::optional<Sprite> sprite;
    std::optional<Image> image;
    std::optional<Text> text;
    std::optional<Outline> outline;
    std::optional<Group> group;
    std::optional<Control> control;
    std::optional<Slider> slider;
    std::optional<ScrollView> scrollView;
    std::optional<InputField> inputField;
    std::optional<Dropdown> dropdown;
};

struct Node : NodeData {
    struct Listener {
        PointerEvent event;
        Handler handler;
    };

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool destroyed = false;
    std::string tag;
    Node* parent = nullptr;
    std::vector<Node*> children;
    std::vector<Listener> listeners;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    /// Whether it and all its ancestors are switched on, as it was at `hierarchyRevision` `activeCheckedAt`.
    mutable bool activeInHierarchy = false;
    mutable std::uint64_t activeCheckedAt = 0;

    Vec2 Size() const;
    /// Its rectangle in its own units, counted from its pivot.
    Rect LocalRect() const;
    /// Where its anchor lies in the parent.
    Vec2 AnchorPoint() const;
    Vec2 Position() const;
    Transform ToParent() const;
    Transform ToCanvas() const;
    bool Listens(PointerEvent event) const;

    /// Tells the components whose they are; call it after adding one that needs to know.
    void AdoptComponents();
};

/// The nameless parent of "/Canvas" and of the board's objects.
Node& Root();

/// Adds to `changed` the objects whose values the changes after revision `since` wrote. False when that cannot be
/// told: a change was not to a value of an object, or it is too long ago.
bool ChangedSince(std::uint64_t since, std::vector<const Node*>& changed);

/// Where a text's layout has its top left corner, in the text's own units.
Vec2 TextOrigin(const Node& textNode, const render::TextLayout& layout);
/// The focused input field whose text this node shows, or null.
const InputField* EditorOf(const Node& textNode);

/// The controls that the pointer is over and is pressing, and the input field that takes the keys.
inline Watched<Object> hoveredControl;
inline Watched<Object> pressedControl;
inline Watched<Object> focusedField;

/// Runs the listeners of a widget from a copy of their list, which one of them may change.
template <typename Listeners, typename Value>
void Notify(Listeners listeners, Value value)
{
    for (const auto& listener : listeners)
        listener(value);
}

/// A scrollbar for a scroll view, `width` wide in the view's own units.
void AddScrollbar(Object view, const std::string& name, float width);

void ForgetTheme();

} // namespace scene
