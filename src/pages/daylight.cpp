/*
 * Turns the sunlight setting and the game clock into a brightness and paints it on the ground of
 * the active regions.
 */
#include "pages/daylight.h"

#include "base/date.h"
#include "grid/economy/curves.h"
#include "grid/regions.h"
#include "persistence/clock/game_clock.h"

#include <algorithm>

namespace theGame {
namespace {

constexpr float NIGHT_BRIGHTNESS = 0.2f;

float DaylightInHour(int hour)
{
    const float elapsed = static_cast<float>(SECOND + MINUTE * base::SECONDS_PER_MINUTE) / base::SECONDS_PER_HOUR;
    // Blends the entries of this hour and the next: at half past six the result lies midway
    // between entries 6 and 7. Hour 23 reads entry 24, so the table needs 25 entries.
    return GetDarkness.at(hour) + (GetDarkness.at(hour + 1) - GetDarkness.at(hour)) * elapsed;
}

} // namespace

float Daylight()
{
    switch (sunlight) {
    case SUNLIGHT_NIGHT:
        return 0;
    case SUNLIGHT_BY_UTC:
        return DaylightInHour(HOUR);
    case SUNLIGHT_BY_LOCAL_TIME:
        return DaylightInHour(RealHour(HOUR));
    default:
        return 1;
    }
}

void SetDarkness()
{
    // Lifts everything by 0.2 so that night is not black; from 0.8 of daylight on, the brightness
    // stays at 1.
    const float brightness = std::min(Daylight() + NIGHT_BRIGHTNESS, 1.0f);
    for (int region = 0; region < REGION_COUNT; ++region) {
        if (Regions_active[region])
            Regions_go[region].SetColor({brightness, brightness, brightness, 1});
    }
}

} // namespace theGame
