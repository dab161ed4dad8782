#include "ui/lang/weekdays.h"

#include "ui/lang/languages.h"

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

} // namespace

std::string WeekdayName(int weekday)
{
    return std::string(WEEKDAYS.at(LANGUAGE).at(weekday));
}

std::string WeekdayAbbreviation(int weekday)
{
    return std::string(ABBREVIATIONS.at(LANGUAGE).at(weekday));
}

} // namespace varlist
