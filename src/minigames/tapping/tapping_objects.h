// The objects of the tapping game's page.
#pragma once

#include "platform/scene/object.h"

#include <array>

namespace varlist {

inline constexpr int MINIGAME_BUTTONS = 30;

inline scene::Object pageMiniGame;
inline scene::Object pageMiniGame_button_back;
/// The high score, or the result of the game that has just ended.
inline scene::Object pageMiniGame_Text;
/// The hits of the running game.
inline scene::Object pageMiniGame_Cash;
/// The playing field, its countdown, and the button that starts another game.
inline scene::Object pageMiniGame_Node;
inline scene::Object pageMiniGame_Node_Text;
inline scene::Object pageMiniGame_Node_Again;
inline scene::Object pageMiniGame_bar;
inline scene::Object pageMiniGame_bar_BarText;
inline scene::Object pageMiniGame_bar_MultiplierText;
inline scene::Object pageMiniGame_lifes;
inline scene::Object pageMiniGame_Generators;
/// Column by column, each from the top.
inline std::array<scene::Object, MINIGAME_BUTTONS> pageMiniGame_button;

/// Finds the objects of the page, makes its cells and hides it.
void BindTappingPage();

} // namespace varlist

namespace buttonScript {

/// Attaches the handlers of the cells and the buttons.
void WireTappingPage();

} // namespace buttonScript
