/*
 * Keeps the words of one language in a single map, which `LoadOwnWords` refills from parsed pairs
 * and `Words` reads by key.
 */
#include "ui/lang/own_words.h"

#include "base/text.h"
#include "persistence/log/error_log.h"
#include "platform/resources.h"
#include "ui/lang/language_text.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

namespace ui {
namespace {

// The transparent comparison lets `find` take a `string_view` without building a string.
std::map<std::string, std::string, std::less<>> words;

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

std::vector<std::pair<std::string, std::string>> ParseOwnWords(std::string_view text)
{
    std::vector<std::pair<std::string, std::string>> entries;
    for (const std::string& rawLine : base::Split(text, '\n')) {
        const std::string_view line = Trimmed(rawLine);
        if (line.empty() || line.starts_with("//"))
            continue;
        // A blank or a quote ends the key: `sell "Sell all"` gives the key `sell` and leaves `
        // "Sell all"` to the parser.
        const auto keyEnd = line.find_first_of(" \t\"");
        const std::string_view key = line.substr(0, keyEnd);
        const std::vector<std::string> quoted =
            ParseLanguageText(keyEnd == std::string_view::npos ? std::string_view{} : line.substr(keyEnd));
        // A key with no quoted text gets an empty entry, which `Words` returns without throwing.
        entries.emplace_back(std::string(key), FillConstantPlaceholders(quoted.empty() ? "" : quoted.front()));
    }
    return entries;
}

// The reference points into the map, so it must not be kept across a load, which destroys the
// strings.
const std::string& Words(std::string_view key)
{
    if (const auto entry = words.find(key); entry != words.end())
        return entry->second;
    throw std::out_of_range(fmt::format("no words \"{}\" in the language table", key));
}

void LoadOwnWords(int lang)
{
    const std::string file = fmt::format("lang/{}_own.txt", lang);
    const std::optional<std::string> text = resources::Read(file);
    if (!text) {
        theGame::ToLog(fmt::format("[error] {} is missing", file));
        return;
    }
    // Cleared only once the new file has been read; a missing one leaves the earlier words in use.
    words.clear();
    // Where a key is repeated, the later line wins.
    for (auto& [key, entry] : ParseOwnWords(*text))
        words.insert_or_assign(std::move(key), std::move(entry));
}

} // namespace ui
