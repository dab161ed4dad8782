#pragma once

#include "driver/device.h"
#include "grid/board.h"
#include "grid/timer/simulation.h"
#include "persistence/log/error_log.h"
#include "platform/files.h"
#include "support/boards.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace test {

inline constexpr theGame::Place TOWER{27, 27};

inline std::string ErrorLog()
{
    return files::Exists(theGame::LOG_PATH_FILE) ? files::ReadAll(theGame::LOG_PATH_FILE) : "";
}

/// One run on an empty grid, in which nothing may be logged.
inline void PlayOnEmptyGrid(const std::function<void(Player&)>& body)
{
    Play([&](Player& player) {
        StartEmptyGrid();
        body(player);
        EXPECT_EQ(ErrorLog(), "");
    });
}

/// Simulated seconds, with the clock standing still.
inline void Simulate(int seconds)
{
    while (seconds-- > 0)
        theGame::GlobalCounters();
}

} // namespace test
