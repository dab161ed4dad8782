/*
 * Keeps a plate fitted to its label by checking the label on every update: the plate shows only
 * while the label has visible text, and takes that text's size plus a fixed margin.
 */
#include "ui/effects/backdrop.h"

#include "base/text.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/widgets.h"

#include <algorithm>

namespace ui {
namespace {

class Backdrop : public scene::Behaviour {
public:
    Backdrop(scene::Object label, Vec2 margin) : label(label), margin(margin) {}

    void Update() override
    {
        // A hidden label's text is not looked at.
        const scene::Text* text = label.Active() ? &label.Text() : nullptr;
        const bool shown = text && text->enabled && !base::Trim(*text->markup).empty();
        Owner().Image().enabled = shown;
        if (!shown || *text->markup == measured)
            return;
        measured = *text->markup;
        const Vec2 room = label.Size();
        // Text 300 wide in a label 200 wide counts as 200, so a margin of 20 makes the plate 220
        // wide.
        const Vec2 size{std::min(text->PreferredWidth(), room.x), std::min(text->PreferredHeight(), room.y)};
        Owner().SetSizeDelta(size + margin);
    }

private:
    scene::Object label;
    Vec2 margin;
    std::string measured;
};

} // namespace

void AttachBackdrop(scene::Object label)
{
    const scene::Object plate = label.Parent().Find(label.Name() + "Plate");
    // The margin is read here, before the first update overwrites the plate's size.
    plate.Add<Backdrop>(label, plate.SizeDelta());
}

} // namespace ui
