#pragma once

/// Loading holds numbers within these: far beyond any real game, and far from wrapping round.
namespace theGame {

inline constexpr int MAX_STORED_DAY = 1'000'000;
inline constexpr int MAX_STORED_LEVEL = 1'000;
inline constexpr int MAX_STORED_COUNT = 2'000'000'000;

} // namespace theGame
