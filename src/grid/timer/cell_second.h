#pragma once

namespace theGame {

/// One second for every built cell: storage charges or burns, fuel is used, cranks run down, stations are checked.
void RunBoardSecond();

} // namespace theGame
