#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The game's own captions and labels, those that no table of the game's texts holds: `assets/lang/L_own.txt`.
namespace ui {

/// The entry in the current language. Throws std::out_of_range, naming the key, for a key that the table lacks.
const std::string& Words(std::string_view key);

/// Reads the entries of a language in place of those of the one before.
void LoadOwnWords(int lang);

/// One pair for each line that holds a key: the key, then what stands between double quotes, with its figures filled
/// in. Blank lines and lines of commentary ("//") are skipped.
std::vector<std::pair<std::string, std::string>> ParseOwnWords(std::string_view text);

} // namespace ui
