#pragma once

#include "base/date.h"

#include <string>

namespace theGame {

/// The game clock: the device's UTC time as of the last UpdateLocalDateTime.
inline int YEAR = 0;
inline int MONTH = 0;
inline int DAY = 0;
inline int HOUR = 0;
inline int MINUTE = 0;
inline int SECOND = 0;

/// Whole hours of the local zone's offset from UTC, cut toward zero.
inline int utc_offset_hour = 0;
inline bool hour_format_12hour = false;

void UpdateLocalDateTime();
/// Sets the game clock to another moment than now, for the catch-up.
void SetGameClock(const base::DateTime& moment);
/// Refreshes the game clock when its time of day is no longer the device's.
void CheckLocalDateTime();
/// The game clock.
base::DateTime ConvertNowTimeToDateTime();
/// The game clock as a packed date.
int PackedNow();

/// The real-time counter at the start of the wall clock's current second.
double GetPreciseTime();

/// Reads utc_offset_hour from the device.
void GetUtcOffsetHour();
/// Reads hour_format_12hour from the device.
void Update1224Hour();

/// The local hour, 0 to 23, of an hour of the game clock.
int RealHour(int hour);
/// The hour, 1 to 12, that a 12-hour clock shows for an hour of the day.
int HourOnTheDial(int hour);
/// "19:05" or "7:05pm", as the player's device shows times.
std::string DisplayHour(int hours, int minutes, bool add12hourleadingzeros);

} // namespace theGame

namespace rewardedScript {

/// The device's automatic date and time: 1 on, 0 off, -1 unknown.
int AndroidGetAutoTime();
/// The device's clock style: 1 for 12 hours, 2 for 24, -1 unknown.
int AndroidGet1224Time();

} // namespace rewardedScript
