// The command line of the help page.
#pragma once

#include <string_view>

namespace theGame {

/// Bought regions show their winter ground.
inline bool winterActive = false;

/// Runs the text of the command line and clears it. 0 when there was no command word, else 1.
int OnCommand();

/// Runs a text as if it had been typed. Always 1.
int Command(std::string_view command);

} // namespace theGame
