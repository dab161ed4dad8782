#pragma once

#include <functional>
#include <string>

namespace varlist {

/// Files of one language.
constexpr int LANGUAGE_PARTS = 9;
/// How many "{" those files hold together. Another count means that a translation lost or gained a placeholder.
constexpr int G_LANG_REPLACES = 52;

/// A development aid: counts the lines of every part of every language against its table, timed by the method
/// timer, and writes each difference to the developer's console. It changes nothing.
void LoadLanguagesSPECIAL();

/// `LoadLanguage` from any source. `readPart` gives the text of a part and throws when there is none.
void LoadLanguageFrom(int lang, const std::function<std::string(int part)>& readPart);

} // namespace varlist
