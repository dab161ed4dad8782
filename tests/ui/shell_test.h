#pragma once

#include "driver/device.h"
#include "notify/tutorial/tutorial.h"
#include "notify/tutorial/tutorial_arrow.h"
#include "ui/main_screen.h"
#include "ui/messages/notice.h"

#include <gtest/gtest.h>

#include <functional>

namespace test {

/// Waits for the curtain and puts the tutorial behind the player.
inline void ReachOpenGame(Player& player)
{
    player.Wait(6);
    theGame::tutorial_status = theGame::tutorial_completed;
    theGame::DiscardNotice();
    varlist::tutorialArrow.Hide();
    theGame::EnableSideButtons(true);
    player.Wait(0.1);
}

/// One run of a new game in which every control is open.
inline void PlayOpenGame(const std::function<void(Player&)>& body)
{
    Play([&](Player& player) {
        ReachOpenGame(player);
        body(player);
    });
}

} // namespace test
