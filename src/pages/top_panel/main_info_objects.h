/*
 * Holds the shared handles to the dashboard's scene objects, grouped by the part of the panel they
 * belong to. Each is an inline variable, so all sources that include the header share one object
 * instead of defining their own. They start default-constructed, so code that shows, hides or
 * fills them has to run after they have been assigned. The frame that slides, upPanel, is not
 * among them.
 */
#pragma once

#include "platform/scene/object.h"

#include <array>

namespace varlist {

// Sizes upPanel_up_chart_h, whose valid indices are therefore 0 to 23; the hour after 23 has to
// wrap to 0 before it serves as an index.
inline constexpr int CHART_HOURS = 24;
// Fewer labels than hours, so an hour is no index into upPanel_up_chart_label: hour 20 would lie
// far beyond its last index, 6.
inline constexpr int CHART_LABELS = 7;

// SlideUp hides this only when the panel has reached its upper height, so the contents stay
// visible all the way up.
inline scene::Object upPanel_up;
inline scene::Object upPanel_up_redIndicator;

// Cash and prices.
inline scene::Object upPanel_up_cash_cash;
inline scene::Object upPanel_up_cash_price;
inline scene::Object upPanel_up_cash_price_GRID;
/// Two hints that the last levels no longer need.
inline scene::Object upPanel_up_cash_hint;
inline scene::Object upPanel_up_lvlup_helpOutline;

// What the controller sells.
inline scene::Object upPanel_up_controller_prod;
inline scene::Object upPanel_up_controller_over;
inline scene::Object upPanel_up_controller_power;
inline scene::Object upPanel_up_controller_multiplier;

// Where production goes.
inline scene::Object upPanel_up_prod_tower;
inline scene::Object upPanel_up_prod_tower_base;
inline scene::Object upPanel_up_prod_tower_loss;
inline scene::Object upPanel_up_prod_tower_dest;
inline scene::Object upPanel_up_prod_capacitor;
inline scene::Object upPanel_up_prod_capacitor_base;
inline scene::Object upPanel_up_prod_capacitor_loss;
inline scene::Object upPanel_up_prod_capacitor_dest;
inline scene::Object upPanel_up_prod_battery;
inline scene::Object upPanel_up_prod_battery_base;
inline scene::Object upPanel_up_prod_battery_loss;
inline scene::Object upPanel_up_prod_battery_dest;
inline scene::Object upPanel_up_prod_bar;
inline scene::Object upPanel_up_prod_bar_slider;
inline scene::Object upPanel_up_prod_overview; ///< opens the sector overview
inline scene::Object upPanel_up_prod_overview_text;

// The demand of the last day.
inline scene::Object upPanel_up_chart_lvl;
inline scene::Object upPanel_up_chart_population;
inline scene::Object upPanel_up_chart_population_image;
inline scene::Object upPanel_up_chart_desc;
inline scene::Object upPanel_up_chart_your_prod;
// std::array checks an index in at() but not in operator[], so loops over the labels and the hours
// should take their ends from CHART_LABELS and CHART_HOURS.
inline std::array<scene::Object, CHART_LABELS> upPanel_up_chart_label;
inline std::array<scene::Object, CHART_HOURS> upPanel_up_chart_h;

// The way to the next level.
inline scene::Object upPanel_up_lvlup_Node;
inline scene::Object upPanel_up_lvlup_lvl;
inline scene::Object upPanel_up_lvlup_population;
inline scene::Object upPanel_up_lvlup_population_image;
inline scene::Object upPanel_up_lvlup_describe;
inline scene::Object upPanel_up_lvlup_co2prod;
inline scene::Object upPanel_up_lvlup_co2prodvar;
inline scene::Object upPanel_up_lvlup_co2prod_co2prod;
inline scene::Object upPanel_up_lvlup_co2prod_co2req;
inline scene::Object upPanel_up_lvlup_time;
inline scene::Object upPanel_up_lvlup_time_time;
inline scene::Object upPanel_up_lvlup_dailyprod;
inline scene::Object upPanel_up_lvlup_dailyprodvar;
inline scene::Object upPanel_up_lvlup_dailyprod_power;
inline scene::Object upPanel_up_lvlup_dailyprod_powersum;
inline scene::Object upPanel_up_lvlup_Text;
inline scene::Object upPanel_up_lvlup_lvlup_button;
inline scene::Object upPanel_up_lvlup_lvlup_button_text;

// The world: people supplied, CO2 and the clock.
inline scene::Object upPanel_up_desc_world_icon;
inline scene::Object upPanel_up_desc_world_text;
inline scene::Object upPanel_up_desc_world_bar;
inline scene::Object upPanel_up_desc_world_bar_text;
inline scene::Object upPanel_up_desc_co2prodreq;
inline scene::Object upPanel_up_desc_co2prodreq_co2prod;
inline scene::Object upPanel_up_desc_co2prodreq_co2req;
inline scene::Object upPanel_up_desc_co2prodplayervar;
inline scene::Object upPanel_up_desc_co2prodplayervar2;
inline scene::Object upPanel_up_desc_utc;

void BindMainInfo();

} // namespace varlist

namespace buttonScript {

void WireMainInfo();

}
