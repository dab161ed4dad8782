/*
 * Pins the exact texts and numbers in which saves, dates and backups are written, in most cases in
 * both directions. Base-93 numbers make up the board rows, and packed dates carry the time
 * arithmetic. Several conversions read globals such as START_YEAR, hour_format_12hour and
 * device::info, so a test that changes one has to put it back for the tests that run after it.
 */
#include "persistence/clock/date_fields.h"
#include "persistence/clock/game_clock.h"
#include "persistence/clock/packed_date.h"
#include "persistence/online/backup_codec.h"
#include "persistence/save/base93.h"
#include "persistence/save/board_rows.h"
#include "persistence/save/save_keys.h"
#include "platform/device.h"

#include <gtest/gtest.h>

namespace {

using namespace theGame;

constexpr std::uint64_t LARGEST = ~std::uint64_t{0};

TEST(Base93, NumbersAndTheirTexts)
{
    // Digits run from '!' for 0 to '}' for 92, the highest place first, so 93 is "\"!", or 1 * 93
    // + 0. Four digits end at 93^4 - 1 = 74805200.
    const std::pair<std::uint64_t, std::string> cases[]{
        {0, "!"}, {92, "}"}, {93, "\"!"}, {74805200, "}}}}"}, {LARGEST, "DJQ]}P.DB0"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(convertvalto93(value), text);
        EXPECT_EQ(convert93toval(text), value);
    }
}

TEST(Base93, TextsThatNoNumberWrites)
{
    // Leading '!' are zeros, so "!!!7" is 22. Reading stops at the first character that is no
    // digit: "5 7" gives the 20 of '5'. Eleven characters are more than the ten of the largest
    // number and give LARGEST, even when they are all zeros.
    const std::pair<std::string, std::uint64_t> cases[]{
        {"", 0}, {"!!!7", 22}, {"5 7", 20}, {"5é", 20}, {"!!!!!!!!!!!", LARGEST}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(convert93toval(text), value) << text;
}

TEST(BoardRowText, ValuesAreHeldWithinFourDigits)
{
    // A cell takes five characters, one for the type and four for the value, so '$' is type 3 and
    // "!!!7" is 22. Values outside 0 to 74805200 are clamped on writing. The eight cells not given
    // fill the last 40 characters.
    const std::string text = EncodeBoardRow({{{3, 22}, {4, 80000000}, {23, -5}}});
    EXPECT_EQ(text, "$!!!7%}}}}8!!!!" + std::string(40, '!'));
    EXPECT_EQ(DecodeBoardRow(text), (SavedRow{{{3, 22}, {4, 74805200}, {23, 0}}}));
    // A row that is one character short of 55 is refused as a whole, since the cells could no
    // longer be told apart.
    EXPECT_FALSE(DecodeBoardRow(text.substr(1)));
}

TEST(SaveKeys, NamesAndBuilds)
{
    EXPECT_EQ(GetSavePath(svp_error, 4), "4_38");
    // The slot number stands before the underscore, and the 7 is padded to 07 so that the key
    // keeps its width.
    EXPECT_EQ(BoardRowKey(2, 7, 0), "0_1207");
    EXPECT_EQ(DayHistoryKey(svp_d_lvl, 12, 8), "8_3612");
    // The parts add up by decimal place: 1.10.3 is 100 + 10 * 10 + 3 = 203, and the two parts of
    // 2.0 give 20. A single part, an empty part or a letter gives -1.
    const std::pair<const char*, int> versions[]{{"1.2.3", 123}, {"2.0", 20},  {"1.10.3", 203}, {"7", -1},
                                                 {"1.x.3", -1},  {"1..3", -1}, {"", -1}};
    for (const auto& [version, build] : versions)
        EXPECT_EQ(GetBuildFromVersion(version), build) << version;
}

// Fixes the base year at 2027, from which packed dates count, and clears both globals afterwards
// so that no other test inherits them.
class PackedDate : public testing::Test {
    void SetUp() override { START_YEAR = 2027; }
    void TearDown() override
    {
        START_YEAR = 0;
        triggerFixE8Error = false;
    }
};

TEST_F(PackedDate, PacksAndUnpacks)
{
    // A packed date is (year - START_YEAR) * 100000000 plus the seconds since that year began. 10
    // March 12:00 is 68 * 86400 + 43200 = 5918400. A year before the base goes negative:
    // -100000000 + 365 * 86400 - 1800 = -68465800. 21 years after the base is the last that fits
    // an int, as 22 would need 2200000000.
    const std::pair<base::DateTime, int> cases[]{{{2027, 1, 1, 0, 0, 0}, 0},
                                                 {{2027, 3, 10, 12, 0, 0}, 5918400},
                                                 {{2028, 2, 29, 0, 0, 1}, 100000000 + 59 * 86400 + 1},
                                                 {{2048, 12, 31, 23, 59, 59}, 2100000000 + 366 * 86400 - 1},
                                                 {{2026, 12, 31, 23, 30, 0}, -68465800}};
    for (const auto& [moment, packed] : cases) {
        EXPECT_EQ(ConvertDateToPacked(moment), packed);
        EXPECT_EQ(GetDate(packed), moment);
    }
    // Hour 24 of 31 December stays in its own year as 31536000 and does not roll over to
    // 100000000.
    EXPECT_EQ(ConvertDateToPacked({2027, 12, 31, 24, 0, 0}), 365 * 86400);
    EXPECT_EQ(ConvertDateToDays(30, 2, 2028), 366);
    EXPECT_EQ(GetDate(0, 2021).year, 2021);
}

TEST_F(PackedDate, SpansCrossTheNewYear)
{
    // Packed values jump at new year, because a year has about 31.5 million seconds but takes up
    // 100 million, so plain subtraction would be wrong here. The years cover one before the base,
    // the base itself and a leap year.
    for (const int year : {2026, 2027, 2028}) {
        const int before = ConvertDateToPacked({year, 12, 31, 23, 59, 50});
        const int after = ConvertDateToPacked({year + 1, 1, 1, 0, 0, 10});
        EXPECT_EQ(GetDateOffset(after, before), 20) << year;
        EXPECT_EQ(SumDate(before, 20), after) << year;
        EXPECT_EQ(SumDate(after, -20), before) << year;
    }
    // 2027 has 365 days and 2028 has 366, so the sum lands on the first second of 2029, two years
    // after the base.
    EXPECT_EQ(SumDate(0, (365 + 366) * 86400), 200000000);
}

TEST_F(PackedDate, SpansThatAreNotMeasured)
{
    // Going back 3601 s still counts as slight, 3602 s as far. The next pair of extremes would
    // overflow an int if it were simply subtracted.
    EXPECT_EQ(GetDateOffset(10000, 13601), DATE_OFFSET_SLIGHTLY_BACK);
    EXPECT_EQ(GetDateOffset(10000, 13602), DATE_OFFSET_FAR_BACK);
    EXPECT_EQ(GetDateOffset(INT32_MIN, INT32_MAX), DATE_OFFSET_FAR_BACK);
    EXPECT_FALSE(triggerFixE8Error);
    // The real span is almost two years; the result stops at 365 days, 31536000 s, and the flag is
    // raised. Steps backwards leave the flag alone, as checked just before.
    EXPECT_EQ(GetDateOffset(200000000, 5), 31536000);
    EXPECT_TRUE(triggerFixE8Error);
}

TEST(TimeOfDay, FollowsTheZoneAndTheClockStyle)
{
    utc_offset_hour = -3;
    // 2 - 3 is -1, which wraps to 23.
    EXPECT_EQ(RealHour(2), 23);
    utc_offset_hour = 0;

    hour_format_12hour = true;
    EXPECT_EQ(DisplayHour(0, 5, false), "12:05am");
    EXPECT_EQ(DisplayHour(12, 0, false), "12:00pm");
    EXPECT_EQ(DisplayHour(19, 5, false), "7:05pm");
    // The last argument pads the hour on the 12-hour clock; the 24-hour clock pads it even when
    // that is false.
    EXPECT_EQ(DisplayHour(13, 30, true), "01:30pm");
    hour_format_12hour = false;
    EXPECT_EQ(DisplayHour(7, 5, false), "07:05");
}

TEST(DateText, IsWrittenAndReadAsTheCultureWritesADateAndATime)
{
    const base::DateTime afternoon{2026, 3, 7, 13, 0, 0};
    const base::DateTime nearMidnight{2026, 12, 31, 0, 5, 9};
    struct Case {
        std::string order;
        char separator;
        bool twelveHours;
        const char *afternoonText, *nearMidnightText;
    };
    for (const Case& c : {Case{"MDY", '/', true, "3/7/2026 1:00:00 PM", "12/31/2026 12:05:09 AM"},
                          Case{"MDY", '/', false, "3/7/2026 13:00:00", "12/31/2026 00:05:09"},
                          Case{"DMY", '.', false, "7.3.2026 13:00:00", "31.12.2026 00:05:09"},
                          Case{"YMD", '-', false, "2026-3-7 13:00:00", "2026-12-31 00:05:09"}}) {
        SCOPED_TRACE(c.afternoonText);
        device::info.dateOrder = c.order;
        device::info.dateSeparator = c.separator;
        hour_format_12hour = c.twelveHours;
        EXPECT_EQ(CultureDateText(afternoon), c.afternoonText);
        EXPECT_EQ(CultureDateText(nearMidnight), c.nearMidnightText);
        EXPECT_EQ(ParseCultureDateText(c.afternoonText), afternoon);
        EXPECT_EQ(ParseCultureDateText(c.nearMidnightText), nearMidnight);
    }
    // The default order has to be back before the texts below, which expect 3/7 to be 7 March.
    device::info = {};
    hour_format_12hour = false;
    // Either clock, and the form of earlier builds.
    for (const char* text : {"3/7/2026 1:00:00 PM", "3/7/2026 1:00:00 pm", "3/7/2026 13:00:00", "2026-03-07 13:00:00"})
        EXPECT_EQ(ParseCultureDateText(text), afternoon) << text;
    // Refused are an hour of 13 or 0 beside PM or AM, month 13, 30 February, and texts without the
    // time, the year or the seconds.
    for (const char* text : {"7/3/2026 13:00:00 PM", "3/7/2026 0:00:00 AM", "13/7/2026 1:00:00 PM", "2/30/2026 1:00:00",
                             "3/7/2026", "3/7 1:00:00 PM", "", "3/7/2026 1:00 PM"})
        EXPECT_EQ(ParseCultureDateText(text), std::nullopt) << text;
}

TEST(DateText, TheOrderOfTheLocalesShortDate)
{
    using Order = std::optional<std::pair<std::string, char>>;
    // %D stands for %m/%d/%y, and %e is a day of the month. No order comes from separators that
    // differ, from %x, which hides its fields, or from %B, a month in words.
    const std::pair<const char*, Order> cases[]{
        {"%m/%d/%Y", std::pair("MDY", '/')},
        {"%d.%m.%Y", std::pair("DMY", '.')},
        {"%Y-%m-%d", std::pair("YMD", '-')},
        {"%D", std::pair("MDY", '/')},
        {"%e/%m/%y", std::pair("DMY", '/')},
        {"%Y年%m月%d日", {}},
        {"%x", {}},
        {"%d %B %Y", {}},
    };
    for (const auto& [format, order] : cases)
        EXPECT_EQ(device::DateOrderOf(format), order) << format;
}

TEST(BackupCodec, ABackupTravelsAsOneLineIntoAnotherSlot)
{
    const std::string sent = EncodeBackupExport("date\t03/10/2026 12:00:00\r\n3_5\t'_\r\n3_11\t4\r\n");
    // A tab becomes "/ @A2 ", a line end "/ @A0 " and an apostrophe "/ @A1 ". The text closes with
    // "/ @A3 " and one more line end.
    EXPECT_EQ(sent, "date/ @A2 03/10/2026 12:00:00/ @A0 3_5/ @A2 / @A1 _/ @A0 3_11/ @A2 4/ @A0 / @A3 / @A0 ");
    // The date line is dropped, and the 3_ in front of the keys becomes 5_.
    EXPECT_EQ(MoveBackupToSlot(DecodeBackupExport(sent).value(), 5), "5_5\t'_\r\n5_11\t4\r\n");
    // The last 12 characters are the end marker and its line end; without them the text counts as
    // cut off.
    EXPECT_FALSE(DecodeBackupExport(sent.substr(0, sent.size() - 12)));
}

TEST(BackupCodec, AMalformedEntryOfTheListIsSkipped)
{
    // An entry needs eight fields; BBB has seven and is left out without spoiling its neighbours.
    // The empty fifth field of AAA means that it was not used.
    const auto list = ParseBackupList("AAA|1|monday|x||50|2|3#BBB|1|2|3|4|5|6#CCC|0|tuesday|x|friday|9|8|7#");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0].active && list[0].used.empty() && list[0].cash == "50");
    EXPECT_TRUE(!list[1].active && list[1].code == "CCC" && list[1].used == "friday" && list[1].level == "7");
}

} // namespace
