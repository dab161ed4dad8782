/*
 * Mirrors the shown notifications as row objects and turns presses on them into taps, long presses
 * and swipes. Adding, removing and expanding a row share one path: finish the running slides,
 * change the rows, then let Arrange give each one its resting place. The callbacks that Wire
 * installs pass a RowId and look the row up again, because the rows live in a vector whose
 * elements move. Clicks and drags meet in gesture_, which tells OnClickElement whether the release
 * still counts as a tap.
 */
#include "notify/drawer/row_list.h"

#include "notify/drawer/notification_objects.h"
#include "notify/drawer/row_actions.h"
#include "platform/input.h"
#include "platform/scene/widgets.h"
#include "ui/input/wiring.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <algorithm>

using varlist::upPanel_notify_content;
using varlist::upPanel_notify_panel_ScrollView;

namespace notifyScript {
namespace {

constexpr float LIST_MARGIN = 0.2f;
constexpr float ROW_GAP = 0.4f;
constexpr float MIN_LIST_HEIGHT = 1;
/// A collapsed row with less than this in view is scrolled back.
constexpr float MIN_VISIBLE_HEIGHT = 3;

// Depths count downwards from the top of the content, so the negative resting place is turned
// round. It needs the places that Arrange has just set. A row at -10 with height 6 spans 10 to 16:
// expanded, in a view of height 12 scrolled to 0, it moves the scroll to 16 + 0.2 - 12 = 4.2.
// Collapsed, with the scroll at 14, only 2 of it would show, so the scroll goes back to 10.
void KeepInView(const NotificationRow& row)
{
    const float top = -row.RestingY();
    const float bottom = top + row.RestingHeight();
    const float scrolled = upPanel_notify_content.AnchoredPosition().y;
    const float viewHeight = upPanel_notify_panel_ScrollView.Size().y;
    if (row.IsExpanded() && bottom > scrolled + viewHeight)
        upPanel_notify_content.SetAnchoredY(bottom + LIST_MARGIN - viewHeight);
    else if (!row.IsExpanded() && bottom < scrolled + MIN_VISIBLE_HEIGHT)
        upPanel_notify_content.SetAnchoredY(top);
}

} // namespace

bool RowList::IsShown() const
{
    return varlist::upPanel_notify.ActiveInHierarchy();
}

void RowList::RowAdded(const G_element& element)
{
    FinishSlides();
    Wire(rows_.emplace_back(element));
    Arrange();
    upPanel_notify_panel_ScrollView.ScrollView().SetVerticalPosition(1);
    UpdateTextCount();
}

void RowList::RowChanged(const G_element& element)
{
    if (const NotificationRow* row = Find(element.row))
        row->ShowProgress(element);
}

// An id without a row is ignored. The scene object is destroyed before the erase, which drops the
// handle to it.
void RowList::RowRemoved(RowId id)
{
    const auto row = std::ranges::find(rows_, id, &NotificationRow::Id);
    if (row == rows_.end())
        return;
    FinishSlides();
    row->Object().Destroy();
    rows_.erase(row);
    Arrange();
    UpdateTextCount();
}

std::vector<RowId> RowList::MarkedRows() const
{
    std::vector<RowId> marked;
    for (const NotificationRow& row : rows_) {
        if (row.IsMarked())
            marked.push_back(row.Id());
    }
    return marked;
}

// Three marked rows give "(3)"; with none marked the plain number of deletable entries appears.
// The button depends on the deletable entries alone, marked or not.
void RowList::UpdateTextCount() const
{
    const std::size_t marked = MarkedRows().size();
    const int deletable = GetDeletableCount();
    varlist::upPanel_notify_panel_TextCount.SetText(marked > 0 ? fmt::format("({})", marked)
                                                               : std::to_string(deletable));
    varlist::upPanel_notify_panel_button_clear.SetInteractable(deletable > 0);
    varlist::upPanel_notify_panel_Empty.SetActive(rows_.empty());
}

void RowList::FollowGesture(float frameSeconds)
{
    if (const std::optional<RowId> held = gesture_.Follow(frameSeconds)) {
        // The mark first: a row that the swipe has taken far enough still goes.
        OnLongPress(*held);
        gesture_.End();
    }
}

void RowList::StepSlides() const
{
    for (const NotificationRow& row : rows_)
        row.StepSlide();
}

void RowList::FinishSlides() const
{
    for (const NotificationRow& row : rows_)
        row.FinishSlide();
}

// The pointer leads into rows_ and holds only until a row is added or removed.
NotificationRow* RowList::Find(RowId id)
{
    const auto row = std::ranges::find(rows_, id, &NotificationRow::Id);
    return row == rows_.end() ? nullptr : &*row;
}

void RowList::Wire(const NotificationRow& row)
{
    // Copies for the callbacks to keep: a reference to the row would dangle once the vector grows
    // or closes a gap. The callbacks that hold this also need the RowList to stay at its address
    // while the row objects live.
    const RowId id = row.Id();
    const scene::Object object = row.Object();
    object.On(scene::PointerEvent::Down, [this, id, object] { gesture_.Begin(id, object); });
    object.On(scene::PointerEvent::Up, [this] {
        // The list lets go of the row when a swipe begins, but the finger is still on it and may yet hold it long.
        if (!input::Held())
            gesture_.StopHolding();
    });
    ui::OnClick(object, [this, id] { OnClickElement(id); });
    ui::OnClick(row.ActionButton(), [id] { OnClickButton(id); });
    ui::OnClick(row.DeleteMark(), [id] { DeleteElement(id, false); });
}

// A tap takes the mark off even when the row cannot expand. After a swipe or long press
// SwallowsTap holds until the next press begins, so the release changes nothing here.
void RowList::OnClickElement(RowId id)
{
    NotificationRow* row = Find(id);
    if (!row || gesture_.SwallowsTap())
        return;
    row->SetMarked(false);
    UpdateTextCount();
    if (!row->CanExpand())
        return;
    FinishSlides();
    row->ToggleExpanded();
    Arrange();
    KeepInView(*row);
}

void RowList::OnLongPress(RowId id)
{
    const G_element* element = FindShownElement(id);
    if (!element || Notify(element->id).preventFromClearing) {
        theGame::Sound(varlist::soundBuy1);
        return;
    }
    // Find is used without a check, which relies on each element that FindShownElement returns
    // having its row in rows_.
    const NotificationRow& row = *Find(id);
    row.SetMarked(!row.IsMarked());
    UpdateTextCount();
    theGame::Sound(varlist::soundClick);
}

// Walks from the back of rows_, where the newest row is, and so puts it on top. With an older row
// of height 5 and a newer one of height 3, the newer rests at -0.2 and the older at -3.6; the
// depth ends at 9, and the content becomes 9 - 0.4 + 0.2 = 8.8 high. Without rows the sum is 0 and
// the minimum height applies.
void RowList::Arrange()
{
    float depth = LIST_MARGIN;
    for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) {
        row->SlideTo(-depth);
        depth += row->RestingHeight() + ROW_GAP;
    }
    upPanel_notify_content.SetHeight(std::max(depth - ROW_GAP + LIST_MARGIN, MIN_LIST_HEIGHT));
}

} // namespace notifyScript
