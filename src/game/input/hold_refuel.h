#pragma once

#include "grid/place.h"

// Refuelling a diesel generator.
namespace theGame {

/// One tick of the hold that pours fuel for as long as the cash lasts.
void StepRefuel();
/// Charges for what that hold has poured.
void SettleRefuel();

/// Fills the tank with one tap, or refuses when the cash does not cover all of it.
void RefuelAtOnce(Place generator);

} // namespace theGame
