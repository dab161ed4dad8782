#pragma once

#include "notify/levelup/day_reports.h"

/// How a level-up period is shown: its bars, its texts and why it failed.
namespace helplvlupScript {

/// Percentages of what a level-up takes or allows; they may pass 100.
struct ReportBars {
    float production = 0;
    float allProduction = 0; ///< With what was lost or did not count.
    float co2 = 0;
    float time = 0;
};

/// The energy that a level-up takes, in kWh.
float RequiredEnergy(const DayReport& report);

ReportBars MeasureReport(const DayReport& report);

/// "12.50t CO2", "1.00kt CO2" or "3.20Mt CO2".
std::string Co2TotalText(std::uint64_t kilograms);

/// The CO2 allowed for the whole demand of the day: "<7.92kt".
std::string Co2AllowanceText(const DayReport& report);

struct Verdict {
    bool productionShort = false;
    bool co2TooHigh = false;

    bool operator==(const Verdict&) const = default;
};

/// What a failed period is blamed on, as its bars show it; at least one of the two.
Verdict Judge(const DayReport& report);

} // namespace helplvlupScript
