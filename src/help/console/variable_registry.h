// The variables that the development console can reach. To inspect another, add it to the table.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace console {

struct Variable {
    std::string_view name;
    std::variant<bool*, int*, std::uint64_t*, float*, double*, std::string*> address;

    std::string Text() const;
    /// False, with the variable unchanged, when the text is no value of its type.
    bool Set(std::string_view text) const;
};

/// Empty for a name that is no class.
std::span<const Variable> VariablesOf(std::string_view className);

} // namespace console
