#pragma once

namespace theGame {

/// Takes seconds off a running timer, down to 0. True when that made it run out.
bool RunDown(int& timer, int seconds = 1);

/// Lets time pass for the store's timed items, the rewards, the adverts and the mine's market, and announces the
/// items that run out.
void RunTimedItems(int seconds);

} // namespace theGame
