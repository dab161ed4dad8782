#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Numbers as short printable texts: base 93, the digits being the characters from '!' (0) to '}' (92).
namespace theGame {

/// One to ten digits, most significant first.
std::string convertvalto93(std::uint64_t value);

/// Reads digits up to the first character that is not printable ASCII, or is a blank.
/// No digit gives 0, and more than ten give the largest value.
std::uint64_t convert93toval(std::string_view text);

} // namespace theGame
