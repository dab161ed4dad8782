// The drill booster that is on sale now and then, for ten seconds.
#pragma once

namespace mineScript {

/// Every second on the page: makes the offer when it is due, unless the player has a booster or could open one.
void IngameOfferSecond();

// Every step.
void CountDownIngameOffer();
void SlideIngameOffer();

/// Buys the booster for a premium point.
void ClickIngameOfferButton();
/// Dismisses the offer for the rest of the run.
void CloseIngameOfferByUser();

} // namespace mineScript
