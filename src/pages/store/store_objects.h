#pragma once

#include "platform/scene/object.h"

#include <array>

namespace varlist {

inline constexpr int MANAGER_STORE_LIST_COUNT = 17;

inline scene::Object upPanel_manager;
inline scene::Object upPanel_manager_panel;
inline scene::Object upPanel_manager_tab; ///< takes the place of the button that opened the store
inline scene::Object upPanel_manager_bar_capacitor;
inline scene::Object upPanel_manager_bar_capacitor_text;
inline scene::Object upPanel_manager_bar_battery;
inline scene::Object upPanel_manager_bar_battery_text;
inline scene::Object upPanel_manager_managertimer;

// Ways to get premium points.
inline scene::Object upPanel_manager_panel_coins;
inline scene::Object upPanel_manager_panel_addbutton1;
inline scene::Object upPanel_manager_panel_addbutton1_text2;
inline scene::Object upPanel_manager_panel_addtext_4;   ///< the points for an advert
inline scene::Object upPanel_manager_panel_addtext_5;   ///< the points for a fully supplied day
inline scene::Object upPanel_manager_panel_addtext_5_2; ///< the supply that such a day takes
inline scene::Object upPanel_manager_panel_iapbutton1;
inline scene::Object upPanel_manager_panel_iapbutton2;
/// Covers the two packs while they cannot be bought.
inline scene::Object upPanel_manager_panel_purchaseenabled;

// The list.
inline scene::Object upPanel_manager_Node;
inline std::array<scene::Object, MANAGER_STORE_LIST_COUNT> upPanel_manager_field_title;
inline std::array<scene::Object, MANAGER_STORE_LIST_COUNT> upPanel_manager_field_desc;
inline std::array<scene::Object, MANAGER_STORE_LIST_COUNT> upPanel_manager_field_price;
inline std::array<scene::Object, MANAGER_STORE_LIST_COUNT> upPanel_manager_field_button;
inline std::array<scene::Object, MANAGER_STORE_LIST_COUNT> upPanel_manager_field_button_text;
/// The tick that takes the place of the button once there is nothing more to buy.
inline std::array<scene::Object, MANAGER_STORE_LIST_COUNT> upPanel_manager_field_owned;
/// The frame round the item that the player was led to.
inline scene::Object upPanel_manager_field11outline;

void BindManagerStore();

} // namespace varlist

namespace buttonScript {

void WireManagerStore();

}
