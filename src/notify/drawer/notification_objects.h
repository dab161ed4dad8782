#pragma once

#include "platform/scene/object.h"

namespace varlist {

inline scene::Object upPanel_notify;
inline scene::Object upPanel_notify_panel;
inline scene::Object upPanel_notify_panel_ScrollView;
inline scene::Object upPanel_notify_panel_TextCount;
inline scene::Object upPanel_notify_panel_button_clear;
/// Shown in place of an empty list.
inline scene::Object upPanel_notify_panel_Empty;
inline scene::Object upPanel_notify_content;
inline scene::Object upPanel_notify_rowTemplate;
/// Appears behind a row that has been swiped far enough to delete it.
inline scene::Object upPanel_notify_deleteIndicator;

/// Shows the picture of a clue.
inline scene::Object imageDisplayer;

/// Binds the notification drawer and the clue viewer.
void BindNotifyDrawer();

} // namespace varlist
