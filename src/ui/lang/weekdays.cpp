#include "ui/lang/weekdays.h"

#include "ui/lang/languages.h"

#include <fmt/core.h>

#include <array>
#include <string_view>

namespace varlist {
namespace {

// In the order of LANGS.
constexpr std::array<std::array<std::string_view, 7>, LANGS_MAX> WEEKDAYS{{
    {"NIEDZIELA", "PONIEDZIAŁEK", "WTOREK", "ŚRODA", "CZWARTEK", "PIĄTEK", "SOBOTA"},
    {"ВОСКРЕСЕНЬЕ", "ПОНЕДЕЛЬНИК", "ВТОРНИК", "СРЕДА", "ЧЕТВЕРГ", "ПЯТНИЦА", "СУББОТА"},
    {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"},
    {"SONNTAG", "MONTAG", "DIENSTAG", "MITTWOCH", "DONNERSTAG", "FREITAG", "SAMSTAG"},
    {"DIMANCHE", "LUNDI", "MARDI", "MERCREDI", "JEUDI", "VENDREDI", "SAMEDI"},
    {"DOMINGO", "LUNES", "MARTES", "MIÉRCOLES", "JUEVES", "VIERNES", "SÁBADO"},
    {"DOMINGO", "SEGUNDA-FEIRA", "TERÇA-FEIRA", "QUARTA-FEIRA", "QUINTA-FEIRA", "SEXTA-FEIRA", "SÁBADO"},
    {"DOMENICA", "LUNEDÌ", "MARTEDÌ", "MERCOLEDÌ", "GIOVEDÌ", "VENERDÌ", "SABATO"},
    {"ZONDAG", "MAANDAG", "DINSDAG", "WOENSDAG", "DONDERDAG", "VRIJDAG", "ZATERDAG"},
    {"NEDĚLE", "PONDĚLÍ", "ÚTERÝ", "STŘEDA", "ČTVRTEK", "PÁTEK", "SOBOTA"},
    {"НЕДІЛЯ", "ПОНЕДІЛОК", "ВІВТОРОК", "СЕРЕДА", "ЧЕТВЕР", "П’ЯТНИЦЯ", "СУБОТА"},
}};

constexpr std::array<std::array<std::string_view, 7>, LANGS_MAX> ABBREVIATIONS{{
    {"ND", "PON", "WT", "ŚR", "CZW", "PT", "SOB"},
    {"ВС", "ПН", "ВТ", "СР", "ЧТ", "ПТ", "СБ"},
    {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"},
    {"SO", "MO", "DI", "MI", "DO", "FR", "SA"},
    {"DIM", "LUN", "MAR", "MER", "JEU", "VEN", "SAM"},
    {"DOM", "LUN", "MAR", "MIÉ", "JUE", "VIE", "SÁB"},
    {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SÁB"},
    {"DOM", "LUN", "MAR", "MER", "GIO", "VEN", "SAB"},
    {"ZO", "MA", "DI", "WO", "DO", "VR", "ZA"},
    {"NE", "PO", "ÚT", "ST", "ČT", "PÁ", "SO"},
    {"НД", "ПН", "ВТ", "СР", "ЧТ", "ПТ", "СБ"},
}};

/// How each language writes a day of a month: `{0}` the day, `{1}` the month's short name, `{2}` the year.
struct DateStyle {
    std::string_view pattern;
    std::array<std::string_view, 12> months;
};

// In the order of LANGS. Czech writes the month as its number.
const std::array<DateStyle, LANGS_MAX> DATES{{
    {"{0} {1} {2}", {"sty", "lut", "mar", "kwi", "maj", "cze", "lip", "sie", "wrz", "paź", "lis", "gru"}},
    {"{0} {1} {2}", {"янв", "фев", "мар", "апр", "мая", "июн", "июл", "авг", "сен", "окт", "ноя", "дек"}},
    {"{1} {0} {2}", {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}},
    {"{0}. {1} {2}", {"Jan.", "Feb.", "März", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."}},
    {"{0} {1} {2}",
     {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc."}},
    {"{0} {1} {2}", {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sept", "oct", "nov", "dic"}},
    {"{0} {1} {2}", {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"}},
    {"{0} {1} {2}", {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"}},
    {"{0} {1} {2}", {"jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"}},
    {"{0}. {1}. {2}", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
    {"{0} {1} {2}", {"січ", "лют", "бер", "кві", "тра", "чер", "лип", "сер", "вер", "жов", "лис", "гру"}},
}};

} // namespace

std::string DateAndTime(const base::DateTime& moment)
{
    const DateStyle& style = DATES.at(LANGUAGE);
    const std::string_view month = moment.month >= 1 && moment.month <= 12 ? style.months.at(moment.month - 1) : "";
    return fmt::format("{}, {:02}:{:02}:{:02}",
                       fmt::format(fmt::runtime(style.pattern), moment.day, month, moment.year), moment.hour,
                       moment.minute, moment.second);
}

std::string WeekdayName(int weekday)
{
    return std::string(WEEKDAYS.at(LANGUAGE).at(weekday));
}

std::string WeekdayAbbreviation(int weekday)
{
    return std::string(ABBREVIATIONS.at(LANGUAGE).at(weekday));
}

} // namespace varlist
