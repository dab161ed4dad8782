#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The line that runs across the automatic-time failure screen. That screen can come up before a language is
/// loaded, so the line has a file of its own and follows the device's language.
namespace scriptBackgroundTextAdditional {

void Enable();

/// The line for a language code such as "de" or "zh-tw"; English for a language that the file lacks. None when the
/// file has too few lines.
std::optional<std::string> LineFor(std::string_view language);

/// Line `index` of a text whose lines end in CR LF, with its CR; none when the text has fewer lines.
std::optional<std::string> LineOf(std::string_view text, std::size_t index);

} // namespace scriptBackgroundTextAdditional
