/*
 * Draws numbers from one engine shared by the whole program; a script can stand in for it in
 * integer draws.
 */
#include "platform/rng.h"

#include <random>

namespace rng {
namespace {

std::mt19937_64& Engine()
{
    static std::mt19937_64 engine = [] {
        std::random_device entropy;
        std::seed_seq seeds{entropy(), entropy(), entropy(), entropy()};
        return std::mt19937_64(seeds);
    }();
    return engine;
}

std::function<std::optional<int>(int, int)> scriptedDraws;

} // namespace

int Range(int low, int high)
{
    if (high <= low)
        return low;
    // A script's answer is returned as it is and doesn't advance the engine.
    if (const auto scripted = scriptedDraws ? scriptedDraws(low, high) : std::nullopt)
        return *scripted;
    // The distribution includes its upper bound, hence the 1 taken off: Range(0, 3) draws 0, 1 or
    // 2.
    return std::uniform_int_distribution(low, high - 1)(Engine());
}

float RangeFloat(float low, float high)
{
    return low + (high - low) * std::uniform_real_distribution<float>()(Engine());
}

void Seed(std::uint64_t seed)
{
    Engine().seed(seed);
}

void SetScript(std::function<std::optional<int>(int low, int high)> script)
{
    scriptedDraws = std::move(script);
}

} // namespace rng
