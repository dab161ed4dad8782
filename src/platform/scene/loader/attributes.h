#pragma once

#include "platform/geometry.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scene {

/// The attributes of one element, with its styles merged in. Every mistake throws std::invalid_argument.
class Attributes {
public:
    /// Replaces an earlier value.
    void Set(std::string_view name, std::string value);
    /// Takes over all of another element's.
    void SetAll(const Attributes& other);
    /// Fills in what the styles named by "style" say and the element itself does not.
    void ApplyStyles();

    bool Has(std::string_view name) const;
    std::optional<std::string> Text(std::string_view name);
    std::string Required(std::string_view name);
    std::optional<double> Number(std::string_view name);
    bool Flag(std::string_view name, bool otherwise);
    std::optional<Color> Colour(std::string_view name);
    /// "top-left" and the like, or two numbers.
    std::optional<Vec2> Fraction(std::string_view name);
    /// The index of the value among `choices`.
    std::optional<int> Choice(std::string_view name, std::initializer_list<std::string_view> choices);
    /// Reads and removes it.
    std::optional<std::string> Take(std::string_view name);

    /// Throws for an attribute of the element's own that nobody asked for.
    void CheckAllRead() const;

private:
    /// The value, marked as read; null when there is none.
    const std::string* Read(std::string_view name);

    struct Entry {
        std::string name;
        std::string value;
        bool read = false;
    };
    std::vector<Entry> entries_;
};

/// The blank-separated words of a list attribute.
std::vector<std::string> Words(std::string_view text);

void DefineColor(const std::string& name, Color color);
void DefineStyle(const std::string& name, Attributes style);
void ForgetColorsAndStyles();

} // namespace scene
