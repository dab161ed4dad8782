#pragma once

#include "notify/drawer/notification_row.h"
#include "notify/drawer/row_gesture.h"
#include "notify/notifications.h"

#include <vector>

namespace notifyScript {

/// The drawer's view of the shown list: one row object for each entry, the newest on top.
class RowList : public ListView {
public:
    bool IsShown() const override;
    void RowAdded(const G_element& element) override;
    void RowChanged(const G_element& element) override;
    void RowRemoved(RowId row) override;

    /// Oldest first.
    const std::vector<NotificationRow>& Rows() const { return rows_; }
    std::vector<RowId> MarkedRows() const;

    /// Redraws the count beside the clear button, and enables that button when it has work.
    void UpdateTextCount() const;

    void FollowGesture(float frameSeconds);
    void StepSlides() const;
    void FinishSlides() const;

private:
    NotificationRow* Find(RowId row);
    void Wire(const NotificationRow& row);
    void OnClickElement(RowId row);
    void OnLongPress(RowId row);
    /// Stacks the rows and sizes the list to them.
    void Arrange();

    std::vector<NotificationRow> rows_;
    RowGesture gesture_;
};

} // namespace notifyScript
