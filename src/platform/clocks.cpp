/*
 * Supplies the wall clock, a real-time counter and the frame time. Once virtual time is set, it
 * replaces the first two, and they move only through Advance, which shifts both, or ShiftWall,
 * which shifts the wall clock alone. The frame time is separate: it is whatever BeginFrame was
 * last given, within limits.
 */
#include "platform/clocks.h"

#include "base/numeric.h"

#include <ctime>
#include <optional>

namespace clocks {
namespace {

constexpr double LONGEST_FRAME = 1.0 / 3;
constexpr std::int64_t MILLISECONDS = 1000;
constexpr double MICROSECONDS = 1e6;

/// Whole microseconds, so that both clocks stay exactly in step.
struct VirtualTime {
    std::int64_t wall = 0;
    std::int64_t real = 0;
    int zoneOffset = 0;
};

std::optional<VirtualTime> virtualTime;
float frameTime = 0;
std::uint64_t frameCount = 0;

double ReadSeconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// This clock also counts while the system is suspended, and setting the date does not move it.
const double startedAt = ReadSeconds(CLOCK_BOOTTIME);

std::int64_t WallSeconds()
{
    // Rounds down and not towards zero, so 1 millisecond before 1970 falls in second -1.
    return base::FloorDivide(WallMilliseconds(), MILLISECONDS);
}

} // namespace

std::int64_t WallMilliseconds()
{
    // Microseconds to milliseconds: 2,500,999 becomes 2500.
    if (virtualTime)
        return base::FloorDivide(virtualTime->wall, MILLISECONDS);
    return base::Trunc<std::int64_t>(ReadSeconds(CLOCK_REALTIME) * MILLISECONDS);
}

base::DateTime UtcNow()
{
    return base::DateTime::FromSeconds(WallSeconds());
}

base::DateTime LocalNow()
{
    return base::DateTime::FromSeconds(WallSeconds() + ZoneOffset());
}

int ZoneOffset()
{
    if (virtualTime)
        return virtualTime->zoneOffset;
    const std::time_t now = WallSeconds();
    std::tm local{};
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

double RealTime()
{
    return virtualTime ? static_cast<double>(virtualTime->real) / MICROSECONDS
                       : ReadSeconds(CLOCK_BOOTTIME) - startedAt;
}

float FrameTime()
{
    return frameTime;
}

void BeginFrame(double secondsSinceLastFrame)
{
    // A stall of 2 seconds counts as a third of a second, and a negative step as 0.
    frameTime = static_cast<float>(base::Clamp(secondsSinceLastFrame, 0, LONGEST_FRAME));
    ++frameCount;
}

std::uint64_t FrameCount()
{
    return frameCount;
}

void UseVirtual(std::int64_t wallMilliseconds, int zoneOffset)
{
    // The real-time counter starts again from 0.
    virtualTime = {.wall = wallMilliseconds * MILLISECONDS, .zoneOffset = zoneOffset};
}

void Advance(double seconds)
{
    // Throws unless UseVirtual was called before. Both clocks round the same step alike, so they
    // move by equal amounts.
    ShiftWall(seconds);
    virtualTime.value().real += base::RoundEven<std::int64_t>(seconds * MICROSECONDS);
}

void ShiftWall(double seconds)
{
    virtualTime.value().wall += base::RoundEven<std::int64_t>(seconds * MICROSECONDS);
}

} // namespace clocks
