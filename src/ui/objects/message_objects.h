#pragma once

#include "platform/scene/object.h"

namespace varlist {

inline scene::Object notice;
inline scene::Object noticeText;

inline scene::Object popUpText;
inline scene::Object popUpText_Node;
inline scene::Object popUpText_Node_Text;
inline scene::Object popUpText_copy; ///< the text without its tags, in a field that lets it be selected
inline scene::Object popUpText_button_close;
inline scene::Object popUpText_button_edit;

inline scene::Object critical;
inline scene::Object cricical_text;
inline scene::Object critical_DummyText; ///< the title
inline scene::Object critical_button_left;
inline scene::Object critical_button_left_text;
inline scene::Object critical_button_right;
inline scene::Object critical_button_right_text;
inline scene::Object critical_button_esc;
// The look of an error, as the scene gives it.
inline Color critical_default_background_color;
inline Color critical_default_rightbutton_color;

void BindMessageWindows();
void WireMessageWindows();

} // namespace varlist
