// The components that an object can carry. Reach them through `Object`, and keep the handle, not the reference.
#pragma once

#include "platform/scene/object.h"
#include "platform/scene/watched.h"

#include <optional>

namespace render {
class TextLayout;
}

namespace scene {

/// A picture or, without one, a rounded rectangle. Lengths are in the object's own units.
struct Image {
    enum class Fill { None, Horizontal, Vertical, Radial };

    Watched<bool> enabled{true}; ///< when off it is neither drawn nor hit
    Watched<Picture> picture;
    Watched<Color> color; ///< multiplied into the picture
    Watched<bool> preserveAspect;
    Watched<float> slice; ///< above 0: nine-slice, the outer quarters of the picture drawn this wide
    Watched<bool> fillCenter{true};

    Watched<bool> drawsShape{true}; ///< whether the rectangle stands in for a missing picture
    Watched<float> radius;
    Watched<float> shade;  ///< how much darker the rectangle is at its foot, 0 to 1
    Watched<float> shadow; ///< reach of a soft shadow around the rectangle
    Watched<float> ring;   ///< above 0: only a band this wide along the edge is painted
    Watched<float> borderWidth;
    Watched<Color> borderColor;

    Watched<Fill> fill;
    Watched<float> fillAmount{1}; ///< drawn clamped to 0..1; from the left, the bottom or twelve o'clock
    Watched<bool> fillClockwise{true};

    bool takesTaps = false;    ///< also at alpha 0
    float alphaHitMinimum = 0; ///< above 0: hit only where the picture is at least this opaque
};

struct Text {
    enum class Font { Sans, Mono };

    Watched<bool> enabled{true};
    Watched<std::string> markup;
    Watched<Color> color;
    Watched<float> fontSize{28}; ///< in the object's own units, like the <size> tag
    Watched<float> lineSpacing{1};
    Watched<Font> font;
    Watched<int> weight{400};
    Watched<Vec2> align{{0.5f, 0.5f}}; ///< (0, 1) is top left
    Watched<bool> rich{true};
    Watched<bool> wrap{true};
    Watched<bool> shrink{true}; ///< drawn smaller where it would not fit its rectangle
    Watched<bool> fitWidth;     ///< the rectangle follows the text
    Watched<bool> fitHeight;
    bool takesTaps = false;
    /// The key of the game's own words that fill it in the player's language, or empty.
    std::string words;

    /// The size it needs at full font size, measured now: unwrapped, and wrapped to the rectangle's width.
    float PreferredWidth() const;
    float PreferredHeight() const { return HeightAt(owner.Size().x); }
    float HeightAt(float width) const;
    /// As it is drawn in its rectangle.
    std::shared_ptr<const render::TextLayout> Layout() const;

    Object owner;

private:
    mutable std::shared_ptr<const render::TextLayout> unwrapped_;
    mutable std::shared_ptr<const render::TextLayout> wrapped_;
    mutable std::shared_ptr<const render::TextLayout> drawn_;
};

/// A picture on the board. At scale 1 it is `SizeDelta` world units large, whichever picture it shows.
struct Sprite {
    Watched<Picture> picture;
    Watched<Color> color;
    Watched<bool> flipX; ///< flips apply before the rotation
    Watched<bool> flipY;
    Watched<int> order; ///< higher orders are drawn later
};

/// A line around an image's rectangle or a text's letters.
struct Outline {
    Watched<bool> enabled;
    Watched<Color> color;
    Watched<float> width{1}; ///< in the object's own units
};

/// Fades a whole subtree.
struct Group {
    Watched<bool> enabled{true};
    Watched<float> alpha{1};
    bool takesTaps = true; ///< when off, taps pass through the subtree
};

/// A bar or a control. It stretches its fill child and moves its handle child.
class Slider {
public:
    enum class Direction { Right, Left, Up, Down };

    float Value() const { return value_; }
    /// Clamps, and fires the change listeners at once when the value really changes.
    void SetValue(float value);
    /// The value's place in the range, 0 to 1.
    float Fraction() const;
    float Min() const { return min_; }
    float Max() const { return max_; }
    void SetRange(float min, float max);
    void OnChange(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }

    void DragTo(Vec2 canvasPoint);
    void PlaceParts() const;
    void ClearListeners() { listeners_.clear(); }

    Object owner;
    Direction direction = Direction::Right;
    bool wholeNumbers = false;
    bool draggable = false;
    std::string fillPath;
    std::string handlePath;

private:
    float value_ = 0;
    float min_ = 0;
    float max_ = 100;
    std::vector<std::function<void(float)>> listeners_;
};

/// Moves its content child within its own rectangle, by drag and wheel.
class ScrollView {
public:
    Object Content() const { return owner.Find(contentPath); }
    /// 0 at the left and at the bottom, 1 at the right and at the top; beyond that while overstretched.
    Vec2 NormalizedPosition() const;
    void SetVerticalPosition(float normalized);
    void SetHorizontalPosition(float normalized);
    void StopMovement() { velocity_ = {}; }
    /// Scrolls just far enough to show a descendant.
    void Reveal(Object descendant);

    void BeginDrag(Vec2 canvasPoint);
    void DragTo(Vec2 canvasPoint);
    void EndDrag() { dragging_ = false; }
    void Wheel(float notches);
    /// Inertia, the elastic return and the scrollbar.
    void Update(float seconds);

    Object owner;
    bool enabled = true; ///< when off, the content stays wherever the code puts it
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool elastic = true;
    std::string contentPath;
    std::string scrollbarPath;

private:
    struct Extent;
    Extent Measure() const;
    Vec2 OnAxes(Vec2 vector) const { return {horizontal ? vector.x : 0, vertical ? vector.y : 0}; }
    void MoveContent(Vec2 distance) const;
    void Coast(float seconds);
    void PlaceScrollbar() const;

    bool dragging_ = false;
    Vec2 dragPointer_;
    Vec2 dragStretch_; ///< how far the pointer has gone past the ends
    Vec2 dragTravel_;  ///< since the last update
    Vec2 velocity_;
};

/// Editable text. It shows its text in the child "Text" and, while empty, the child "Placeholder".
class InputField {
public:
    using Listener = std::function<void(const std::string&)>;

    const std::string& GetText() const { return text_; }
    /// Fires the change listeners at once when the text really changes.
    void SetText(std::string text);
    void OnChange(Listener listener) { changeListeners_.push_back(std::move(listener)); }
    /// Fires on Enter in a one-line field. Losing the focus submits nothing.
    void OnSubmit(Listener listener) { submitListeners_.push_back(std::move(listener)); }
    void Focus();
    void Blur();
    bool Focused() const;

    /// Puts the caret at a point; with `extend` the selection reaches there.
    void PointAt(Vec2 canvasPoint, bool extend);
    void Insert(std::string_view text);
    void Erase(int direction);
    void MoveCaret(int position, bool extend);
    void MoveCaretByLines(int lines, bool extend);
    void Submit();
    /// Positions in characters.
    int Caret() const { return caret_; }
    int SelectionStart() const { return anchor_; }
    std::string Selection() const;
    void ClearListeners();

    Object owner;
    bool enabled = true; ///< when off it takes no focus but looks as usual
    bool multiLine = false;
    bool readOnly = false; ///< can be selected and copied only
    int characterLimit = 0;

private:
    void ShowText() const;

    std::string text_;
    Watched<int> caret_;
    Watched<int> anchor_;
    std::vector<Listener> changeListeners_;
    std::vector<Listener> submitListeners_;
};

/// A choice from a list that opens on a click. It shows the chosen option in the child "Label".
class Dropdown {
public:
    const std::vector<std::string>& Options() const { return options_; }
    /// Selects the first option without firing.
    void SetOptions(std::vector<std::string> options);
    void AddOption(std::string option);
    int Selected() const { return selected_; }
    /// Clamps, and fires the change listeners at once when the choice really changes.
    void Select(int index);
    void OnChange(std::function<void(int)> listener) { listeners_.push_back(std::move(listener)); }

    /// The open list is "/Canvas/DropdownList/List/Content/item<N>".
    void Open() const;
    /// Closes the open list, if there is one, and says whether there was.
    static bool CloseList();
    void ClearListeners() { listeners_.clear(); }

    Object owner;

private:
    void ShowChoice() const;

    std::vector<std::string> options_;
    int selected_ = 0;
    std::vector<std::function<void(int)>> listeners_;
};

} // namespace scene
