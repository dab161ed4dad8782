#pragma once

#include "ui/lang/languages.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

/// One kind of translated text: a row for each language, a column for each entry. Access is checked and throws.
class LanguageTable {
public:
    explicit LanguageTable(int entries) { rows.fill(std::vector<std::string>(entries)); }

    /// The entry in the current language, as in `G_LANG[68]`.
    const std::string& operator[](int entry) const { return At(varlist::LANGUAGE, entry); }

    const std::string& At(int lang, int entry) const { return rows.at(lang).at(entry); }
    std::string& At(int lang, int entry) { return rows.at(lang).at(entry); }

    /// Empties the entries of every other language.
    void KeepOnly(int lang)
    {
        for (auto& row : rows) {
            if (&row != &rows.at(lang))
                row = std::vector<std::string>(row.size());
        }
    }

    /// Entries in each language.
    int Size() const { return static_cast<int>(rows.front().size()); }

private:
    std::array<std::vector<std::string>, varlist::LANGS_MAX> rows;
};

} // namespace ui

namespace varlist {

inline ui::LanguageTable G_LANG{142};         ///< general interface texts and messages
inline ui::LanguageTable G_LANG_HELP_desc{7}; ///< help topics
inline ui::LanguageTable G_LANG_TUTORIAL{16};
inline ui::LanguageTable G_LANG_TIPS{29}; ///< tips of the report page
inline ui::LanguageTable G_LANG_HELP_title{9};
inline ui::LanguageTable G_LANG_NOTIFY{83}; ///< notification texts with "[000]" places for their arguments

/// The about page: one text for every language, so that the names and the sources read as they are.
inline constexpr std::string_view G_LANG_HELP_desc_AUTHOR =
    "<size=44><b>Gridwright</b></size>\n<i>Made by the Gridwright team</i>\n\n"
    "Found something that does not work? Please tell us on the <color=orange>bug-report page</color>.\n\n"
    "If you enjoy the game, a rating in the store helps others find it. Thank you for playing!\n\n"
    "<b><color=#FFC247>The world atlas</color></b>\n"
    "Outlines by Natural Earth. Figures from the World Bank, the United Nations, the IMF, Ember, the CIA World "
    "Factbook and Mohammed Le Doze's country list (ODbL); a few are estimates.";

// Entries of G_LANG that are typed out as rolling hints.
constexpr int G_LANG_TEXTROLL_UPPANEL = 0;
constexpr int G_LANG_TEXTROLL_ADD_CCS = 1;
constexpr int G_LANG_TEXTROLL_MOVE = 2;
constexpr int G_LANG_TEXTROLL_DELETE = 3;
constexpr int G_LANG_TEXTROLL_ADD_WIRE = 4;
constexpr int G_LANG_TEXTROLL_BUILD = 5;

// Entries of G_LANG that many screens share.
constexpr int G_LANG_ENERGY_SOLD = 27;
constexpr int G_LANG_LEVEL_UP = 40;
constexpr int G_LANG_LEVEL = 41;
constexpr int G_LANG_DAY = 42;
constexpr int G_LANG_DEMAND = 83;
constexpr int G_LANG_EMPTY = 96;
constexpr int G_LANG_NOT_ENOUGH_POINTS = 68;
constexpr int G_LANG_YES = 117;
constexpr int G_LANG_NO = 118;
constexpr int G_LANG_ALL = 115;
constexpr int G_LANG_PERMIT_QUICK_ACCESS = 127;

} // namespace varlist

namespace theGame {

inline ui::LanguageTable CellTypeName{32};
/// The forest, the last cell type, has no description.
inline ui::LanguageTable CellTypeDesc{31};
inline ui::LanguageTable ManagerStoreDesc{17};

} // namespace theGame
