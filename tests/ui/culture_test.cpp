/*
 * Checks that decimals, weekdays and dates follow the device's culture and not the language of the
 * game. The first three tests put a culture into the global device::info through OnDevice and call
 * the formatting functions directly. The last starts a whole game under each locale and reads the
 * texts it shows.
 */
#include "driver/device.h"
#include "game/edit/hover.h"
#include "platform/device.h"
#include "support/boards.h"
#include "ui/format.h"
#include "ui/lang/languages.h"
#include "ui/lang/weekdays.h"
#include "ui/objects/top_panel_frame_objects.h"

#include <gtest/gtest.h>

using namespace theGame;

namespace {

/// Plays the device's culture for one test.
class OnDevice {
public:
    // The old culture is copied in the initializer, before the body overwrites it.
    explicit OnDevice(const device::Culture& culture) : before_(device::info.culture)
    {
        device::info.culture = culture;
    }
    // Runs at the end of each loop round as well, so every case starts from the device's own
    // culture.
    ~OnDevice() { device::info.culture = before_; }
    // A copy would put the old culture back when it died, while the first object still counted on
    // the new one.
    OnDevice(const OnDevice&) = delete;
    OnDevice& operator=(const OnDevice&) = delete;

private:
    device::Culture before_;
};

} // namespace

TEST(Culture, ShownDecimalsTakeTheDevicesSeparator)
{
    const struct {
        const char* locale;
        const char* power;
        const char* price;
        const char* percent;
    } cases[] = {
        {"en", "39.80M", "¢1.23M", "109.46"},
        {"de", "39,80M", "¢1,23M", "109,46"},
        {"ru", "39,80M", "¢1,23M", "109,46"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const OnDevice device(device::CultureOfLocale(c.locale));
        // The value counts in thousands: 39,800k is 39.80M, while 999 stays below the next unit
        // and shows as 999k. Without decimals there is no separator, so the last two lines expect
        // the same text for every locale.
        EXPECT_EQ(FormatValue(39'800), c.power);
        EXPECT_EQ(FormatPrice(1'234'567), c.price);
        EXPECT_EQ(FormatDecimal(109.456f, 2), c.percent);
        EXPECT_EQ(FormatValue(999), "999k");
        EXPECT_EQ(FormatPrice(999, true), "¢999 ");
    }
}

TEST(Culture, WeekdaysAndMonthsAreTheDevicesWhateverTheGamesLanguage)
{
    // The single digits show the padding: minute and second become 05 and 09, the day stays 7. The
    // order of the parts is the same in every locale, and only the month's name changes.
    const base::DateTime moment{.year = 2026, .month = 3, .day = 7, .hour = 13, .minute = 5, .second = 9};
    const struct {
        const char* locale;
        const char* sunday;
        const char* shortSunday;
        const char* date;
    } cases[] = {
        {"en", "SUNDAY", "SUN", "Mar 7 2026, 13:05:09"},     {"de", "SONNTAG", "SO", "Mär 7 2026, 13:05:09"},
        {"ru", "ВОСКРЕСЕНЬЕ", "ВС", "Мар 7 2026, 13:05:09"}, {"fr", "DIMANCHE", "DIM", "Mars 7 2026, 13:05:09"},
        {"pl", "NIEDZIELA", "NIE", "Mar 7 2026, 13:05:09"},
    };
    // The language is a global that other tests share. A failed EXPECT does not leave the test, so
    // the last line still restores it.
    const int language = varlist::LANGUAGE;
    varlist::LANGUAGE = 3; // German, which none of the English lines may follow
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const OnDevice device(device::CultureOfLocale(c.locale));
        EXPECT_EQ(varlist::WeekdayName(0), c.sunday);
        EXPECT_EQ(varlist::WeekdayAbbreviation(0), c.shortSunday);
        EXPECT_EQ(varlist::DateAndTime(moment), c.date);
    }
    varlist::LANGUAGE = language;
}

TEST(Culture, AShortWeekdayIsCutToThreeOrBeforeAFullStop)
{
    device::Culture culture;
    // Characters are counted, not bytes: "пят." keeps three letters of two bytes each. A full stop
    // in third place goes, so "mo." gives MO, but in second place it stays, as in "Ś.", although
    // it is the third byte there.
    culture.weekdayAbbreviations = {"sonnt.", "mo.", "di", "mi.", "пят.", "Ś.", "sa"};
    const OnDevice device(culture);
    const char* expected[] = {"SON", "MO", "DI", "MI", "ПЯТ", "Ś.", "SA"};
    // Before `::` only namespaces and types are looked up, so the variable `device` does not hide
    // the namespace.
    for (int day = 0; day < device::WEEKDAYS; ++day)
        EXPECT_EQ(varlist::WeekdayAbbreviation(day), expected[day]) << day;
}

TEST(Culture, TheDriversLocaleSetsTheDeviceAndTheGameSpeaksAnyLanguageOnIt)
{
    const struct {
        const char* locale;
        const char* hover;
        const char* tuesday;
    } cases[] = {
        {"en", "4.00MW 2kV DC", "TUE"},
        {"de", "4,00MW 2kV DC", "DI"},
        {"ru", "4,00MW 2kV DC", "ВТ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        test::Device device;
        device.options.locale = c.locale;
        device.Run([&c](test::Player& player) {
            player.Wait(6);
            test::StartEmptyGrid();
            // The W lands on (23, 23), the wire part on (24, 23) and the c on (25, 23), so the
            // hover below points at the wire.
            test::Draw({23, 23}, {"W>c"});
            // The game's language is the same in all three cases, so the differences in the texts
            // come from the locale alone.
            varlist::SET_LANGUAGE(varlist::LANGUAGE_DEFAULT);
            player.Wait(1);
            HoverCell(24, 23);
            EXPECT_EQ(varlist::subTextLesser.GetText(), c.hover);
            // Only the end is compared. No line here sets the clock, so the Tuesday comes from the
            // driver's own starting time.
            EXPECT_TRUE(varlist::textDay.GetText().ends_with(std::string(", ") + c.tuesday))
                << varlist::textDay.GetText();
        });
    }
}
