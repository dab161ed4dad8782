/*
 * Looks up the scene objects of the drawer and the clue viewer by path and stores them in the
 * shared varlist handles, so it has to run before the wiring and before any row is built.
 */
#include "notify/drawer/notification_objects.h"

#include "ui/objects/binder.h"

namespace varlist {

void BindNotifyDrawer()
{
    const ui::Binder at("/Canvas/upPanel/partNotify");
    upPanel_notify = at.Off();
    upPanel_notify_panel = at("Panel");
    upPanel_notify_panel_ScrollView = at("Panel/ScrollView");
    upPanel_notify_panel_TextCount = at("Panel/TextCount");
    upPanel_notify_panel_button_clear = at("Panel/button_clear");
    upPanel_notify_panel_Empty = at("Panel/Empty");
    upPanel_notify_content = at("Panel/ScrollView/Node");
    // NotificationRow clones this object for each row and measures its text to get the two-line
    // limit.
    upPanel_notify_rowTemplate = at.Off("Panel/ScrollView/Node/elem0");
    upPanel_notify_deleteIndicator = at.Off("Panel/ScrollView/Node/delIndicator");

    imageDisplayer = ui::Binder("/Canvas/imageDisplayer").Off();
}

} // namespace varlist
