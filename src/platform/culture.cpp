// The device's culture: how its locale writes decimals, weekdays and months.
#include "platform/device.h"

#include <langinfo.h>

#include <clocale>
#include <string_view>

namespace device {
namespace {

// The names are views of string literals, so the table can be constexpr and owns no memory; Copied
// turns them into strings of their own. Weekdays start with Sunday and months with January, the
// order in which FromSystem asks the C library, so an index means the same day or month from
// either source.
struct CultureRow {
    // Compared whole with what LanguageOfLocale returns, so a row is found only if it is spelt
    // exactly as that function spells the language.
    std::string_view language;
    std::string_view decimalSeparator;
    std::array<std::string_view, WEEKDAYS> weekdays;
    std::array<std::string_view, WEEKDAYS> weekdayAbbreviations;
    // A row with too few names still compiles: the missing ones become empty views at the end, so
    // count the names when adding a language.
    std::array<std::string_view, MONTHS> monthAbbreviations;
};

// The usual locale of each language the game speaks, as the C library describes it, for a system that lacks the
// locale's data: the same device then reads the same with the data or without it.
constexpr std::array CULTURES{
    CultureRow{"pl",
               ",",
               {"niedziela", "poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota"},
               {"nie", "pon", "wto", "śro", "czw", "pią", "sob"},
               {"sty", "lut", "mar", "kwi", "maj", "cze", "lip", "sie", "wrz", "paź", "lis", "gru"}},
    CultureRow{"ru",
               ",",
               {"Воскресенье", "Понедельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота"},
               {"Вс", "Пн", "Вт", "Ср", "Чт", "Пт", "Сб"},
               {"янв", "фев", "мар", "апр", "мая", "июн", "июл", "авг", "сен", "окт", "ноя", "дек"}},
    CultureRow{"en",
               ".",
               {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
               {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
               {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}},
    CultureRow{"de",
               ",",
               {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
               {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"},
               {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"}},
    CultureRow{"fr",
               ",",
               {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
               {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."},
               {"janv.", "févr.", "mars", "avril", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc."}},
    CultureRow{"es",
               ",",
               {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
               {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"},
               {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct", "nov", "dic"}},
    CultureRow{"pt",
               ",",
               {"domingo", "segunda", "terça", "quarta", "quinta", "sexta", "sábado"},
               {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"},
               {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"}},
    CultureRow{"it",
               ",",
               {"domenica", "lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato"},
               {"dom", "lun", "mar", "mer", "gio", "ven", "sab"},
               {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"}},
    CultureRow{"nl",
               ",",
               {"zondag", "maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag"},
               {"zo", "ma", "di", "wo", "do", "vr", "za"},
               {"jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"}},
    CultureRow{"cs",
               ",",
               {"Neděle", "Pondělí", "Úterý", "Středa", "Čtvrtek", "Pátek", "Sobota"},
               {"Ne", "Po", "Út", "St", "Čt", "Pá", "So"},
               {"led", "úno", "bře", "dub", "kvě", "čen", "čec", "srp", "zář", "říj", "lis", "pro"}},
    CultureRow{"uk",
               ",",
               {"неділя", "понеділок", "вівторок", "середа", "четвер", "п'ятниця", "субота"},
               {"нд", "пн", "вт", "ср", "чт", "пт", "сб"},
               {"січ", "лют", "бер", "кві", "тра", "чер", "лип", "сер", "вер", "жов", "лис", "гру"}},
};

// N is deduced from the argument, so the same code serves the seven weekdays and the twelve
// months.
template <std::size_t N>
std::array<std::string, N> Copied(const std::array<std::string_view, N>& names)
{
    std::array<std::string, N> copy;
    for (std::size_t i = 0; i < N; ++i)
        copy.at(i) = names.at(i);
    return copy;
}

// Takes the first row whose language matches. The region plays no part here: two locales that
// LanguageOfLocale reduces to "pt" get the same names.
Culture FromTable(std::string_view locale)
{
    const std::string language = LanguageOfLocale(locale);
    for (const CultureRow& row : CULTURES) {
        if (row.language == language)
            return Culture{.decimalSeparator = std::string(row.decimalSeparator),
                           .weekdays = Copied(row.weekdays),
                           .weekdayAbbreviations = Copied(row.weekdayAbbreviations),
                           .monthAbbreviations = Copied(row.monthAbbreviations)};
    }
    // A language without a row gets the defaults of Culture rather than an error, so callers have
    // no failure to handle.
    return Culture{};
}

/// "C" and "POSIX" are the system's own and always there; a name without a region is no locale of the system.
bool NamesASystemLocale(std::string_view locale)
{
    // For example, "pl_PL.UTF-8" contains an underscore and goes to the C library, while "pl" and
    // "pl-PL" contain neither character and go to the table.
    return locale == "C" || locale == "POSIX" || locale.find_first_of("_.") != std::string_view::npos;
}

// Each assignment copies the characters into a std::string. That matters because nl_langinfo_l
// returns pointers into data of the locale, which the caller frees afterwards.
Culture FromSystem(locale_t locale)
{
    Culture culture{.decimalSeparator = nl_langinfo_l(RADIXCHAR, locale)};
    // DAY_1 and ABDAY_1 stand for Sunday and the constants after them are consecutive, so day 3
    // asks for DAY_4, Wednesday.
    for (int day = 0; day < WEEKDAYS; ++day) {
        culture.weekdays.at(day) = nl_langinfo_l(DAY_1 + day, locale);
        culture.weekdayAbbreviations.at(day) = nl_langinfo_l(ABDAY_1 + day, locale);
    }
    // ABMON_1 is January, so month 11 asks for ABMON_12, December.
    for (int month = 0; month < MONTHS; ++month)
        culture.monthAbbreviations.at(month) = nl_langinfo_l(ABMON_1 + month, locale);
    return culture;
}

} // namespace

// Asks the C library first for names that look like its locales, and falls back on the table when
// it has no data for them. Both ways give a Culture that owns its strings and does not depend on
// the argument's lifetime.
Culture CultureOfLocale(std::string_view locale)
{
    if (!NamesASystemLocale(locale))
        return FromTable(locale);
    // A string_view need not end in a zero byte, which newlocale requires of its name.
    const std::string name(locale);
    // Loads only the two categories that FromSystem reads: LC_NUMERIC for the decimal separator
    // and LC_TIME for the names. The result is a separate object, so the program's global locale,
    // and with it the way printf and strtod treat decimals, stays as it was.
    const locale_t system = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, name.c_str(), nullptr);
    if (!system)
        return FromTable(locale);
    // The strings must be copied out before freelocale, which ends the life of the data they come
    // from.
    Culture culture = FromSystem(system);
    freelocale(system);
    return culture;
}

} // namespace device
