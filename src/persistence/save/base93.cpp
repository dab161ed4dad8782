/*
 * Turns unsigned numbers into short printable texts and back, so that board_rows can pack a cell
 * into a few characters. Both directions share one digit alphabet, which starts at '!' and has no
 * sign or separator.
 */
#include "persistence/save/base93.h"

#include "grid/constants.h"

#include <algorithm>
#include <limits>

namespace theGame {
namespace {

constexpr std::uint64_t BASE = MAX_SAVE_VARSINGLE;
constexpr char ZERO_DIGIT = '!';
constexpr std::size_t MAX_DIGITS = 10;

} // namespace

std::string convertvalto93(std::uint64_t value)
{
    std::string digits;
    // 100 gives remainder 7, '(', then 1, '"', which reversed reads "(. The test comes after the
    // body so that 0 still yields one digit, '!'.
    do {
        digits += static_cast<char>(ZERO_DIGIT + value % BASE);
        value /= BASE;
    } while (value > 0);
    std::ranges::reverse(digits);
    return digits;
}

std::uint64_t convert93toval(std::string_view text)
{
    const std::string_view digits(text.begin(),
                                  std::ranges::find_if(text, [](char c) { return c < ZERO_DIGIT || c > '~'; }));
    if (digits.size() > MAX_DIGITS)
        return std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (const char digit : digits)
        value = value * BASE + static_cast<std::uint64_t>(digit - ZERO_DIGIT);
    return value;
}

} // namespace theGame
