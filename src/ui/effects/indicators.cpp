/*
 * Animates four indicators by advancing counters in Tick and writing the result to the owner's
 * fill, colour, rotation or alpha. Three of them reset their counters in OnEnable, so hiding and
 * showing them starts the animation over; the pulsing outline just loops. The Attach functions put
 * these behaviours on the caller's objects.
 */
#include "ui/effects/indicators.h"

#include "game/loop/pause_quit.h"
#include "persistence/failure.h"
#include "platform/scene/widgets.h"
#include "ui/effects/ticking.h"
#include "ui/objects/screen_objects.h"

#include <algorithm>

namespace {

// Waits 50 ticks empty, fills in 20 steps, waits 100 ticks full, then empties, stepping on every
// second tick outside the waits.
class DiskIcon : public ui::Ticking {
public:
    void OnEnable() override
    {
        if (theGame::gameQuittin)
            Owner().Hide();
        Turn(true, 0);
    }

private:
    static constexpr int FILL_STEPS = 20;
    static constexpr int EMPTY_TICKS = 50;
    static constexpr int FULL_TICKS = 100;

    void Tick() override
    {
        if (wait > 0) {
            --wait;
            return;
        }
        if (!EvenTick())
            return;
        SetFill(fill + (filling ? 1 : -1));
        if (fill == FILL_STEPS) {
            Turn(false, FILL_STEPS);
        } else if (!filling && fill <= 1) { // the last twentieth goes with the step before it
            // Emptying stops at step 1 and Turn clears the rest. Filling passes step 1 too, so the
            // condition has to check the direction.
            Turn(true, 0);
            // One cycle is enough unless the global failure is set, which keeps the icon active
            // for another.
            Owner().SetActive(varlist::globalFailure);
        }
    }

    void Turn(bool toFilling, int steps)
    {
        filling = toFilling;
        wait = filling ? EMPTY_TICKS : FULL_TICKS;
        Owner().Image().fillClockwise = !filling;
        SetFill(steps);
    }

    void SetFill(int steps)
    {
        fill = steps;
        Owner().Image().fillAmount = static_cast<float>(fill) / FILL_STEPS;
    }

    bool filling = true;
    int fill = 0;
    int wait = 0;
};

class Spinner : public ui::Ticking {
public:
    void OnEnable() override { BeginTurn(true); }

private:
    static constexpr int TURN_TICKS = 15;
    static constexpr float FILL_STEP = 0.25f;

    void Tick() override
    {
        if (theGame::gameQuittin)
            Owner().Hide();
        // Four quarters fill the image about halfway through the 15 ticks; further additions go
        // past 1, which is drawn as full.
        if (EvenTick())
            Owner().Image().fillAmount = Owner().Image().fillAmount + FILL_STEP;
        if (--ticksLeft == 0)
            BeginTurn(!red);
    }

    void BeginTurn(bool inRed)
    {
        red = inRed;
        ticksLeft = TURN_TICKS;
        Owner().Image().fillAmount = 0.0f;
        Owner().SetRotation(red ? 0 : 180);
        Owner().SetColor(red ? colors::RED : colors::GREEN);
    }

    bool red = true;
    int ticksLeft = 0;
};

class HoldHint : public ui::Ticking {
public:
    HoldHint(scene::Object key, scene::Object finger) : key(key), finger(finger) {}

    void OnEnable() override
    {
        ticks = 0;
        Draw();
    }

private:
    static constexpr int PRESS_TICK = 15;
    static constexpr int RELEASE_TICK = 170;
    static constexpr int LAST_TICK = 250;

    struct Pose {
        float keyHeight;
        float fingerY;
        Color keyColor;
    };
    static constexpr Pose RAISED{35, -25, colors::WHITE};
    static constexpr Pose PRESSED{15, -45, colors::GREEN};

    void Tick() override
    {
        Owner().SetActive(++ticks < LAST_TICK);
        Draw();
    }

    void Draw() const
    {
        // Pressed from tick 16 to tick 170. The alpha falls evenly throughout, so at tick 125 the
        // hint is half transparent.
        const Pose& pose = ticks > PRESS_TICK && ticks <= RELEASE_TICK ? PRESSED : RAISED;
        key.SetHeight(pose.keyHeight);
        key.SetColor(pose.keyColor);
        finger.SetY(pose.fingerY);
        Owner().Group().alpha = 1 - static_cast<float>(ticks) / LAST_TICK;
    }

    scene::Object key;
    scene::Object finger;
    int ticks = 0;
};

class PulsingOutline : public ui::Ticking {
    static constexpr int STEPS = 50;
    static constexpr float MAX_ALPHA = 0.8f;

    float TickSeconds() const override { return 0.05f; }

    /// The fill grows at every step; its brightness follows at every second one.
    void Tick() override
    {
        const float fill = static_cast<float>(++step) / STEPS;
        // Brightest halfway: step 10 gives a fill of 0.2 and an alpha of 0.32, and by step 50 the
        // alpha is back at 0, so the jump to an empty outline hardly shows.
        if (EvenTick())
            Owner().SetColorAlpha(2 * std::min(fill, 1 - fill) * MAX_ALPHA);
        step %= STEPS;
        Owner().Image().fillAmount = static_cast<float>(step) / STEPS;
    }

    int step = 0;
};

} // namespace

void diskNodeScript::Attach(scene::Object icon)
{
    icon.Add<DiskIcon>();
}

void diskNodeScript::Restart()
{
    // Hiding first makes Show enable the icon anew even if it was visible, so that OnEnable
    // restarts the cycle.
    varlist::diskNode.Hide();
    varlist::diskNode.Show();
}

void processNodeScript::Attach(scene::Object spinner)
{
    spinner.Add<Spinner>();
}

void holdNodeScript::Attach(scene::Object hint, scene::Object key, scene::Object finger)
{
    hint.Add<HoldHint>(key, finger);
}

void upPanelOutlineScript::Attach(scene::Object outline)
{
    outline.Add<PulsingOutline>();
}
