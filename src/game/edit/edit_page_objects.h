#pragma once

#include "platform/scene/object.h"

#include <array>

namespace varlist {

inline scene::Object pageBuild;
inline scene::Object pageBuild_panel;
inline scene::Object pageBuild_mainimage;
inline scene::Object pageBuild_maintext;
inline scene::Object pageBuild_finishbuybutton;
inline scene::Object pageBuild_finishbuybutton_text;
/// The same text in grey behind it, which keeps the price legible while that one is translucent.
inline scene::Object pageBuild_finishbuybutton_backtext;
inline scene::Object pageBuild_button_back;
inline scene::Object pageBuild_panel_name;
inline scene::Object pageBuild_panel_info;
inline scene::Object pageBuild_panel_picture;
inline scene::Object pageBuild_button_slidemode;
inline scene::Object pageBuild_image2_text;

/// Slots in the delete page's summary.
inline constexpr int DELETE_CELLS = 12;

inline scene::Object pageDelete;
inline scene::Object pageDelete_panel;
inline scene::Object pageDelete_button_back;
inline scene::Object pageDelete_button_delete;
inline scene::Object pageDelete_button_slidemode;
inline std::array<scene::Object, DELETE_CELLS> pageDelete_DeleteCell_Image;
inline std::array<scene::Object, DELETE_CELLS> pageDelete_DeleteCell_Text;

inline scene::Object pageMove;
inline scene::Object pageMove_panel;
/// The store strip's scroll view, its content, and the template of its buttons.
inline scene::Object pageMove_NodeUpper;
inline scene::Object pageMove_Node;
inline scene::Object pageMove_Node_eq0;
inline scene::Object pageMove_button_back;
inline scene::Object pageMove_button_add;
inline scene::Object pageMove_button_del;
inline scene::Object pageMove_button_undo;
inline scene::Object pageMove_text;

/// Finds the objects of the build, delete and move pages.
void BindEditPages();

} // namespace varlist

namespace buttonScript {

/// Attaches the click handlers and map blocking of the build, delete and move pages.
void WireEditPages();

} // namespace buttonScript
