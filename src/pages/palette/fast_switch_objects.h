#pragma once

#include "platform/scene/object.h"

#include <array>

namespace varlist {

inline constexpr int fastswitch_Node_button_MAX = 15;
inline constexpr int FAST_SWITCH_FIXED_BUTTONS = 2;

inline scene::Object fastswitch_button_expand;
inline scene::Object fastswitch_Node;
inline scene::Object fastswitch_ScrollView;
/// Switches re-wiring after a move.
inline scene::Object fastswitch_Node_MAC;
/// The move page, the wire, then thirteen buildings.
inline std::array<scene::Object, fastswitch_Node_button_MAX> fastswitch_Node_button;

void BindFastSwitch();

} // namespace varlist

namespace buttonScript {

void WireFastSwitch();

}
