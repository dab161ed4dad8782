#pragma once

#include "platform/scene/object.h"

#include <array>

namespace varlist {

/// The hourly, daily and mini-game rewards, then the slot machine's spin, bet up, bet down and "more spins".
inline constexpr int upPanel_rew_panel_panel_LENGTH_button = 7;
inline constexpr int REWARD_BUTTONS = 3;

inline scene::Object upPanel_rew;
inline scene::Object upPanel_rew_panel;
/// Free spins left.
inline scene::Object upPanel_rew_panel_text2;
/// Spins played.
inline scene::Object upPanel_rew_panel_text3;
inline std::array<scene::Object, upPanel_rew_panel_panel_LENGTH_button> upPanel_rew_panel_panel_button;
inline std::array<scene::Object, upPanel_rew_panel_panel_LENGTH_button> upPanel_rew_panel_panel_button_text;
/// How often each reward was collected.
inline std::array<scene::Object, REWARD_BUTTONS> upPanel_rew_panel_panel_button_text2;
inline scene::Object upPanel_rew_panel_panel_button6outline;

void BindRewardsDrawer();

} // namespace varlist

namespace buttonScript {

void WireRewardsDrawer();

}
