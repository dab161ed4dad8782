/*
 * Holds the handles through which the level-up help page reaches its scene objects. They are
 * inline variables, so all sources that include this header share one set. BindHelpLvlupPage
 * assigns them, and handlers may be wired or texts set only after that.
 */
#pragma once

#include "platform/scene/object.h"

#include <array>

namespace varlist {

inline scene::Object pageHelpLvlup;
inline scene::Object pageHelpLvlup_Title;
inline scene::Object pageHelpLvlup_button_back;
inline scene::Object pageHelpLvlup_Node_TextDummy2;

// The demonstration.
inline scene::Object pageHelpLvlup_Node_TextDummy;
inline scene::Object pageHelpLvlup_Node_TextOutcome;
inline scene::Object pageHelpLvlup_Node_TextIndicator1;
inline scene::Object pageHelpLvlup_Node_TextIndicator2;
inline scene::Object pageHelpLvlup_Node_dailyprod;
inline scene::Object pageHelpLvlup_Node_dailyprod_Image;
inline scene::Object pageHelpLvlup_Node_dailyprod_text;
inline scene::Object pageHelpLvlup_Node_dailyprodblackvarSlider;
inline scene::Object pageHelpLvlup_Node_co2prod;
inline scene::Object pageHelpLvlup_Node_co2prod_Image;
inline scene::Object pageHelpLvlup_Node_co2prod_text;
inline scene::Object pageHelpLvlup_Node_time;
inline scene::Object pageHelpLvlup_Node_time_text;
inline scene::Object pageHelpLvlup_Node_legendaBlueMask_Text;
inline scene::Object pageHelpLvlup_Node_legendaBlackMask_Text;

// The carousel of day reports.
inline scene::Object pageHelpLvlup_Node_DayName;
// The strip that slides. Its parent supplies the width of a slide and carries the scroll view.
inline scene::Object pageHelpLvlup_Node_ref_Container_Node;
inline scene::Object pageHelpLvlup_Node_ref_dailyprod;
// Takes the percentage that also counts lost energy, while the plain bar takes only what was sold
// in the period.
inline scene::Object pageHelpLvlup_Node_ref_dailyprodvar;
inline scene::Object pageHelpLvlup_Node_ref_dailyprod_power;
inline scene::Object pageHelpLvlup_Node_ref_dailyprod_powersum;
inline scene::Object pageHelpLvlup_Node_ref_co2prod;
inline scene::Object pageHelpLvlup_Node_ref_co2prodvar;
inline scene::Object pageHelpLvlup_Node_ref_co2prod_co2prod;
inline scene::Object pageHelpLvlup_Node_ref_co2prod_co2req;
inline scene::Object pageHelpLvlup_Node_ref_time;
inline scene::Object pageHelpLvlup_Node_ref_time_time;
// One element for each DayButton. The first three show only for today, the fourth only when a bar
// has reached its end.
inline std::array<scene::Object, 4> pageHelpLvlup_Node_ref_button;
/// Production short, CO2 too high, level-up reached.
inline std::array<scene::Object, 3> pageHelpLvlup_Node_ref_SuccessText;
inline scene::Object pageHelpLvlup_button_left;
// Shown and hidden together with the left button.
inline scene::Object pageHelpLvlup_button_leftOutline;
inline scene::Object pageHelpLvlup_button_right;
// Appears only from the second newest stored report on, since one step right from the newest
// already leads to today.
inline scene::Object pageHelpLvlup_button_rightright;

// Whether this object is active is the window's only open state; opening, closing and swiping all
// ask it.
inline scene::Object pageHelpLvlup_TimeSetWindow;
inline scene::Object pageHelpLvlup_TimeSetWindow_Text;
inline scene::Object pageHelpLvlup_TimeSetWindow_button1;
/// Stands in for the pay button while there is no hour to buy back.
inline scene::Object pageHelpLvlup_TimeSetWindow_TooEarly;
inline scene::Object pageHelpLvlup_TimeSetWindow_button_return;
inline scene::Object pageHelpLvlup_FullBarWindow;
inline scene::Object pageHelpLvlup_FullBarWindow_button_return;

/// The elements of `pageHelpLvlup_Node_ref_button`.
enum DayButton { DAY_BUTTON_ENERGY_PACK, DAY_BUTTON_LESS_CO2, DAY_BUTTON_SET_HOUR, DAY_BUTTON_FULL_SCALE };

void BindHelpLvlupPage();

} // namespace varlist
