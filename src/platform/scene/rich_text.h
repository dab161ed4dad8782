// The tags that texts may carry: <color=name or #hex>, <size=N>, <b> and <i>.
#pragma once

#include "platform/geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scene {

/// One pair of tags, as a byte range of the plain text.
struct TextSpan {
    enum class Kind { Color, Size, Bold, Italic };
    Kind kind = Kind::Bold;
    std::size_t begin = 0;
    std::size_t end = 0;
    Color color{};
    float size = 0;
};

struct RichText {
    std::string plain;           ///< valid UTF-8 without tags and carriage returns
    std::vector<TextSpan> spans; ///< outer ones first
};

/// A stray "<", an unknown tag and a tag without its partner stay in the text as they are.
RichText ParseRichText(std::string_view markup);

/// Markup that shows `text` as it is, whatever tags it holds.
std::string EscapeRichText(std::string_view text);

/// "#rgb", "#rrggbb", "#rrggbbaa" or a colour's English name.
std::optional<Color> ParseColor(std::string_view text);

} // namespace scene
