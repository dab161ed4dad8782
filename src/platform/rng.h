// The game's one source of chance.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace rng {

/// Uniform in `low` up to but not including `high`; `low` when that range is empty.
int Range(int low, int high);
/// Uniform in `low` to `high`.
float RangeFloat(float low, float high);

/// Makes the draws repeatable. Without it every run differs.
void Seed(std::uint64_t seed);

/// Lets a test decide integer draws: the script sees each range, and where it answers nothing chance decides.
void SetScript(std::function<std::optional<int>(int low, int high)> script);

} // namespace rng
