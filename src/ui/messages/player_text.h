#pragma once

#include <string_view>

/// The main text: a few lines over the board.
namespace theGame {

/// Seconds until the main text is cleared.
inline int playerTextTimer = 0;

/// Adds a line, after clearing the old ones when `erase` is set or they have grown long. An error is red and sounds.
void ShowPlayerText(std::string_view text, int seconds, bool error, bool erase);

/// Once a second: clears the text when its time is up.
void CountDownPlayerText();

} // namespace theGame
