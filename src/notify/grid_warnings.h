#pragma once

#include "grid/place.h"

#include <cstdint>

/// Notices about the state of the board.
namespace theGame {

/// Whether the place holds a station that feeds a tower and carries more than it can bear.
bool IsOverloadedGridStation(Place place);

/// Once a second: keeps the warnings about full storage, burnt stations and burnt batteries in step with the board.
void sendnotify_Send();

/// Every ten seconds: warns about the first overloaded station, unless such a warning is still there.
void sendnotify_OverchargedStation();

/// At the hour of the highest demand: how much of it is produced.
void sendnotify_SendPeakDemandNotify();

/// Removed storage held `watthours`, which were sold for `sum`.
void sendnotify_SendRetrievedEnergydNotify(std::uint64_t watthours, std::uint64_t sum);

void sendnotify_SendGeneratorStopNotify();
void sendnotify_SendManualStopNotify();

/// At start-up: replaces the stored board warnings by those of the board as it is now.
void ResendNotify();

} // namespace theGame
