#pragma once

#include <array>
#include <string_view>

namespace varlist {

constexpr int LANGS_MAX = 11;
/// English.
constexpr int LANGUAGE_DEFAULT = 2;
constexpr int LANGUAGE_GERMAN = 3;

constexpr std::array<std::string_view, LANGS_MAX> LANGS{"PL", "RU", "EN", "DE", "FR", "ES",
                                                        "PT", "IT", "NL", "CS", "UK"};
constexpr std::array<std::string_view, LANGS_MAX> LANGS_FULL_NAME{"POLSKI",     "РУССКИЙ", "ENGLISH",   "DEUTSCH",
                                                                  "FRANÇAIS",   "ESPAÑOL", "PORTUGUÊS", "ITALIANO",
                                                                  "NEDERLANDS", "ČEŠTINA", "УКРАЇНСЬКА"};

/// The current language, an index into the lists above. Pass a stored value through `ValidLanguage` first.
inline int LANGUAGE = 0;
/// Characters in the nine texts of the last load.
inline int loadedLanguageSize = 0;
/// The language was changed and the next save has to store it.
inline bool languageUpdate = false;

/// `lang` when it names a language, otherwise the default.
constexpr int ValidLanguage(int lang)
{
    return lang >= 0 && lang < LANGS_MAX ? lang : LANGUAGE_DEFAULT;
}

/// Reads the nine texts of a language into the tables. Trouble is logged and never stops the game.
void LoadLanguage(int lang);

/// Makes `lang` the current language and rebuilds the pages that hold translated texts.
void SET_LANGUAGE(int lang);

} // namespace varlist

namespace theGame {

/// Frees the texts of every language but the current one.
void EraseLeftLanguages();

} // namespace theGame
