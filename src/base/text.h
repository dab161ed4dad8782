// Numbers to and from text, splitting and trimming. Nothing here depends on the C locale.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace base {

/// Reads the whole text as one number: an optional sign and white space around it are allowed. Anything else,
/// an empty text and a value outside `T` give nothing. `T` is int, int64_t, uint64_t, float or double.
template <typename T>
std::optional<T> TryParse(std::string_view text);

/// As `TryParse`, but throws std::invalid_argument.
template <typename T>
T Parse(std::string_view text);

/// The value with exactly `decimals` places, halves away from zero, and `separator` before them: a point by default,
/// for what is stored or sent. A float counts as the shortest decimal that names it, so 1.005f gives "1.01". NaN and
/// the infinities print as zero.
std::string Fixed(double value, int decimals, std::string_view separator = ".");
std::string Fixed(float value, int decimals, std::string_view separator = ".");

/// Splits at every separator and keeps empty fields: "a||b" has three, "" has one.
std::vector<std::string> Split(std::string_view text, char separator);

/// The lines of a text, ended by LF or CR LF. A final line end starts no further line.
std::vector<std::string> SplitLines(std::string_view text);

std::string Join(std::span<const std::string> fields, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The text without ASCII white space at either end.
std::string_view Trim(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

/// Casing of the letters a to z only, for codes and commands.
std::string AsciiUpper(std::string_view text);
std::string AsciiLower(std::string_view text);

} // namespace base
