/*
 * Pins the exact strings that the number formatters return, above all at band limits, in rounding
 * and at the ends of the integer types.
 */
#include "ui/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace theGame;

TEST(Format, AmountsAndPricesShareTheirBands)
{
    // The band is chosen before rounding, so 999'999 stays in its band as 1000.00M. Halves go up:
    // 1125 is 1.125 and becomes 1.13.
    const struct {
        std::uint64_t value;
        const char* amount;
        const char* price;
    } cases[] = {
        {0, "0", "¢0"},
        {999, "999k", "¢999"},
        {1000, "1.00M", "¢1.00k"},
        {1005, "1.01M", "¢1.01k"},
        {1125, "1.13M", "¢1.13k"},
        {999'999, "1000.00M", "¢1000.00k"},
        {1'234'567, "1.23G", "¢1.23M"},
        {1'125'000'000, "1.13T", "¢1.13B"},
        {123'456'789'012, "123.46T", "¢123.46B"},
        {1'000'000'000'000, "1.00P", "¢1.00T"},
        {std::numeric_limits<std::uint64_t>::max(), "18446.74E", "¢18446.74Q"},
    };
    for (const auto& [value, amount, price] : cases) {
        EXPECT_EQ(FormatValue(value), amount);
        EXPECT_EQ(FormatPrice(value), price);
    }
    // The flag adds a blank only where no unit letter follows the number.
    EXPECT_EQ(FormatPrice(999, true), "¢999 ");
    EXPECT_EQ(FormatPrice(1000, true), "¢1.00k");
}

TEST(Format, BigValuesAreGroupedFromTheRight)
{
    EXPECT_EQ(MyBigValueFormatter(0), "0");
    EXPECT_EQ(MyBigValueFormatter(999), "999");
    EXPECT_EQ(MyBigValueFormatter(123'456u), "123 456");
    EXPECT_EQ(MyBigValueFormatter(1'234'567, 2), "1 234 567");
    // The second argument is a least number of digits, so 5 is filled up to 0005 and then grouped.
    EXPECT_EQ(MyBigValueFormatter(5, 4), "0 005");
    EXPECT_EQ(MyBigValueFormatter(1999.9f), "1 999");
}

TEST(Format, BigValuesNeverWrapAround)
{
    EXPECT_EQ(MyBigValueFormatter(-1), "-1");
    EXPECT_EQ(MyBigValueFormatter(-123456.7), "-123 456");
    // Fractions are cut towards zero, and the resulting zero carries no minus.
    EXPECT_EQ(MyBigValueFormatter(-0.5), "0");
    EXPECT_EQ(MyBigValueFormatter(std::numeric_limits<std::int64_t>::min()), "-9 223 372 036 854 775 808");
    EXPECT_EQ(MyBigValueFormatter(1e30), "18 446 744 073 709 551 615");
    EXPECT_EQ(MyBigValueFormatter(std::nan("")), "0");
}
