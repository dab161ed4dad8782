/*
 * Builds a scrolling column by cloning a hidden pattern row, whose size and position set the place
 * of each copy and the height of the content.
 */
#include "ui/row_list.h"

#include "platform/scene/widgets.h"

#include <algorithm>
#include <utility>

namespace ui {

scene::Object RowList::Add(std::string name, int index) const
{
    const scene::Object row = pattern.Clone(pattern.Parent());
    row.SetName(std::move(name));
    MoveTo(row, index);
    EndAfter(index + 1);
    return row;
}

void RowList::MoveTo(scene::Object row, int index) const
{
    row.SetAnchoredY(pattern.AnchoredPosition().y - (pattern.Size().y + gap) * static_cast<float>(index));
}

void RowList::EndAfter(int count) const
{
    // The gap after the last row is not counted: 3 rows of 100 with a gap of 10 take 3 * 110 - 10
    // = 320.
    const float rows = (pattern.Size().y + gap) * static_cast<float>(count) - gap;
    // With no rows the sum can fall below 0, hence the least height of 1.
    pattern.Parent().SetHeight(std::max(rows - pattern.AnchoredPosition().y, 1.f));
}

void RowList::Clear() const
{
    for (const scene::Object row : pattern.Parent().Children()) {
        if (row != pattern)
            row.Destroy();
    }
    EndAfter(0);
}

void RowList::ScrollToTop() const
{
    const scene::Object content = pattern.Parent();
    content.SetAnchoredY(0);
    content.Parent().ScrollView().StopMovement();
}

} // namespace ui
