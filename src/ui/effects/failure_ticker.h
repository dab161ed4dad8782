#pragma once

#include <string>
#include <string_view>

/// The line that runs across the automatic-time failure screen. That screen can come up before a language is
/// loaded, so the line has a file of its own and follows the device's language.
namespace scriptBackgroundTextAdditional {

void Enable();

/// The line for a language code such as "de" or "zh-tw"; English for a language that the file lacks.
std::string LineFor(std::string_view language);

} // namespace scriptBackgroundTextAdditional
