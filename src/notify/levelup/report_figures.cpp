/*
 * Turns a day report into what the level-up page shows: bar percentages, CO2 texts and the reasons
 * for a failure. MeasureReport is the common base, used for drawing and by Judge, so the verdict
 * agrees with the bars.
 */
#include "notify/levelup/report_figures.h"

#include "base/date.h"
#include "base/numeric.h"
#include "grid/constants.h"
#include "ui/format.h"

namespace helplvlupScript {
namespace {

constexpr std::uint64_t MEGA = 1'000'000;
constexpr std::uint64_t KG_PER_TONNE = 1000;
constexpr std::uint64_t KG_PER_KILOTONNE = 1'000'000;
constexpr std::uint64_t KG_PER_MEGATONNE = 1'000'000'000;

std::string Scaled(std::uint64_t amount, std::uint64_t unit)
{
    return theGame::FormatDecimal(static_cast<float>(amount) / static_cast<float>(unit), 2);
}

} // namespace

float RequiredEnergy(const DayReport& report)
{
    return static_cast<float>(report.powerLineRequiredDailyPowerkWh) * theGame::PROCENT_UPTIME;
}

ReportBars MeasureReport(const DayReport& report)
{
    const float requiredKWh = RequiredEnergy(report);
    const auto percentOfRequired = [&](std::uint64_t wattHours) {
        // Wh divided by 10 is hundredths of a kWh, so dividing by the required kWh gives percent
        // directly: 5,000,000 Wh against 10,000 kWh is 50.
        const std::uint64_t hundredthsOfKWh = wattHours / 10;
        return base::Divide(static_cast<float>(hundredthsOfKWh), requiredKWh);
    };
    // The limit is in kg for 1000 kWh.
    const float onePercentOfCo2 = requiredKWh * static_cast<float>(report.requiredCO2ByLevel) / 100'000;
    // Integer division rounds down, so 86,399 seconds still give 99.
    const std::int64_t wholePercentOfDay = std::int64_t{report.time} * 100 / base::SECONDS_PER_DAY;
    return {.production = percentOfRequired(report.soldEnergyWh),
            .allProduction = percentOfRequired(base::SaturatingAdd(report.ALLsoldEnergyWh, report.lostEnergyWh)),
            .co2 = base::Divide(static_cast<float>(report.co2), onePercentOfCo2),
            .time = static_cast<float>(wholePercentOfDay)};
}

std::string Co2TotalText(std::uint64_t kilograms)
{
    if (kilograms >= KG_PER_MEGATONNE)
        return Scaled(kilograms, KG_PER_MEGATONNE) + "Mt CO2";
    if (kilograms >= KG_PER_KILOTONNE)
        return Scaled(kilograms, KG_PER_KILOTONNE) + "kt CO2";
    return Scaled(kilograms, KG_PER_TONNE) + "t CO2";
}

std::string Co2AllowanceText(const DayReport& report)
{
    // Kilograms per 1000 kWh equal grams per kWh, so the product is in grams: 24,000,000 kWh at
    // 330 makes 7,920 tonnes, shown as "<7.92kt".
    const std::uint64_t grams =
        base::SaturatingMultiply(report.powerLineRequiredDailyPowerkWh, report.requiredCO2ByLevel);
    const std::uint64_t tonnes = grams / MEGA;
    return "<" + (tonnes < MEGA ? Scaled(tonnes, theGame::KILO) + "kt" : Scaled(tonnes, MEGA) + "Mt");
}

Verdict Judge(const DayReport& report)
{
    if (report.success)
        return {};
    const ReportBars bars = MeasureReport(report);
    const bool productionShort = bars.production < 100;
    // Once production is reached, only CO2 is left to blame. Otherwise CO2 is blamed too if its
    // bar is longer: production 80 with CO2 90 gives both, with CO2 70 only production.
    return {productionShort, !productionShort || bars.co2 > bars.production};
}

} // namespace helplvlupScript
