#include "ui/messages/notice_wrap.h"

#include "base/utf8.h"

#include <algorithm>

namespace ui {

std::u32string WrapNotice(std::string_view text)
{
    constexpr std::size_t LINE_LENGTH = 18;
    std::u32string lines;
    std::size_t lineStart = 0;
    for (const char32_t character : utf8::Decode(text)) {
        // A break that the text brings along counts as the first character of the line that it begins.
        if (character == U'\n')
            lineStart = lines.size();
        lines += character;
        if (lines.size() - lineStart <= LINE_LENGTH)
            continue;

        std::size_t gap = lines.rfind(U' ');
        if (gap == std::u32string::npos || gap < lineStart) {
            gap = lines.size() - 1;
            lines.insert(gap, 1, U' ');
        }
        lines[gap] = U'\n';
        lineStart = gap + 1;
    }
    return lines;
}

float NoticeHeight(std::u32string_view lines)
{
    constexpr float FIRST_LINE = 5;
    constexpr float FURTHER_LINE = 3;
    return FIRST_LINE + FURTHER_LINE * static_cast<float>(std::ranges::count(lines, U'\n'));
}

} // namespace ui
