// How long the stress tests run. See docs/testing.md.
#pragma once

#include "base/text.h"

#include <cstdlib>

namespace stress {

/// No run of the game takes this long, even under the sanitizers on a busy machine: it hangs.
inline constexpr unsigned HANG_SECONDS = 120;

inline int Setting(const char* name, int whenUnset)
{
    const char* text = std::getenv(name);
    return text ? base::Parse<int>(text) : whenUnset;
}

/// How many actions, kills or damages a test is to try; `shortRun` unless a long run was asked for.
inline int Rounds(int shortRun)
{
    return Setting("STRESS_ROUNDS", shortRun);
}

inline int FirstSeed()
{
    return Setting("STRESS_SEED", 1);
}

} // namespace stress
