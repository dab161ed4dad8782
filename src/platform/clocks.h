#pragma once

#include "base/date.h"

#include <cstdint>

namespace clocks {

/// The wall clock: milliseconds since 1970 in UTC. The player can set it back and forth.
std::int64_t WallMilliseconds();
base::DateTime UtcNow();
base::DateTime LocalNow();
/// Local time less UTC, in seconds.
int ZoneOffset();

/// Seconds since the program started. Counts through system sleep and never goes back.
double RealTime();

/// The length of the current frame in seconds, at most a third of a second.
float FrameTime();
void BeginFrame(double secondsSinceLastFrame);
/// Frames begun so far: tells one frame from the next.
std::uint64_t FrameCount();

/// Replaces the machine's clocks by ones that move only when told to.
void UseVirtual(std::int64_t wallMilliseconds, int zoneOffset);
/// Lets virtual time pass on both clocks.
void Advance(double seconds);
/// Moves the virtual wall clock alone, as setting the date would.
void ShiftWall(double seconds);

} // namespace clocks
