/*
 * Builds the statistics text about the whole game so far. DescribeLifetime joins the blocks in a
 * fixed order, and each helper reads the global counters or the stored preferences and brings its
 * own line breaks. GetDaySupply and FormatSupplyPercent turn the stored supply of single days into
 * an average; they, like FormatTonnes, can be called from outside as well. Nothing is changed
 * here, so the text can be built at any time.
 */
#include "help/page/lifetime_figures.h"

#include "base/date.h"
#include "base/numeric.h"
#include "base/text.h"
#include "base/utf8.h"
#include "grid/constants.h"
#include "grid/counters.h"
#include "grid/progress/day.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_keys.h"
#include "ui/format.h"
#include "ui/lang/tables.h"
#include "ui/lang/typography.h"

#include <fmt/core.h>

#include <array>

namespace theGame {
namespace {

using varlist::G_LANG;

constexpr int TEXT_FIRST_START = 52;
constexpr int TEXT_EARNINGS = 53;
constexpr int TEXT_LAUNCHES = 54;
constexpr int TEXT_POINTS_SPENT = 55;
constexpr int TEXT_CO2 = 57;
constexpr int TEXT_PLAY_TIME = 86;
constexpr int TEXT_AVERAGE_SUPPLY = 87;

constexpr int RECENT_DAYS = 3;
constexpr std::uint64_t WH_PER_MWH = 1000000;

std::string PerDay()
{
    return " / " + ui::NounInSentence(G_LANG[varlist::G_LANG_DAY]);
}

std::string PlayTimeLine()
{
    // Widened before the addition, so that a long play time does not overflow. 7384 seconds make
    // 123 minutes, shown as 2h, 3min.
    const std::int64_t seconds = std::int64_t{savedpTimePlay} + playerTimePlay;
    const std::int64_t minutes = seconds / base::SECONDS_PER_MINUTE;
    return fmt::format("{}: {}h, {}min ({}min{})\n", G_LANG[TEXT_PLAY_TIME], minutes / base::MINUTES_PER_HOUR,
                       minutes % base::MINUTES_PER_HOUR, base::Divide(minutes, gameDay), PerDay());
}

std::string AverageLine(int days, const std::string& average)
{
    return fmt::format("{} ({} days): {}\n", G_LANG[TEXT_AVERAGE_SUPPLY], days, average);
}

std::string ListedSupplyLine(std::optional<ListedSupply> listed)
{
    // Up to three days the next line says the same.
    if (!listed || listed->days <= RECENT_DAYS)
        return " \n";
    return AverageLine(listed->days, FormatDecimal(static_cast<float>(listed->percentSum / listed->days), 2) + "%");
}

std::string RecentSupplyLine()
{
    std::uint64_t sum = 0;
    // Needs three finished days. On day 10 it adds days 7, 8 and 9; the current day is left out
    // because it is still running.
    if (gameDay > RECENT_DAYS) {
        for (int day = gameDay - RECENT_DAYS; day < gameDay; ++day)
            sum = base::SaturatingAdd(sum, GetDaySupply(day));
    }
    // Too few days and three days without supply both leave the sum at 0 and show "n/a".
    return AverageLine(RECENT_DAYS, sum > 0 ? FormatSupplyPercent(sum, RECENT_DAYS, 2) : "n/a");
}

std::string EnergyLines()
{
    return fmt::format("{}: {}Wh\n\t({} Wh)\n", G_LANG[varlist::G_LANG_ENERGY_SOLD], FormatValue(soldEnergyWh / KILO),
                       MyBigValueFormatter(soldEnergyWh));
}

std::string FirstStartLine()
{
    // The date is stored in two parts, a number and a text, and is joined just for display.
    return fmt::format("{}: {}/{}\n", G_LANG[TEXT_FIRST_START], PrefsCache::GetInt(GetSavePath(svp_startdate1)),
                       PrefsCache::GetString(GetSavePath(svp_startdate2)));
}

std::string EarningsLines()
{
    return fmt::format("{}: {}\n\t(¢{})\n", G_LANG[TEXT_EARNINGS], FormatPrice(totalEarnings, true),
                       MyBigValueFormatter(totalEarnings));
}

std::string UsageLines()
{
    return fmt::format("{}: {} ({}{})\n{}: {}\n", G_LANG[TEXT_LAUNCHES], applicationStartups,
                       base::Divide(applicationStartups, gameDay), PerDay(), G_LANG[TEXT_POINTS_SPENT], spentCoins);
}

std::string EmissionLines()
{
    // Whole megawatt-hours: 2,500,000 Wh count as 2, so 900 kg of CO2 give 450 kg per MWh.
    const std::uint64_t wholeMWh = soldEnergyWh / WH_PER_MWH;
    const auto soldMWh = static_cast<float>(wholeMWh);
    const std::string intensity =
        soldEnergyWh > WH_PER_MWH ? FormatDecimal(static_cast<float>(totalProdCO2) / soldMWh, 2) : "n/a";
    return fmt::format("{}: {}\n\t({} kg)\n\t({}kg CO2/MWh)\n", G_LANG[TEXT_CO2], FormatTonnes(totalProdCO2),
                       MyBigValueFormatter(totalProdCO2), intensity);
}

} // namespace

std::uint64_t GetDaySupply(int day)
{
    // A day with no stored value, or with one that cannot be parsed, counts as 0.
    return base::TryParse<std::uint64_t>(PrefsCache::GetString(DayHistoryKey(svp_d, day))).value_or(0);
}

std::string FormatSupplyPercent(std::uint64_t sum, int days, int decimals)
{
    // In whole numbers, so that the last digit rounds as it would on paper.
    std::uint64_t stepsPerPercent = 1;
    // Ten to the power of decimals: 2 decimals split each percent into 100 steps.
    for (int place = 0; place < decimals; ++place)
        stepsPerPercent *= 10;
    // The supply that makes up one step of the last digit over all the days. It is the divisor
    // below, so days must be at least 1.
    const std::uint64_t step = PREMIUM_SUPPLY_MAX / 100 / stepsPerPercent * days;
    // Half a step added before the division rounds to the nearest step; the saturating sum keeps a
    // huge total from wrapping round to a small one.
    const std::uint64_t steps = base::SaturatingAdd(sum, step / 2) / step;
    // With 2 decimals, 9876 steps become 98 and 76. The zero padding matters for small remainders:
    // 9805 must end in 05, not in 5.
    return fmt::format("{}{}{:0{}}%", steps / stepsPerPercent, DecimalSeparator(), steps % stepsPerPercent, decimals);
}

std::string FormatTonnes(std::uint64_t kilograms)
{
    constexpr std::array UNITS{"t", "kt", "Mt", "Gt", "Tt"};
    constexpr std::uint64_t UNIT_STEP = 1000;
    std::size_t unit = 0;
    std::uint64_t kilogramsPerUnit = UNIT_STEP;
    // 2,500,000 kg are 2500 t, so the loop moves on to kt and stops at 2.5. It ends at the last
    // unit, so larger amounts just get more digits, and the divisor, at most 10^15, fits its type.
    while (unit + 1 < UNITS.size() && kilograms / kilogramsPerUnit >= UNIT_STEP) {
        kilogramsPerUnit *= UNIT_STEP;
        ++unit;
    }
    return FormatDecimal(static_cast<float>(kilograms) / static_cast<float>(kilogramsPerUnit), 2) + UNITS[unit];
}

std::string DescribeLifetime(std::optional<ListedSupply> listed)
{
    return PlayTimeLine() + ListedSupplyLine(listed) + RecentSupplyLine() + EnergyLines() + FirstStartLine() +
           EarningsLines() + UsageLines() + EmissionLines();
}

} // namespace theGame
