/*
 * Acts out an advert service with a timer: Load and Show each leave one action and a delay, and
 * the scene's update counts the delay down and runs the action. A new request replaces one that is
 * still waiting, so start the next after the last has ended. Showing needs an advert held by an
 * earlier load.
 */
#include "platform/adverts.h"

#include "base/numeric.h"
#include "platform/clocks.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/widgets.h"

#include <cstdlib>
#include <utility>

namespace adverts {
namespace {

constexpr float LOAD_SECONDS = 1.5f;
constexpr float SHOW_SECONDS = 5;

scene::Object card;
bool advertHeld = false;

/// The stand-in does one thing at a time: what ends it, and when.
std::function<void()> whenDone;
float secondsLeft = 0;

bool ToldTo(std::string_view failure)
{
    const char* setting = std::getenv("GRIDWRIGHT_ADVERTS");
    return setting && setting == failure;
}

void After(float seconds, std::function<void()> action)
{
    secondsLeft = seconds;
    whenDone = std::move(action);
}

void ShowCountdown()
{
    card.Find("Countdown/Ring").Image().fillAmount = secondsLeft / SHOW_SECONDS;
    // Rounded up, so 4.2 seconds left reads 5 and the text reaches 0 only when the time is up.
    card.Find("Countdown/Text").SetText(std::to_string(base::Trunc<int>(std::ceil(secondsLeft))));
}

/// Counts frames and not the clock, so that minimising the window does not sit the advert out.
class Countdown : public scene::Behaviour {
    void Update() override
    {
        if (!whenDone)
            return;
        secondsLeft -= clocks::FrameTime();
        // The action is taken out before it runs, so a handler may call Load or Show without its
        // new action being wiped.
        if (secondsLeft <= 0)
            std::exchange(whenDone, nullptr)();
        else if (card.Active())
            ShowCountdown();
    }
};

} // namespace

scene::Object Initialize()
{
    const scene::Object root = scene::Find("/Canvas/advert");
    root.Add<Countdown>();
    card = root.Find("Card");
    return card;
}

void Load(std::function<void(bool loaded)> done)
{
    advertHeld = false;
    After(LOAD_SECONDS, [done = std::move(done)] {
        advertHeld = !ToldTo("fail-load");
        done(advertHeld);
    });
}

bool CanShow()
{
    return advertHeld;
}

void Show(ShowEvents events)
{
    // The advert is used up even when the show is told to fail. A delay of 0 puts the failure off
    // to the next update.
    if (!std::exchange(advertHeld, false) || ToldTo("fail-show"))
        return After(0, events.failed);
    After(SHOW_SECONDS, [events = std::move(events)] {
        card.Hide();
        events.rewardEarned();
        events.closed();
    });
    card.Show();
    ShowCountdown();
}

} // namespace adverts
