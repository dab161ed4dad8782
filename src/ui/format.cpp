/*
 * Turns numbers into the text that the player reads. Amounts and prices share `Shortened`, which
 * picks a band by size and differs only in the letter it takes from it. Whole numbers are padded
 * and grouped in one unsigned overload, to which the signed and floating ones hand their
 * magnitude.
 */
#include "ui/format.h"

#include "base/numeric.h"
#include "base/text.h"
#include "base/utf8.h"
#include "platform/device.h"

#include <fmt/core.h>

#include <array>

namespace theGame {
namespace {

constexpr std::uint64_t THOUSAND = 1000;

struct Band {
    std::uint64_t from;
    const char* prefix;      ///< of an amount that is counted in kilo-units
    const char* priceLetter; ///< of cash
};

// Must run from large to small and end at a thousand, because `Shortened` takes the first band
// that the value reaches and has no other stop.
constexpr std::array BANDS{
    Band{1'000'000'000'000'000, "E", "Q"},
    Band{1'000'000'000'000, "P", "T"},
    Band{1'000'000'000, "T", "B"},
    Band{1'000'000, "G", "M"},
    Band{THOUSAND, "M", "k"},
};

/// A value of a thousand or more. The band is chosen before rounding, so 999 999 reads "1000.00".
/// Hundredths are rounded half up in whole numbers: a float would make 1 125 000 000 read "1.12".
std::string Shortened(std::uint64_t value, const char* Band::*letter)
{
    constexpr unsigned HUNDRED = 100;
    const Band* band = BANDS.data();
    while (value < band->from)
        ++band;
    // The product needs 128 bits, as a large value times 100 does not fit in 64. Adding half a
    // band rounds: 1 125 000 000 gives 113 hundredths, so "1.13".
    const auto hundredths = (static_cast<unsigned __int128>(value) * HUNDRED + band->from / 2) / band->from;
    const auto whole = static_cast<std::uint64_t>(hundredths / HUNDRED);
    const auto fraction = static_cast<unsigned>(hundredths % HUNDRED);
    return fmt::format("{}{}{:02}{}", whole, DecimalSeparator(), fraction, band->*letter);
}

} // namespace

std::string FormatValue(std::uint64_t value)
{
    if (value == 0)
        return "0";
    return value < THOUSAND ? std::to_string(value) + "k" : Shortened(value, &Band::prefix);
}

std::string FormatPrice(std::uint64_t price, bool putemptychar)
{
    if (price < THOUSAND)
        return "¢" + std::to_string(price) + (putemptychar ? " " : "");
    return "¢" + Shortened(price, &Band::priceLetter);
}

const std::string& DecimalSeparator()
{
    return device::info.culture.decimalSeparator;
}

std::string FormatDecimal(double value, int decimals)
{
    return base::Fixed(value, decimals, DecimalSeparator());
}

std::string FormatDecimal(float value, int decimals)
{
    return base::Fixed(value, decimals, DecimalSeparator());
}

std::string MyBigValueFormatter(std::uint64_t value, int digits)
{
    constexpr int GROUP = 3;
    std::string text = std::to_string(value);
    if (std::ssize(text) < digits)
        text.insert(0, digits - text.size(), '0');
    // Goes from right to left, so that a blank put in does not shift the places still to come:
    // "1234567", "1234 567", "1 234 567".
    for (auto gap = std::ssize(text) - GROUP; gap > 0; gap -= GROUP)
        text.insert(gap, 1, ' ');
    return text;
}

std::string MyBigValueFormatter(std::int64_t value, int digits)
{
    // Negating in unsigned arithmetic also works for the lowest 64-bit value, which has no
    // positive counterpart. The minus sign does not count towards `digits`.
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? "-" + MyBigValueFormatter(0 - bits, digits) : MyBigValueFormatter(bits, digits);
}

std::string MyBigValueFormatter(double value, int digits)
{
    if (value < 0)
        return MyBigValueFormatter(base::Trunc<std::int64_t>(value), digits);
    return MyBigValueFormatter(base::Trunc<std::uint64_t>(value), digits);
}

std::string ToUpperFirstCharacter(std::string_view text)
{
    return utf8::UpperFirst(text);
}

} // namespace theGame
