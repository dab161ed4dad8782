/*
 * Fits a word to the current language when it goes into a sentence, choosing by `LANGUAGE` at the
 * time of the call.
 */
#include "ui/lang/typography.h"

#include "base/utf8.h"
#include "ui/lang/languages.h"

#include <array>

namespace ui {
namespace {

struct QuotationMarks {
    std::string_view open;
    std::string_view close;
};

constexpr QuotationMarks STRAIGHT{"\"", "\""};

// Follows the order of `LANGS`, since the language index picks the pair.
constexpr std::array<QuotationMarks, varlist::LANGS_MAX> QUOTATION_MARKS{
    QuotationMarks{"„", "”"}, // PL
    QuotationMarks{"«", "»"}, // RU
    STRAIGHT,                 // EN
    QuotationMarks{"„", "“"}, // DE
    STRAIGHT,
    STRAIGHT,
    STRAIGHT,
    STRAIGHT,
    STRAIGHT,
    STRAIGHT,
    STRAIGHT,
};

} // namespace

std::string Quoted(std::string_view text)
{
    const QuotationMarks& marks = QUOTATION_MARKS.at(varlist::ValidLanguage(varlist::LANGUAGE));
    std::string quoted{marks.open};
    quoted += text;
    quoted += marks.close;
    return quoted;
}

std::string NounInSentence(std::string_view noun)
{
    // Lowering comes first so that capitals do not survive: "KRAFTWERK" becomes "kraftwerk", then
    // "Kraftwerk" in German.
    const std::string lower = utf8::Lower(noun);
    return varlist::LANGUAGE == varlist::LANGUAGE_GERMAN ? utf8::UpperFirst(lower) : lower;
}

} // namespace ui
