/*
 * Runs the notification drawer on top of a RowList, which it registers as the view of the
 * notification list. Opening brings the queued rows in, and closing marks the rows as seen. The
 * clear button deletes the marked rows at once or starts a clear-all, which StepClearAll carries
 * on one row at a time.
 */
#include "notify/drawer/notification_drawer.h"

#include "base/stepper.h"
#include "notify/drawer/clue_viewer.h"
#include "notify/drawer/notification_objects.h"
#include "notify/drawer/row_list.h"
#include "notify/motion.h"
#include "pages/drawers/drawers.h"
#include "ui/input/wiring.h"
#include "ui/objects/top_panel_frame_objects.h"
#include "ui/sound.h"

#include <algorithm>

namespace notifyScript {
namespace {

/// Game ticks between two deletions of a clear-all.
constexpr int triggerClearVal = 10;

RowList rowList;
base::Stepper slideSteps;

/// Ticks until a running clear-all takes its next row; 0 when none runs.
int triggerClear = 0;
/// The newest rows, which it has passed over because they are protected.
int triggerClearMinIdx = 0;

int RowsLeftToClear()
{
    return static_cast<int>(g_List.size()) - triggerClearMinIdx;
}

// A refused deletion leaves the row in place and moves the search on to the next older one. With
// five rows of which the newest is protected, index 4 is refused and index 3 is deleted; the next
// call starts at index 2.
void ClearNewestRow()
{
    while (RowsLeftToClear() > 0 && !DeleteElement(g_List[RowsLeftToClear() - 1].row, false))
        ++triggerClearMinIdx;
}

} // namespace

void InitNotifyDrawer()
{
    SetListView(&rowList);
}

void WireNotifyDrawer()
{
    using namespace varlist;
    ui::OnClick(upPanel_notify_panel, buttonScript::ExpandNotify);
    ui::OnClick(upPanel_notify_panel_ScrollView, buttonScript::ExpandNotify);
    ui::OnClick(upPanel_notify_panel_button_clear, Clear);
    buttonScript::AddPointerDownListener(upPanel_notify_panel);
    buttonScript::AddPointerDownListenerBlockMap(upPanel_notify_panel_ScrollView);
    imageDisplayerScript::WireImageDisplayer();
}

void BuildNotifyPage()
{
    // Tested before ShowQueuedElements handles the queue. When the queue is empty or holds nothing
    // new, the rows take their places without sliding.
    const bool allSeen = std::ranges::all_of(addElement_Queue, &G_element::viewed);
    ShowQueuedElements();
    if (allSeen)
        rowList.FinishSlides();
    rowList.UpdateTextCount();
}

void CloseNotifyPage()
{
    for (const NotificationRow& row : rowList.Rows())
        row.MarkSeen();
}

void Clear()
{
    const std::vector<RowId> marked = rowList.MarkedRows();
    for (const RowId row : marked)
        DeleteElement(row, false);
    if (marked.empty()) {
        // With 1, the next tick in the open drawer takes the first row; later rows wait
        // triggerClearVal ticks.
        triggerClear = 1;
        triggerClearMinIdx = 0;
    }
    theGame::Sound(varlist::soundClick);
}

void StepClearAll()
{
    // The decrement is evaluated last, so the countdown stands still while the drawer is not open.
    if (buttonScript::moveNotifyState != 1 || triggerClear == 0 || --triggerClear > 0)
        return;
    ClearNewestRow();
    if (RowsLeftToClear() > 0) {
        triggerClear = triggerClearVal;
    } else {
        // The open drawer closes, and triggerClear stays at 0 until the next clear-all. An empty
        // list gets here on the first step.
        buttonScript::ExpandNotify();
        FORCE_DELETE = false;
    }
}

void NotifyFrame(float frameSeconds)
{
    imageDisplayerScript::StepImage(frameSeconds);
    rowList.FollowGesture(frameSeconds);
    if (!rowList.IsShown())
        return;
    for (int steps = slideSteps.Advance(frameSeconds, motion::STEP_SECONDS); steps > 0; --steps)
        rowList.StepSlides();
}

void UpdateNotifyBadge()
{
    varlist::upPanel_button_notify.Child(0).SetText(BadgeText());
}

} // namespace notifyScript
