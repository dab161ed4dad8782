#pragma once

namespace base {

/// Turns frame times into whole steps of a fixed length, so that an animation does not depend on the frame rate.
class Stepper {
public:
    /// The steps that have come due; the rest of the time is kept for the next frame. Time counts to a microsecond, so
    /// that a step that takes a whole number of frames comes in the frame that ends it, however the sum rounds.
    int Advance(float seconds, float stepSeconds)
    {
        if (!(stepSeconds > 0))
            return 0;
        int steps = 0;
        for (unspent_ += seconds; unspent_ >= stepSeconds - ROUNDING; unspent_ -= stepSeconds)
            ++steps;
        return steps;
    }

    /// The time left until the next step comes due.
    float Until(float stepSeconds) const { return stepSeconds - ROUNDING - unspent_; }

private:
    static constexpr float ROUNDING = 1e-6f;

    float unspent_ = 0;
};

} // namespace base
