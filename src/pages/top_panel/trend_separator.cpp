#include "pages/top_panel/trend_separator.h"

#include "grid/economy/curves.h"
#include "persistence/clock/game_clock.h"
#include "ui/objects/top_panel_frame_objects.h"

#include <algorithm>

using namespace varlist;

namespace theGame {
namespace {

constexpr int SLASH_SECONDS = 6;
constexpr int ARROW_SECONDS = 4;

// The cross-fade counts down from FADE_START. One picture fades out over the first FADE_LENGTH of it; the arrow comes
// in from ARROW_APPEARS on, the slash only once the arrow has gone.
constexpr int FADE_START = 102;
constexpr int FADE_STEP = 2;
constexpr float FADE_LENGTH = 50;
constexpr float ARROW_APPEARS = 75;

// The arrow is drawn pointing up.
constexpr float RISING_DEGREES = -45;
constexpr float FALLING_DEGREES = -135;

int charslash_timer = SLASH_SECONDS;
int charslash_timerms = 0;

void char_slash1_Adjust()
{
    const bool rising = GetConsumptionMultiplier.at(HOUR + 1) > GetConsumptionMultiplier.at(HOUR);
    char_slash1.SetColor(rising ? colors::GREEN : colors::RED);
    char_slash1.SetRotation(rising ? RISING_DEGREES : FALLING_DEGREES);
}

} // namespace

void char_slash_Start()
{
    charslash_timer = SLASH_SECONDS;
    char_slash1.SetColor(colors::CLEAR);
}

void char_slash_timer1()
{
    if (--charslash_timer > 0)
        return;
    charslash_state = !charslash_state;
    charslash_timer = charslash_state ? ARROW_SECONDS : SLASH_SECONDS;
    charslash_timerms = FADE_START;
    char_slash1_Adjust();
    char_slash_timer2();
}

void char_slash_timer2()
{
    if (charslash_timerms <= 0)
        return;
    charslash_timerms -= FADE_STEP;
    const auto left = static_cast<float>(charslash_timerms);
    const float leaving = (left - FADE_LENGTH) / FADE_LENGTH;
    // The alphas run past 0 and 1, which shows as 0 and 1: held there, a step beyond changes nothing that needs a
    // frame.
    const auto shown = [](float alpha) { return std::clamp(alpha, 0.f, 1.f); };
    char_slash0.SetColorAlpha(shown(charslash_state ? leaving : -leaving));
    char_slash1.SetColorAlpha(shown(charslash_state ? (ARROW_APPEARS - left) / FADE_LENGTH : leaving));
}

} // namespace theGame
