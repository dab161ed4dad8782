#pragma once

#include "driver/device.h"
#include "game/edit/board_tap.h"
#include "game/edit/build_selection.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/economy/controller.h"
#include "grid/economy/money.h"
#include "grid/progress/level.h"
#include "pages/palette/palette.h"
#include "pages/top_panel/controller_switch.h"
#include "support/boards.h"
#include "ui/navigation/pages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace test {

inline constexpr theGame::Place TOWER{27, 27};

/// One run of a new game that is past its tutorial and has its controller on.
inline void PlayWithController(Device& device, const std::function<void(Player&)>& body)
{
    device.Run([&](Player& player) {
        player.Wait(6);
        StartEmptyGrid();
        player.Wait(1);
        body(player);
    });
}

inline void PlayWithController(const std::function<void(Player&)>& body)
{
    Device device;
    PlayWithController(device, body);
}

inline void SetLevel(int level)
{
    theGame::playerLvl = level;
    theGame::UpdateGlobalVariables();
    theGame::BuildAddPage();
}

/// Wires two buildings that have one empty place between them.
inline void Connect(theGame::Place from, theGame::Place to)
{
    ASSERT_EQ(LayWire({from, {(from.x + to.x) / 2, (from.y + to.y) / 2}, to}), theGame::WIRE_CONNECTED);
}

/// Taps a target and lets whatever slides come to rest.
inline void TapAndSettle(Player& player, const std::string& target)
{
    player.Do("tap " + target);
    player.Wait(1);
}

} // namespace test
