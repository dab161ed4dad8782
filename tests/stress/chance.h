#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace stress {

/// Repeatable draws that leave the game's own random source alone.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : engine_(seed) {}

    /// From 0 up to but not including `limit`.
    int Below(std::size_t limit) { return static_cast<int>(engine_() % limit); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool OneIn(int cases) { return Below(cases) == 0; }

    /// As likely in any order of magnitude between the two as in any other.
    double Magnitude(double low, double high)
    {
        constexpr int STEPS = 1000;
        return low * std::pow(high / low, static_cast<double>(Below(STEPS)) / STEPS);
    }

    template <class Choices>
    auto Among(const Choices& choices)
    {
        return choices[Below(std::size(choices))];
    }

private:
    std::mt19937_64 engine_;
};

} // namespace stress
