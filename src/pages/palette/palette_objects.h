#pragma once

#include "platform/scene/object.h"

#include <array>

namespace varlist {

inline constexpr int PAGE_ADD_COUNT = 23;

inline scene::Object pageAdd;
/// The scroll view of the entries.
inline scene::Object pageAdd_panel;

// By entry. Entry 0, the wire, stands above the list and has no cost, image or bar.
inline std::array<scene::Object, PAGE_ADD_COUNT> pageAdd_add;
inline std::array<scene::Object, PAGE_ADD_COUNT> pageAdd_add_name;
inline std::array<scene::Object, PAGE_ADD_COUNT> pageAdd_add_desc;
inline std::array<scene::Object, PAGE_ADD_COUNT> pageAdd_add_cost;
inline std::array<scene::Object, PAGE_ADD_COUNT> pageAdd_add_image;
inline std::array<scene::Object, PAGE_ADD_COUNT> pageAdd_add_co2bar;

inline scene::Object pageAdd_button_back;
inline scene::Object pageAdd_button_delete;
inline scene::Object pageAdd_button_move;
inline scene::Object pageAdd_button_arrowup;
inline scene::Object pageAdd_button_arrowdown;
inline scene::Object pageAdd_button_reset;

void BindPalette();

} // namespace varlist

namespace buttonScript {

void WirePalette();

}
