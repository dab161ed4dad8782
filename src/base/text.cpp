/*
 * Converts numbers to and from text and cuts, joins and changes strings. Both Fixed overloads go
 * through RoundShortestText, which rounds decimal digits rather than the binary value. Parse wraps
 * TryParse, which trims first, and SplitLines builds on Split. Trim returns a view into its
 * argument, so that text must outlive the result.
 */
#include "base/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace base {
namespace {

// Adds one to a decimal number from its last digit: nines turn to 0 and carry, so "199" becomes
// "200" and "99" grows to "100".
void IncrementDigits(std::string& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Rounds the shortest decimal text of the value, because the binary value of 1.005 lies just below the half.
template <typename T>
std::string RoundShortestText(T value, int decimals, std::string_view separator)
{
    if (!std::isfinite(value))
        value = 0;
    // Room for the longest fixed text of a double: 309 digits for the largest, a little over 320
    // characters for the smallest.
    std::array<char, 400> buffer{};
    char* end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value), std::chars_format::fixed).ptr;
    const std::string_view shortest(buffer.data(), end);
    const std::size_t point = shortest.find('.');
    const auto places = static_cast<std::size_t>(std::max(decimals, 0));

    std::string fraction(point == std::string_view::npos ? std::string_view() : shortest.substr(point + 1));
    // One place more than asked is kept, and it alone decides the rounding. 1.005 to 2 places
    // keeps "005", so "100" goes up to "101" and prints as 1.01.
    fraction.resize(places + 1, '0');
    std::string digits = std::string(shortest.substr(0, point)) + fraction.substr(0, places);
    if (fraction.back() >= '5')
        IncrementDigits(digits);

    // No sign on a result of zeros: -0.004 to 2 places gives "0.00".
    const bool negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
    // Placed from the end, as a carry may have added a digit in front: 9.99 to 1 place gives
    // "100", then "10.0".
    if (places > 0)
        digits.insert(digits.size() - places, separator);
    return negative ? '-' + digits : digits;
}

std::string ShiftLetters(std::string_view text, char from, char to)
{
    std::string result(text);
    for (char& c : result) {
        if (c >= from && c <= from + ('z' - 'a'))
            c = static_cast<char>(c - from + to);
    }
    return result;
}

} // namespace

template <typename T>
std::optional<T> TryParse(std::string_view text)
{
    text = Trim(text);
    // `from_chars` takes no plus sign. "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number followed by more text, as in "12a", is refused too.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

template <typename T>
T Parse(std::string_view text)
{
    if (const auto value = TryParse<T>(text))
        return *value;
    throw std::invalid_argument("'" + std::string(text) + "' is not a valid number");
}

// The templates are defined only here, so a further type needs its own lines.
template std::optional<int> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<std::uint64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);
template int Parse(std::string_view);
template std::int64_t Parse(std::string_view);
template std::uint64_t Parse(std::string_view);
template float Parse(std::string_view);
template double Parse(std::string_view);

std::string Fixed(double value, int decimals, std::string_view separator)
{
    return RoundShortestText(value, decimals, separator);
}

std::string Fixed(float value, int decimals, std::string_view separator)
{
    return RoundShortestText(value, decimals, separator);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> fields;
    for (;;) {
        const std::size_t end = text.find(separator);
        fields.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return fields;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines = Split(text, '\n');
    // Split returns at least one field, so `back` is valid even for an empty text.
    if (lines.back().empty())
        lines.pop_back();
    for (std::string& line : lines) {
        if (line.ends_with('\r'))
            line.pop_back();
    }
    return lines;
}

std::string Join(std::span<const std::string> fields, std::string_view separator)
{
    std::string text;
    for (const std::string& field : fields) {
        // Compares addresses, not contents, so a later field equal to the first still gets its
        // separator.
        if (&field != fields.data())
            text += separator;
        text += field;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would match at once forever. Inserted text is not searched again: "aa" to
    // "a" in "aaaa" gives "aa".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::string AsciiUpper(std::string_view text)
{
    return ShiftLetters(text, 'a', 'A');
}

std::string AsciiLower(std::string_view text)
{
    return ShiftLetters(text, 'A', 'a');
}

} // namespace base
