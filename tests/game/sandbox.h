// A game past its tutorial in which a test can build what it needs.
#pragma once

#include "driver/device.h"
#include "game/edit/board_tap.h"
#include "game/edit/build_purchase.h"
#include "game/edit/build_selection.h"
#include "game/loop/curtain.h"
#include "game/loop/frame_loop.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/economy/money.h"
#include "grid/timer/second_timer.h"
#include "ui/navigation/pages.h"

#include <vector>

namespace sandbox {

using test::Player;

inline constexpr double TICK = 0.02;
inline constexpr const char* FINISH_BUTTON = "pageBuild/Panel/FinishBuyButton";

void WaitForCurtain(Player& player);
/// Skips the tutorial and the curtain, with the controller off so that the cash stays as it is set.
void EnterSandbox(Player& player, int level = 1);
/// Runs `body` in such a game on a new device.
void PlaySandbox(const std::function<void(Player&)>& body);

/// Buys one cell, or a wire from its source to its destination, through the build page with cash given for it.
void Buy(int type, theGame::Place place, int level = 1);
void BuyWire(const std::vector<theGame::Place>& route);
/// A level-2 coal plant at (23, 27), wired to the tower over (24, 27) to (26, 27).
void BuyWiredPlant();

/// Opens the palette and taps one of its controls.
void ChooseInPalette(Player& player, const std::string& control);
void ChooseEntry(Player& player, int entry);

std::string ErrorLog();

} // namespace sandbox
