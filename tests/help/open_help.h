#pragma once

#include "driver/player.h"
#include "support/boards.h"

namespace test {

/// Takes a new game past its curtain and its tutorial to the help page.
inline void OpenHelp(Player& player)
{
    player.Wait(5);
    StartEmptyGrid();
    player.Tap("upPanel/partDown/button_off");
    player.Wait(1);
}

} // namespace test
