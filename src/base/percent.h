#pragma once

#include "base/numeric.h"

namespace base {

/// `part` of `whole` in whole percent, as a bar takes it; 0 when `whole` is 0.
constexpr float WholePercent(int part, int whole)
{
    const std::int64_t percent = Divide(std::int64_t{part} * 100, whole);
    return static_cast<float>(percent);
}

} // namespace base
