/*
 * Moves the texts of a language from its nine numbered files through the parser and the
 * placeholder filler into that language's row of nine tables. The part number picks the file, the
 * table and the name used in messages, so the arrays below must keep one order. An exception ends
 * the load at the part where it arises: earlier parts stay stored, later ones are not read.
 */
#include "ui/lang/loader.h"

#include "base/utf8.h"
#include "help/console/method_timer.h"
#include "persistence/log/error_log.h"
#include "platform/debug_log.h"
#include "platform/resources.h"
#include "ui/lang/language_text.h"
#include "ui/lang/own_words.h"
#include "ui/lang/tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

using namespace theGame;

namespace varlist {
namespace {

/// By part number.
constexpr std::array<ui::LanguageTable*, LANGUAGE_PARTS> TABLES{
    &G_LANG,       &G_LANG_HELP_desc, &G_LANG_TUTORIAL,   &G_LANG_TIPS,   &CellTypeName,
    &CellTypeDesc, &ManagerStoreDesc, &G_LANG_HELP_title, &G_LANG_NOTIFY,
};
constexpr std::array<std::string_view, LANGUAGE_PARTS> TABLE_NAMES{
    "G_LANG",       "G_LANG_HELP_desc", "G_LANG_TUTORIAL",   "G_LANG_TIPS",   "CellTypeName",
    "CellTypeDesc", "ManagerStoreDesc", "G_LANG_HELP_title", "G_LANG_NOTIFY",
};

/// The rolling hints and the two legends of the level-up help.
constexpr std::array UPPER_CASE_ENTRIES{0, 1, 2, 3, 4, 5, 104, 105};

// Language 3 and part 0 give "lang/3_0.txt".
std::string PartFile(int lang, int part)
{
    return fmt::format("lang/{}_{}.txt", lang, part);
}

/// Gives the number of placeholders that the part holds.
int StorePart(int lang, int part, const std::string& text)
{
    if (text.empty())
        ToLog("[error] at (0xD1");
    ui::LanguageTable& table = *TABLES.at(part);
    int stored = 0;
    int placeholders = 0;
    for (const std::string& entry : ui::ParseLanguageText(text)) {
        // The check stands before the write: in a table of 16, the seventeenth entry throws while
        // the 16 before it stay stored.
        if (stored == table.Size())
            throw std::runtime_error(fmt::format("part {} has more than {} lines", part, stored));
        // Counted before the filling, which replaces the codes and their braces with figures.
        placeholders += static_cast<int>(std::ranges::count(entry, '{'));
        table.At(lang, stored++) = ui::FillConstantPlaceholders(entry);
    }
    // A short part is only logged; the entries it does not reach keep what they held.
    if (stored < table.Size())
        ToLog(fmt::format("[error] at (0xD0:0{})", part));
    return placeholders;
}

} // namespace

void LoadLanguageFrom(int lang, const std::function<std::string(int part)>& readPart)
{
    loadedLanguageSize = 0;
    try {
        int placeholders = 0;
        for (int part = 0; part < LANGUAGE_PARTS; ++part) {
            const std::string text = readPart(part);
            loadedLanguageSize += utf8::Length(text);
            placeholders += StorePart(lang, part, text);
        }
        // Works on the stored entries, so it has to follow the loop. A part that throws skips it,
        // and the hints then keep the case of the file.
        for (const int entry : UPPER_CASE_ENTRIES)
            G_LANG.At(lang, entry) = utf8::Upper(G_LANG.At(lang, entry));
        if (placeholders != G_LANG_REPLACES)
            ToLog(fmt::format("[error] at (0xD0:A0:{})", placeholders));
    } catch (const std::exception& error) {
        ToLog(fmt::format("[error] at (0xD0:B0:{})", error.what()));
    }
}

void LoadLanguage(int lang)
{
    LoadLanguageFrom(lang, [lang](int part) {
        const std::string file = PartFile(lang, part);
        if (auto text = resources::Read(file))
            return *std::move(text);
        // `LoadLanguageFrom` catches this, so the own words are still loaded afterwards.
        throw std::runtime_error(file + " is missing");
    });
    ui::LoadOwnWords(lang);
}

void LoadLanguagesSPECIAL()
{
    theGame::START_METHOD_TIMER("loadasset");
    for (int lang = 0; lang < LANGS_MAX; ++lang) {
        for (int part = 0; part < LANGUAGE_PARTS; ++part) {
            // A missing file counts as empty text and shows up as a difference instead of stopping
            // the pass.
            const std::size_t lines = ui::ParseLanguageText(resources::Read(PartFile(lang, part)).value_or("")).size();
            const auto entries = static_cast<std::size_t>(TABLES.at(part)->Size());
            if (lines != entries)
                debuglog::Print(fmt::format("{} {}!={}", TABLE_NAMES.at(part), lines, entries));
        }
    }
    theGame::STOP_METHOD_TIMER();
}

} // namespace varlist

void theGame::EraseLeftLanguages()
{
    // The emptied rows keep their length, so reading another language gives empty strings until it
    // is loaded again.
    for (ui::LanguageTable* table : varlist::TABLES)
        table->KeepOnly(varlist::LANGUAGE);
}
