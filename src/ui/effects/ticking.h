#pragma once

#include "base/stepper.h"
#include "platform/scene/behaviour.h"

namespace ui {

/// A behaviour that runs in whole steps, whatever the frame rate.
class Ticking : public scene::Behaviour {
public:
    void Update() override;

protected:
    virtual void Tick() = 0;
    /// The game tick, unless overridden.
    virtual float TickSeconds() const;

    /// True on every second tick, for motions at half the rate.
    bool EvenTick() const { return evenTick; }

private:
    base::Stepper stepper;
    bool evenTick = true;
};

} // namespace ui
