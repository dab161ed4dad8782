#pragma once

namespace theGame {

/// Gives an empty save slot its first cash, region, language and level-up hour.
void BeginFirstStartup();

} // namespace theGame
