// The scene objects of the sector overview and of its bulk command tool.
#pragma once

#include "platform/scene/object.h"

#include <array>

namespace varlist {

// Handles shared by all code that includes this header: being inline, each variable is one object
// for the whole program. They refer to nothing useful until BindSectorOverview has run, so it must
// come before any use of them.
inline scene::Object pageAdvanced;
inline scene::Object pageAdvanced_button_back;
inline scene::Object pageAdvanced_button_refresh;
inline scene::Object pageAdvanced_button_battery;
inline scene::Object pageAdvanced_button_info;
inline scene::Object pageAdvanced_title;
inline scene::Object pageAdvanced_text;
// Element i belongs to the scene object numbered i + 1; the button and its text share the index.
inline std::array<scene::Object, 4> pageAdvanced_sortbuttons;
inline std::array<scene::Object, 4> pageAdvanced_sortbuttons_text;
inline scene::Object pageAdvanced_Node;
inline scene::Object pageAdvanced_sektor0;
// As many images as SECTOR_COLUMNS has plant types.
inline std::array<scene::Object, 11> pageAdvanced_images;
inline scene::Object pageAdvanced_images_border;

inline scene::Object pageAdvanced_COMMAND;
inline scene::Object pageAdvanced_COMMAND_Dropdown;
inline scene::Object pageAdvanced_COMMAND_FinishCommandButton;
inline scene::Object pageAdvanced_COMMAND_button_return;
// A list nested inside the command tool, with a return button of its own; it starts hidden, as the
// tool does.
inline scene::Object pageAdvanced_COMMAND_BuildingScroll;
inline scene::Object pageAdvanced_COMMAND_BuildingScroll_Text;
inline scene::Object pageAdvanced_COMMAND_BuildingScroll_ScrollViewContent;
inline scene::Object pageAdvanced_COMMAND_BuildingScroll_ScrollViewContent_elementTemplate;
inline scene::Object pageAdvanced_COMMAND_BuildingScroll_button_return;

/// Finds the objects above and hides the page.
void BindSectorOverview();

} // namespace varlist
