#pragma once

#include <string>
#include <string_view>

// How the current language sets a word that the code puts into a sentence.
namespace ui {

/// `text` between the current language's quotation marks: „…“ in German, „…” in Polish, «…» in Russian, straight
/// double quotes in the others.
std::string Quoted(std::string_view text);

/// A noun that stands inside a sentence: in lower case, but for German, which writes every noun with a capital.
std::string NounInSentence(std::string_view noun);

} // namespace ui
