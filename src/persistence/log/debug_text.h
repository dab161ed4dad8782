#pragma once

#include <string_view>

namespace theGame {

/// Adds to the on-screen debug text; harmless before the scene is bound.
void AppendDebugText(std::string_view text);

} // namespace theGame

namespace buttonScript {

/// The bug button of the main screen: shows the debug text, or puts it and the button away.
void ButtonBug();

} // namespace buttonScript
