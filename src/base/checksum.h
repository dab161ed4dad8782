#pragma once

#include <string>
#include <string_view>

namespace base {

/// Hexadecimal digits that change when the bytes do. Against accidents, not against forgery.
std::string Checksum(std::string_view bytes);

} // namespace base
