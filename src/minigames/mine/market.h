// The mine's market, where chests are sold.
#pragma once

namespace mineScript {

/// Lets time pass for the four offers; one that runs out is replaced.
void TimerMarketPlace(int seconds);

/// Every second: the super offer's timers, the redraw of an open market and the delayed redraw of the chest counts.
void SuperOfferSecond();

/// Writes the four offers to their save position.
void MarketPlaceSave();

/// Reads the offers, or draws new ones when none are stored; a malformed text throws.
void MarketPlaceLoad();

} // namespace mineScript
