#pragma once

#include "base/date.h"

#include <span>
#include <string>

namespace theGame {

/// Year, month, day, hour, minute and second.
inline constexpr std::size_t DATE_FIELD_COUNT = 6;

/// The moment that six decimal fields name, in the order above.
/// Throws std::invalid_argument for another count, a field that is no number and an impossible date.
base::DateTime ParseDateFields(std::span<const std::string> fields);

/// "2026/03/10 12:00:00", as the log and the time checks write it.
std::string SlashedDateTime(const base::DateTime& moment);

} // namespace theGame
