#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace theGame {

// What these write is shown to the player, so decimals take the device's separator: "1,23M" on a German device.
// What is stored or sent keeps the point of base::Fixed.

/// An amount given in kilo-units (kW, kWh) with its prefix: "0", "5k", "1.23M". Callers append "W" or "Wh".
std::string FormatValue(std::uint64_t value);

/// Cash: "¢999", "¢1.00k", "¢1.23M". With `putemptychar` an amount without a unit letter ends in a blank.
std::string FormatPrice(std::uint64_t price, bool putemptychar = false);

/// What the device writes between whole numbers and their decimals: "." or ",".
const std::string& DecimalSeparator();

/// The value with exactly `decimals` places, as base::Fixed rounds it, and the device's decimal separator.
std::string FormatDecimal(double value, int decimals);
std::string FormatDecimal(float value, int decimals);

/// A whole number in groups of three, "1 234 567", with leading zeros up to `digits` digits (-1 for none).
std::string MyBigValueFormatter(std::uint64_t value, int digits = -1);
std::string MyBigValueFormatter(std::int64_t value, int digits = -1);
/// Cuts the value toward zero; NaN gives "0".
std::string MyBigValueFormatter(double value, int digits = -1);

template <std::integral Integer>
std::string MyBigValueFormatter(Integer value, int digits = -1)
{
    if constexpr (std::signed_integral<Integer>)
        return MyBigValueFormatter(static_cast<std::int64_t>(value), digits);
    else
        return MyBigValueFormatter(static_cast<std::uint64_t>(value), digits);
}

/// The text with its first character in upper case.
std::string ToUpperFirstCharacter(std::string_view text);

} // namespace theGame
