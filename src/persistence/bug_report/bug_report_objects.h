/*
 * Shares the handles of the bug-report page among the code for sending, screenshots and history;
 * BindBugTrackerPage fills them.
 */
#pragma once

#include "platform/scene/object.h"

namespace varlist {

inline scene::Object pageBugTracker;
inline scene::Object pageBugTracker_button_back;
inline scene::Object pageBugTracker_button_send;
inline scene::Object pageBugTracker_Text;
inline scene::Object pageBugTracker_InputField;
inline scene::Object pageBugTracker_image;
inline scene::Object pageBugTracker_image_text;
inline scene::Object pageBugTracker_image_button_add;
inline scene::Object pageBugTracker_image_button_delete;
// Hidden as soon as the history list gets its first entry.
inline scene::Object pageBugTracker_scrolltop_empty;
inline scene::Object pageBugTracker_scrolltop_Node;
// Cloned for each entry, so it must be bound before the history is loaded.
inline scene::Object pageBugTracker_scrolltop_Node_element0;

void BindBugTrackerPage();

} // namespace varlist

namespace buttonScript {

void WireBugTrackerPage();

} // namespace buttonScript
