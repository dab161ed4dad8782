/*
 * Holds an element's attributes as text and converts them when they are asked for, throwing on a
 * value that does not fit. Reading marks an entry, so that CheckAllRead can finally report a
 * misspelt or pointless one. Theme colours and styles live in two maps shared by the whole
 * program; they have to be defined before an element or another style refers to them.
 */
#include "platform/scene/loader/attributes.h"

#include "base/text.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/scene.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace scene {
namespace {

std::map<std::string, Color, std::less<>> themeColors;
std::map<std::string, Attributes, std::less<>> styles;

[[noreturn]] void Refuse(std::string_view what, std::string_view text)
{
    throw std::invalid_argument(std::string(what) + " '" + std::string(text) + "'");
}

Color ReadColor(const std::string& text)
{
    // "@accent/0.5" is the theme colour accent with an alpha of 0.5; without the slash the colour
    // keeps its own alpha.
    if (text.starts_with('@')) {
        const auto parts = base::Split(text.substr(1), '/');
        const Color color = ThemeColor(parts.front());
        return parts.size() == 1 ? color : color.WithAlpha(base::Parse<float>(parts.back()));
    }
    if (const auto color = ParseColor(text))
        return *color;
    const auto words = Words(text);
    if (words.size() != 3 && words.size() != 4)
        Refuse("unknown colour", text);
    // Three numbers leave out alpha, which is then 1.
    const auto part = [&](std::size_t i) { return i < words.size() ? base::Parse<float>(words[i]) : 1; };
    return {part(0), part(1), part(2), part(3)};
}

Vec2 ReadFraction(const std::string& text)
{
    if (const auto words = Words(text); words.size() == 2)
        return {base::Parse<float>(words[0]), base::Parse<float>(words[1])};
    // A side sets only its own axis, so "top" gives (0.5, 1) and "top-left" gives (0, 1).
    Vec2 fraction{0.5f, 0.5f};
    for (const std::string& side : base::Split(text, '-')) {
        if (side == "left" || side == "right")
            fraction.x = side == "left" ? 0 : 1;
        else if (side == "bottom" || side == "top")
            fraction.y = side == "bottom" ? 0 : 1;
        else if (side != "center")
            Refuse("unknown side", text);
    }
    return fraction;
}

} // namespace

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words = base::Split(text, ' ');
    // Repeated blanks leave empty pieces after the split.
    std::erase(words, "");
    return words;
}

void Attributes::Set(std::string_view name, std::string value)
{
    // Room for an element's own and its styles' at once, rather than growing step by step.
    constexpr std::size_t TYPICAL_COUNT = 16;
    if (entries_.empty())
        entries_.reserve(TYPICAL_COUNT);
    // Dropping the earlier entry keeps names unique, which the lookups rely on as they stop at the
    // first match. The new entry counts as unread, even if the old one was read.
    std::erase_if(entries_, [name](const Entry& entry) { return entry.name == name; });
    entries_.push_back({std::string(name), std::move(value)});
}

void Attributes::SetAll(const Attributes& other)
{
    for (const Entry& entry : other.entries_)
        Set(entry.name, entry.value);
}

void Attributes::ApplyStyles()
{
    // Taking "style" out keeps it from CheckAllRead and makes a second call add nothing.
    std::vector<std::string> names = Words(Take("style").value_or(""));
    // Later names win: with "a b" both setting a colour, b goes first and its value then keeps a's
    // out.
    std::reverse(names.begin(), names.end());
    for (const std::string& name : names) {
        const auto style = styles.find(name);
        if (style == styles.end())
            Refuse("unknown style", name);
        for (const Entry& entry : style->second.entries_) {
            // Marked as read from the start, so a style may set things that this kind of element
            // has no use for.
            if (!Has(entry.name))
                entries_.push_back({entry.name, entry.value, true});
        }
    }
}

bool Attributes::Has(std::string_view name) const
{
    return std::ranges::find(entries_, name, &Entry::name) != entries_.end();
}

// The pointer leads into entries_, so it holds only until an entry is added or removed.
const std::string* Attributes::Read(std::string_view name)
{
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    if (entry == entries_.end())
        return nullptr;
    entry->read = true;
    return &entry->value;
}

std::optional<std::string> Attributes::Text(std::string_view name)
{
    const std::string* value = Read(name);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<std::string> Attributes::Take(std::string_view name)
{
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    if (entry == entries_.end())
        return std::nullopt;
    std::string value = std::move(entry->value);
    entries_.erase(entry);
    return value;
}

std::string Attributes::Required(std::string_view name)
{
    if (auto value = Take(name))
        return *value;
    Refuse("missing attribute", name);
}

std::optional<double> Attributes::Number(std::string_view name)
{
    const std::string* text = Read(name);
    return text ? std::optional(base::Parse<double>(*text)) : std::nullopt;
}

bool Attributes::Flag(std::string_view name, bool otherwise)
{
    // The index in the list doubles as the truth value; any word but these two throws.
    return Choice(name, {"false", "true"}).value_or(otherwise ? 1 : 0) == 1;
}

std::optional<Color> Attributes::Colour(std::string_view name)
{
    const std::string* text = Read(name);
    return text ? std::optional(ReadColor(*text)) : std::nullopt;
}

std::optional<Vec2> Attributes::Fraction(std::string_view name)
{
    const std::string* text = Read(name);
    return text ? std::optional(ReadFraction(*text)) : std::nullopt;
}

std::optional<int> Attributes::Choice(std::string_view name, std::initializer_list<std::string_view> choices)
{
    const std::string* text = Read(name);
    if (!text)
        return std::nullopt;
    const auto* choice = std::ranges::find(choices, std::string_view(*text));
    if (choice == choices.end())
        Refuse(std::string(name) + " cannot be", *text);
    return static_cast<int>(choice - choices.begin());
}

void Attributes::CheckAllRead() const
{
    if (const auto entry = std::ranges::find(entries_, false, &Entry::read); entry != entries_.end())
        Refuse("unknown or contradictory attribute", entry->name);
}

void DefineColor(const std::string& name, Color color)
{
    // emplace leaves an existing entry alone, so the first definition stays in place when the
    // second is refused.
    if (!themeColors.emplace(name, color).second)
        Refuse("second definition of the colour", name);
}

void DefineStyle(const std::string& name, Attributes style)
{
    // Resolving a style's own styles here lets ApplyStyles look just one level deep. It also means
    // that a style can build only on those defined before it.
    style.ApplyStyles();
    if (!styles.emplace(name, std::move(style)).second)
        Refuse("second definition of the style", name);
}

void ForgetColorsAndStyles()
{
    // Needed before the same definitions are loaded again, as duplicates throw.
    themeColors.clear();
    styles.clear();
}

Color ThemeColor(std::string_view name)
{
    const auto color = themeColors.find(name);
    if (color == themeColors.end())
        Refuse("unknown colour", name);
    return color->second;
}

} // namespace scene
