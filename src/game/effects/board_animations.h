#pragma once

namespace theGame {

/// Every tenth tick: turbines turn, diesel generators hop, and whatever charges or distributes pulses.
void AnimateBuildings();

/// Every tenth tick: while the overload alarm runs, blinks the stations that are still over their limit.
void BlinkOverloadedStations();

} // namespace theGame
