#pragma once

#include <string>
#include <string_view>

namespace ui {

/// Breaks a message into lines of at most 18 characters: at the line's last blank or, without one, inside the word.
std::u32string WrapNotice(std::string_view text);

/// The height of the box that holds these lines, in the box's own units.
float NoticeHeight(std::u32string_view lines);

} // namespace ui
