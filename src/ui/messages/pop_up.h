#pragma once

#include <string_view>

/// The scrolling panel for long texts.
namespace theGame {

constexpr int POP_UP_FONT_SIZE = 32;
/// For logs and lists.
constexpr int POP_UP_SMALL_FONT_SIZE = 16;

void ShowPopUpText(std::string_view text, int fontSize = POP_UP_FONT_SIZE);
/// For info buttons: shows the text, or hides the panel when it is open. True when the text is now shown.
bool TogglePopUpText(std::string_view text);
/// Selects the text, ready to be copied.
void EditPopUpText();
void HidePopUpText();

} // namespace theGame
