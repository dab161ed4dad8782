/*
 * Pins down the edge cases of the base library: numbers that saturate, text that is read whole or
 * refused, characters that take several bytes, and dates at their limits. Each test calls the
 * functions with literal values, so none needs a game or depends on another test.
 */
#include "base/date.h"
#include "base/numeric.h"
#include "base/text.h"
#include "base/utf8.h"

#include <gmock/gmock.h>

#include <climits>

using testing::ElementsAre;

TEST(Numeric, CastsSaturateAndNaNGivesZero)
{
    EXPECT_EQ(base::Trunc<int>(-4.9f), -4);
    // One more than INT_MAX; a plain cast of such a float is undefined in C++. The double
    // 1.8446744073709552e19 below is likewise 2^64, one past UINT64_MAX.
    EXPECT_EQ(base::Trunc<int>(2147483648.f), INT_MAX);
    EXPECT_EQ(base::Trunc<int>(-INFINITY), INT_MIN);
    EXPECT_EQ(base::Trunc<int>(NAN), 0);
    EXPECT_EQ(base::Trunc<std::uint64_t>(-1.0), 0u);
    EXPECT_EQ(base::Trunc<std::uint64_t>(1.8446744073709552e19), UINT64_MAX);
    EXPECT_EQ(base::Saturate<int>(UINT64_MAX), INT_MAX);
    // Halves go to the even neighbour: 21.5 up to 22, but 32.5 down to 32.
    EXPECT_THAT((std::array{base::RoundEven(-0.5f), base::RoundEven(21.5f), base::RoundEven(32.5)}),
                ElementsAre(0, 22, 32));
}

TEST(Numeric, AStepTowardsATargetLandsOnItExactly)
{
    EXPECT_EQ(base::StepTowards(0, 10, 3), 3);
    EXPECT_EQ(base::StepTowards(9, 10, 3), 10);
    EXPECT_EQ(base::StepTowards(10, 0, 4), 6);
    EXPECT_EQ(base::StepTowards(1, 0, 4), 0);
    EXPECT_EQ(base::StepTowards(5, 5, 1), 5);
}

TEST(Numeric, DivisionAndOverflowAreDefined)
{
    EXPECT_EQ(base::Divide(7, 0), 0);
    EXPECT_EQ(base::Divide(7.f, 0), 0.f);
    // The true quotient, 2147483648, does not fit an int, so it saturates.
    EXPECT_EQ(base::Divide(INT_MIN, -1), INT_MAX);
    EXPECT_EQ(base::Remainder(INT_MIN, -1), 0);
    // C++ itself gives 0 with remainder -1 here. Rounding down gives -1 and 23, and -1 * 24 + 23
    // is -1 again.
    EXPECT_EQ(base::FloorDivide(-1, 24), -1);
    EXPECT_EQ(base::FloorModulo(-1, 24), 23);
    EXPECT_FALSE(base::CheckedAdd(INT_MAX, 1));
    // The sum is -2, which an unsigned type would wrap to a huge number; it stops at 0 instead.
    EXPECT_EQ(base::SaturatingAdd(std::uint64_t{3}, -5), 0u);
    EXPECT_EQ(base::SaturatingMultiply(INT_MAX, -2), INT_MIN);
    EXPECT_EQ(base::Clamp(NAN, 1, 2), 1);
}

TEST(Text, NumbersAreReadWholeOrNotAtAll)
{
    EXPECT_EQ(base::TryParse<int>(" +5\r\n"), 5);
    EXPECT_EQ(base::TryParse<float>("-1.5e1"), -15.f);
    // The last text is INT_MAX + 1: reading refuses what does not fit, where the casts saturate.
    for (const char* bad : {"", " ", "12x", "1 2", "+-3", "1.0", "2147483648"})
        EXPECT_FALSE(base::TryParse<int>(bad)) << bad;
    EXPECT_THROW(base::Parse<std::uint64_t>("-1"), std::invalid_argument);
}

TEST(Text, FixedRoundsDecimalHalvesAwayFromZero)
{
    // As a float, 1.005 lies slightly below the decimal half, yet gives 1.01: the rounding goes by
    // the short decimal form, not the binary value. A negative number that rounds to zero loses
    // its sign.
    const std::tuple<float, int, const char*> cases[] = {
        {1.125f, 2, "1.13"}, {1.005f, 2, "1.01"},  {-2.5f, 0, "-3"}, {999.999f, 2, "1000.00"},
        {0.25f, 1, "0.3"},   {-0.001f, 2, "0.00"}, {NAN, 1, "0.0"},  {7, 3, "7.000"},
    };
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(base::Fixed(value, decimals), text);
    // A locale's separator may be longer than a byte; without decimals there is none.
    EXPECT_EQ(base::Fixed(-39.795, 2, ","), "-39,80");
    EXPECT_EQ(base::Fixed(0.5, 1, "٫"), "0٫5");
    EXPECT_EQ(base::Fixed(2.5, 0, ","), "3");
}

TEST(Text, SplittingKeepsEmptyFields)
{
    // Three separators make four fields. SplitLines differs at the end: a final newline does not
    // start another, empty line.
    EXPECT_THAT(base::Split("|a||", '|'), ElementsAre("", "a", "", ""));
    EXPECT_THAT(base::SplitLines("a\r\n\nb\n"), ElementsAre("a", "", "b"));
}

TEST(Utf8, CountsAndCasesCharactersNotBytes)
{
    EXPECT_EQ(utf8::Length("¢Ж♪"), 3);
    EXPECT_EQ(utf8::Substring("ESPAÑOL", 3, 2), "AÑ");
    EXPECT_EQ(utf8::Substring("ab", 5), "");
    EXPECT_EQ(utf8::Upper("łódź їжак"), "ŁÓDŹ ЇЖАК");
    EXPECT_EQ(utf8::UpperFirst("čas čas"), "Čas čas");
    // The byte C3 needs a continuation, which "(" is not, so it alone is replaced and "("
    // survives. The cut-off sequence at the end gives one replacement for each of its two bytes.
    EXPECT_EQ(utf8::Decode("a\xC3(\xE2\x99"), U"a\uFFFD(\uFFFD\uFFFD");
}

TEST(Date, ConvertsBothWaysAndRefusesImpossibleDates)
{
    const auto leapDay = base::DateTime::FromText("2024-02-29 23:59:59");
    ASSERT_TRUE(leapDay);
    EXPECT_EQ(leapDay->ToSeconds(), 1709251199);
    EXPECT_EQ(leapDay->Weekday(), 4);
    // 31 days of January and 29 of February: the count starts at 1.
    EXPECT_EQ(leapDay->DayOfYear(), 60);
    EXPECT_EQ(leapDay->PlusSeconds(1).ToText(), "2024-03-01 00:00:00");
    EXPECT_EQ(base::DateTime::FromSeconds(-1).ToText(), "1969-12-31 23:59:59");
    for (const char* bad : {"2025-02-29 00:00:00", "2025-13-01 00:00:00", "2025-01-01T00:00:00", "2025-1-1 0:0:0"})
        EXPECT_FALSE(base::DateTime::FromText(bad)) << bad;
}
