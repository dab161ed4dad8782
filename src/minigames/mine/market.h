// The mine's market view, where chests are sold.
#pragma once

namespace mineScript {

/// Sells the chests that an offer asks for.
void ClickMarketPlaceCell(int slot);
/// The super offer: the largest deal at the best price, for a premium point.
void ClickOfferButton();
/// Replaces all four offers for a premium point.
void ClickSwapButton();

void UpdateMarketPlace();

/// Every second: the super offer's timers, the redraw of an open market and the delayed redraw of the chest counts.
void SuperOfferSecond();

/// Every step: slides the super offer out and in again when it changes its kind.
void SuperOfferSlideStep();

/// Shows the market or the shaft; they share the page.
void ShowMarket(bool shown);

} // namespace mineScript

namespace buttonScript {

/// Switches between the shaft and the market, closing what lies over them.
void ChangeMineMarketButton();

} // namespace buttonScript
