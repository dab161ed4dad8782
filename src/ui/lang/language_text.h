#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The format of the files in assets/lang.
namespace ui {

/// One entry for each line: what stands between double quotes, with "\n" as a line break. The rest of a line is
/// commentary, and two slashes end it, inside quotes too.
std::vector<std::string> ParseLanguageText(std::string_view text);

/// Replaces codes such as "{001}" by the figures of the game that they stand for, so that no translation holds a
/// figure that could go out of date.
std::string FillConstantPlaceholders(std::string entry);

} // namespace ui
