#pragma once

#include "notify/notifications.h"
#include "platform/scene/object.h"

namespace notifyScript {

/// One row as the drawer shows it. Lengths are in the list's units; y counts from the list's top, upwards.
class NotificationRow {
public:
    /// Copies the template and fills it. The row is collapsed and waits just above the list.
    explicit NotificationRow(const G_element& element);

    RowId Id() const { return id_; }
    scene::Object Object() const { return object_; }
    scene::Object ActionButton() const { return object_.Find("Button"); }
    scene::Object DeleteMark() const { return object_.Find("deleteMark"); }

    /// Redraws the progress of a counter.
    void ShowProgress(const G_element& element) const;
    /// Takes away the outline of a new row.
    void MarkSeen() const;

    bool IsMarked() const { return DeleteMark().Active(); }
    void SetMarked(bool marked) const { DeleteMark().SetActive(marked); }

    /// The row hides a button, or a part of its text.
    bool CanExpand() const;
    bool IsExpanded() const { return expanded_; }
    void ToggleExpanded();

    /// Where the row's top is heading, and how high the row will be.
    float RestingY() const { return restingY_; }
    float RestingHeight() const { return restingHeight_; }
    void SlideTo(float y) { restingY_ = y; }
    void StepSlide() const;
    void FinishSlide() const;

private:
    void ShowIcon(NotifyType type) const;
    void ShowDescription(const G_element& element);
    void ShowActionButton(const G_element& element) const;
    float HeightWithText(float textHeight) const;

    RowId id_;
    scene::Object object_;
    bool hasButton_;
    bool expanded_ = false;
    float textHeight_ = 0;
    float restingY_ = 0;
    float restingHeight_ = 0;
};

} // namespace notifyScript
