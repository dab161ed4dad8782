/*
 * Checks the Culture that CultureOfLocale gives for plain language names, for locales with a
 * region that does not exist and for the C locale, with a default Culture standing for English.
 */
#include "platform/device.h"

#include <gtest/gtest.h>

using device::Culture;
using device::CultureOfLocale;

TEST(Culture, OurTableGivesEachLanguagesUsualLocale)
{
    const struct {
        const char* locale;
        const char* separator;
        const char* sunday;
        const char* monday;
        const char* march;
    } cases[] = {
        {"en", ".", "Sunday", "Mon", "Mar"},     {"de", ",", "Sonntag", "Mo", "Mär"},
        {"ru", ",", "Воскресенье", "Пн", "мар"}, {"fr", ",", "dimanche", "lun.", "mars"},
        {"pl", ",", "niedziela", "pon", "mar"},  {"uk", ",", "неділя", "пн", "бер"},
    };
    for (const auto& c : cases) {
        // The cases share their checks, so the trace is what names the locale in a failure.
        SCOPED_TRACE(c.locale);
        const Culture culture = CultureOfLocale(c.locale);
        EXPECT_EQ(culture.decimalSeparator, c.separator);
        // Weekdays count from Sunday, so index 0 is Sunday and 1 is Monday; months count from
        // January, so index 2 is March.
        EXPECT_EQ(culture.weekdays[0], c.sunday);
        EXPECT_EQ(culture.weekdayAbbreviations[1], c.monday);
        EXPECT_EQ(culture.monthAbbreviations[2], c.march);
    }
}

TEST(Culture, ALocaleTheSystemLacksFallsBackOnItsLanguage)
{
    // No system has a region XX; Swedish is not in the table, so it reads as English.
    EXPECT_EQ(CultureOfLocale("de_XX.UTF-8"), CultureOfLocale("de"));
    EXPECT_EQ(CultureOfLocale("ru_XX"), CultureOfLocale("ru"));
    EXPECT_EQ(CultureOfLocale("sv_XX.UTF-8"), Culture());
    EXPECT_EQ(CultureOfLocale(""), Culture());
}

TEST(Culture, TheSystemsOwnLocaleIsReadFromTheSystem)
{
    // Every system has the C locale, which writes as English does.
    EXPECT_EQ(CultureOfLocale("C"), Culture());
    EXPECT_EQ(CultureOfLocale("C.UTF-8"), CultureOfLocale("en"));
}
