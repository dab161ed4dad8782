#pragma once

#include "platform/scene/object.h"

#include <array>

namespace varlist {

inline constexpr int PAGE_CELL_BARS = 4;
inline constexpr int PAGE_CELL_FIELDS = 6;

inline scene::Object pageCell;
inline scene::Object pageCell_panel;
inline scene::Object pageCell_title_image;
inline scene::Object pageCell_title_name;
inline scene::Object pageCell_main_text;
inline std::array<scene::Object, PAGE_CELL_BARS> pageCell_bar;
inline std::array<scene::Object, PAGE_CELL_BARS> pageCell_bar_name;
inline std::array<scene::Object, PAGE_CELL_BARS> pageCell_bar_text;
/// Behind the third bar: the part of a plant's CO2 that lies above the level's limit.
inline scene::Object pageCell_bar3var;
inline std::array<scene::Object, PAGE_CELL_FIELDS> pageCell_field;
inline std::array<scene::Object, PAGE_CELL_FIELDS> pageCell_field_image;
inline std::array<scene::Object, PAGE_CELL_FIELDS> pageCell_field_text;
inline scene::Object pageCell_text;
inline scene::Object pageCell_text_card;
// The squares behind the signs of the two diagrams.
inline scene::Object pageCell_directions;
inline scene::Object pageCell_regions;
inline scene::Object pageCell_action;
inline scene::Object pageCell_action_wire; ///< tells where the action of an unwired building leads
inline scene::Object pageCell_action_text;
inline scene::Object pageCell_button_back;
inline scene::Object pageCell_button_move;
inline scene::Object pageCell_button_battery;

void BindCellPage();

} // namespace varlist

namespace buttonScript {

void WireCellPage();

}
