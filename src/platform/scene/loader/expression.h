// The {...} substitutions of the scene files.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace scene {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each {variable} and {arithmetic} in the text. Throws std::invalid_argument for a mistake.
std::string Substitute(std::string_view text, const Variables& variables);

} // namespace scene
