#pragma once

#include "grid/constants.h"

namespace theGame {

/// The limit of the low-voltage station; upgrades raise it.
inline int STATION_MAX_AMPER = STATION_STARTUP_MAX_AMPER;
/// Seconds until the stations marked as overloaded burn; 0 when none is.
inline int setAllStationOverTimer = 0;

/// The current that a station type, working or burnt, can bear.
int GetStationMaxAmper(int celltype_id);
/// Whether the station is over its limit now. Unless `nocall`, one that is gets marked and the burn timer starts.
bool CheckStationOver(int x, int y, bool nocall);
/// Whether the station would be over its limit at the day's peak, or if all its power were sold.
bool IsStationOverloaded(int x, int y);
/// Burns every marked station.
void SetAllStationOver();
/// Turns a burnt station into a working one, without a wire.
void RepairStation(int x, int y);

} // namespace theGame
