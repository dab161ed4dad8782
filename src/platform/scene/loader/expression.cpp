/*
 * Turns the {...} parts of a text into plain text: the exact name of a variable gives its value as
 * it stands, and anything else is computed as arithmetic. `Calculator` reads an expression once
 * from left to right; each level of precedence is a method that calls the next tighter one, and
 * they all consume the same `rest_`. It only refers to the caller's text and variables, so it must
 * not outlive them.
 */
#include "platform/scene/loader/expression.h"

#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace scene {
namespace {

class Calculator {
public:
    Calculator(std::string_view text, const Variables& variables) : rest_(text), variables_(variables) {}

    double Result()
    {
        const double value = Sum();
        // Text left over, as the "3" in "2 3", is a mistake, and so is a result such as 1/0.
        if (!base::Trim(rest_).empty() || !std::isfinite(value))
            throw std::invalid_argument("cannot compute an expression near '" + std::string(rest_) + "'");
        return value;
    }

private:
    // Trims even when the symbol is absent, so that `Word`, reached after failed attempts in
    // `Factor`, starts at a non-blank character.
    bool Take(std::string_view symbol)
    {
        rest_ = base::Trim(rest_);
        if (!rest_.starts_with(symbol))
            return false;
        rest_.remove_prefix(symbol.size());
        return true;
    }

    double Sum()
    {
        for (double value = Product();;) {
            if (Take("+"))
                value += Product();
            else if (Take("-"))
                value -= Product();
            else
                return value;
        }
    }

    double Product()
    {
        for (double value = Factor();;) {
            // "//" has to be tried before "/", which would take half of it and leave `Factor` at
            // "/2" in "7//2". It rounds down, so -7 // 2 is -4, while % keeps the sign of its left
            // side: -7 % 3 is -1.
            if (Take("*"))
                value *= Factor();
            else if (Take("//"))
                value = std::floor(value / Factor());
            else if (Take("/"))
                value /= Factor();
            else if (Take("%"))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    double Factor()
    {
        if (Take("-"))
            return -Factor();
        if (!Take("("))
            return Word();
        const double value = Sum();
        if (!Take(")"))
            throw std::invalid_argument("a bracket is not closed");
        return value;
    }

    double Word()
    {
        const auto end =
            std::ranges::find_if_not(rest_, [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; });
        const std::string_view word(rest_.begin(), end);
        rest_.remove_prefix(word.size());
        // The value of a variable is parsed as one number here, not computed as an expression.
        const auto variable = variables_.find(word);
        return base::Parse<double>(variable == variables_.end() ? word : variable->second);
    }

    std::string_view rest_;
    const Variables& variables_;
};

} // namespace

std::string Substitute(std::string_view text, const Variables& variables)
{
    std::string result;
    // Each round moves `text` past one closing bracket, so inserted values are not searched for
    // brackets again. "a{2*3}b" becomes "a6b".
    for (std::size_t open = 0; (open = text.find('{')) != std::string_view::npos;) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            throw std::invalid_argument("a '{' is not closed");
        const std::string_view expression = text.substr(open + 1, close - open - 1);
        result += text.substr(0, open);
        if (const auto variable = variables.find(expression); variable != variables.end())
            result += variable->second;
        else
            result += fmt::format("{:.10g}", Calculator(expression, variables).Result() + 0.0); // never "-0"
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

} // namespace scene
