/*
 * Turns markup into plain text and the byte ranges that its tags cover. FindTags collects whatever
 * reads as a tag, PairTags links openers and closers by index, and ParseRichText copies the text
 * around the paired tags, so that the ends of a range are the sizes of the plain text at those
 * moments. Escaping relies on the same path: a joiner after "<" keeps ReadTag from recognising a
 * tag, and AppendPlain takes the joiner out again.
 */
#include "platform/scene/rich_text.h"

#include "base/text.h"
#include "base/utf8.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace scene {
namespace {

using Kind = TextSpan::Kind;

/// Follows a "<" that must not open a tag; it is never shown.
constexpr std::string_view WORD_JOINER = "\u2060";
// In bytes, both brackets included; a "<" whose ">" lies further off is plain text.
constexpr std::size_t LONGEST_TAG = 32;

struct NamedColor {
    std::string_view name;
    std::string_view hex;
};

// Lighter than the web's colours of these names, so that they read on the dark panels.
constexpr std::array NAMED_COLORS{
    NamedColor{"black", "#000000"},  NamedColor{"blue", "#6ea8ff"},    NamedColor{"cyan", "#55e6f2"},
    NamedColor{"green", "#4cc978"},  NamedColor{"grey", "#9aa6b6"},    NamedColor{"lightblue", "#add8e6"},
    NamedColor{"lime", "#6cf58f"},   NamedColor{"magenta", "#f08cff"}, NamedColor{"orange", "#ffab40"},
    NamedColor{"red", "#ff7068"},    NamedColor{"silver", "#c4cbd6"},  NamedColor{"white", "#ffffff"},
    NamedColor{"yellow", "#ffe157"},
};

std::optional<Color> ParseHexColor(std::string_view digits)
{
    if (digits.size() != 3 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    const std::size_t width = digits.size() == 3 ? 1 : 2;
    // Alpha stays 1 when there are no digits for it.
    std::array<float, 4> parts{1, 1, 1, 1};
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // The pointer stops short at a character that is no hex digit, so "1g" is refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width)
            return std::nullopt;
        // One digit over 15 equals the doubled digit over 255: "8" gives 8 / 15, just as "88"
        // gives 136 / 255.
        parts.at(i) = static_cast<float>(value) / (width == 1 ? 15.f : 255.f);
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

struct Tag {
    std::size_t at = 0; ///< in the markup
    std::size_t length = 0;
    bool closing = false;
    TextSpan span;
    // An index into the same vector, which must keep its order once PairTags has run.
    std::optional<std::size_t> partner;
};

/// Reads what stands between "<" and ">".
std::optional<Tag> ReadTag(std::string_view content)
{
    Tag tag;
    tag.closing = content.starts_with('/');
    content.remove_prefix(tag.closing ? 1 : 0);
    const std::string_view name = tag.closing ? content : content.substr(0, content.find('='));
    // Skips the "="; the limit keeps substr from throwing when nothing follows the name.
    const std::string_view value = content.substr(std::min(content.size(), name.size() + 1));

    if (content == "b" || content == "i") {
        tag.span.kind = content == "b" ? Kind::Bold : Kind::Italic;
    } else if (name == "color") {
        const auto color = tag.closing ? Color{} : ParseColor(value);
        if (!color)
            return std::nullopt;
        tag.span = {.kind = Kind::Color, .color = *color};
    } else if (name == "size") {
        const float size = tag.closing ? 1 : base::TryParse<float>(value).value_or(0);
        // Put this way round, the test refuses NaN along with zero and negative sizes.
        if (!(size > 0))
            return std::nullopt;
        tag.span = {.kind = Kind::Size, .size = size};
    } else {
        return std::nullopt;
    }
    return tag;
}

std::vector<Tag> FindTags(std::string_view markup)
{
    std::vector<Tag> tags;
    // The search goes on one byte later even after a failure, so in "<a<b>" the first "<" does not
    // hide the tag behind it.
    for (std::size_t at = markup.find('<'); at != std::string_view::npos; at = markup.find('<', at + 1)) {
        const std::size_t end = markup.substr(at, LONGEST_TAG).find('>');
        if (end == std::string_view::npos)
            continue;
        if (auto tag = ReadTag(markup.substr(at + 1, end - 1))) {
            tag->at = at;
            tag->length = end + 1;
            tags.push_back(*tag);
        }
    }
    return tags;
}

/// Each closing tag takes the latest open tag of its kind.
void PairTags(std::vector<Tag>& tags)
{
    // One stack for each kind lets pairs cross: in "<b><i></b></i>" both find their partners.
    std::array<std::vector<std::size_t>, 4> openByKind;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        auto& open = openByKind.at(static_cast<std::size_t>(tags[i].span.kind));
        if (!tags[i].closing) {
            open.push_back(i);
        } else if (!open.empty()) {
            tags[i].partner = open.back();
            tags[open.back()].partner = i;
            open.pop_back();
        }
    }
}

void AppendPlain(std::string& plain, std::string_view text)
{
    std::u32string characters = utf8::Decode(base::ReplaceAll(text, WORD_JOINER, ""));
    std::erase_if(characters, [](char32_t c) { return c == '\r' || c == 0; });
    plain += utf8::Encode(characters);
}

} // namespace

std::optional<Color> ParseColor(std::string_view text)
{
    if (const auto named = std::ranges::find(NAMED_COLORS, text, &NamedColor::name); named != NAMED_COLORS.end())
        text = named->hex;
    return text.starts_with('#') ? ParseHexColor(text.substr(1)) : std::nullopt;
}

RichText ParseRichText(std::string_view markup)
{
    std::vector<Tag> tags = FindTags(markup);
    PairTags(tags);

    RichText text;
    std::size_t done = 0;
    for (Tag& tag : tags) {
        // `done` stays where it was, so the next copied piece includes this tag as text.
        if (!tag.partner)
            continue;
        // The text before a tag goes in first, since the size after it is the tag's place:
        // "a<b>c</b>" becomes "ac" with a span from 1 to 2.
        AppendPlain(text.plain, markup.substr(done, tag.at - done));
        done = tag.at + tag.length;
        (tag.closing ? tags[*tag.partner].span.end : tag.span.begin) = text.plain.size();
    }
    AppendPlain(text.plain, markup.substr(done));
    // The order of the opening tags puts outer spans before inner ones.
    for (const Tag& tag : tags) {
        if (tag.partner && !tag.closing)
            text.spans.push_back(tag.span);
    }
    return text;
}

std::string EscapeRichText(std::string_view text)
{
    return base::ReplaceAll(text, "<", "<" + std::string(WORD_JOINER));
}

} // namespace scene
