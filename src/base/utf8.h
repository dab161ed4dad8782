// Texts are UTF-8. Lengths and positions here count characters; a byte that is not valid UTF-8 counts as one U+FFFD.
#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace utf8 {

int Length(std::string_view text);

/// Up to `count` characters from character `first`; both are held within the text.
std::string Substring(std::string_view text, int first, int count = std::numeric_limits<int>::max());

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// Unicode casing, the same in every locale.
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);
std::string UpperFirst(std::string_view text);

} // namespace utf8
