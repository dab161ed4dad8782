// The catch-up's walk through the hours of the time away.
#include "base/numeric.h"
#include "grid/catchup/demand_integral.h"
#include "grid/catchup/run.h"
#include "grid/economy/curves.h"
#include "grid/economy/emissions.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/progress/day.h"
#include "grid/progress/level.h"
#include "notify/grid_warnings.h"
#include "notify/levelup/day_reports.h"
#include "notify/maintenance/production_cap.h"
#include "persistence/clock/date_fields.h"
#include "persistence/log/error_log.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace theGame::catchup {
namespace {

using base::SECONDS_PER_HOUR;

constexpr double KILOWATT_SECONDS_PER_WH = 3.6;
/// More Wh than 25 towers at their limit could sell in two days.
constexpr std::uint64_t IMPOSSIBLE_SALE = std::uint64_t{REGION_COUNT} * std::numeric_limits<int>::max() * 48000;

std::uint64_t Whole(double value)
{
    return base::Trunc<std::uint64_t>(value);
}

/// What each second of a day adds to its supply sum when this part of its demand is met.
std::uint64_t SupplyPerSecond(double sold, double demand)
{
    return base::RoundEven<std::uint64_t>(base::Divide(sold * FULL_SUPPLY_SECOND, demand));
}

/// Goes through a span in pieces that end at the full hours, and does there what the one-second timer would have done.
/// This class lets the time pass with the grid idle.
class HourWalk {
public:
    explicit HourWalk(Run& run) : run_(run) {}
    virtual ~HourWalk() = default;

    void Walk(base::DateTime moment, int seconds)
    {
        while (seconds > 0) {
            const int from = moment.SecondOfDay() % SECONDS_PER_HOUR;
            const int length = std::min(seconds, SECONDS_PER_HOUR - from);
            PassPiece(moment.hour, from, length);
            daySeconds_ += length;
            periodSeconds_ += length;
            seconds -= length;
            moment = moment.PlusSeconds(length);
            if (from + length == SECONDS_PER_HOUR)
                StrikeHour(moment);
        }
        BookPeriod();
        BookDay(false);
    }

protected:
    /// `length` seconds of the hour, beginning `from` seconds into it.
    virtual void PassPiece(int /*hour*/, int /*from*/, int /*length*/) {}
    /// Books the sales since the period began, and returns the share of the line power that was generated.
    virtual double BookSales(int /*seconds*/) { return 0; }
    /// The supply for each of the day's seconds so far.
    virtual std::uint64_t DaySupply(bool /*atMidnight*/) { return 0; }

    Run& run_;

private:
    void StrikeHour(const base::DateTime& moment)
    {
        if (moment.hour == 0) {
            BookDay(true);
            NextDay();
        }
        if (moment.hour == lvlup_nextDayHour) {
            BookPeriod();
            saveDateOnEraseLvlUpVariables = CultureDateText(moment);
            LvlUpNextDay(true);
            ++firstCatchUpReport.periods;
            CountEmittedCO2(std::exchange(run_.deferredCO2, 0));
        }
        if (moment.hour == consumptionMultiplierMaxHour)
            sendnotify_SendPeakDemandNotify();
    }

    void BookDay(bool atMidnight)
    {
        day_supply_procent += DaySupply(atMidnight) * daySeconds_;
        day_supply_counter += std::exchange(daySeconds_, 0);
    }

    void BookPeriod()
    {
        const int seconds = std::exchange(periodSeconds_, 0);
        if (seconds == 0)
            return;
        // The diesel generators are left out: their exhaust is counted with their fuel.
        const auto perHour = static_cast<double>(GetWorldCO2_perhour(BookSales(seconds), true));
        const std::uint64_t co2 = Whole(perHour / SECONDS_PER_HOUR * seconds);
        CountEmittedCO2(co2);
        run_.report.co2Kg += co2;
    }

    /// Passed but not yet booked.
    int daySeconds_ = 0;
    int periodSeconds_ = 0;
};

/// The same with the grid selling.
class SellingWalk : public HourWalk {
public:
    using HourWalk::HourWalk;

private:
    static double MeanDemand() { return static_cast<double>(powerLineRequiredPowerkW); }

    void PassPiece(int hour, int from, int length) override
    {
        const double first = GetDemandMultiplier(hour, static_cast<double>(from) / SECONDS_PER_HOUR);
        const double second = GetDemandMultiplier(hour, static_cast<double>(from + length) / SECONDS_PER_HOUR);
        const double cap = base::Divide(static_cast<double>(powerLinePowerKiloWattWithThreshold()), MeanDemand());
        sold_ += IntegrateCappedDemand(first, second, length, cap);
        demand_ = std::max(demand_ + (first + second) / 2 * length, sold_);

        for (const double multiplier : {first, second}) {
            run_.report.demandPower.Include(Whole(multiplier * MeanDemand()));
            run_.report.soldPower.Include(Whole(std::min(multiplier, cap) * MeanDemand()));
        }
    }

    double BookSales(int seconds) override
    {
        const double sold = std::exchange(sold_, 0);
        std::uint64_t soldWh = Whole(sold * MeanDemand() / KILOWATT_SECONDS_PER_WH);
        if (soldWh > IMPOSSIBLE_SALE) {
            ToLog("[error] at 0xD6:" + std::to_string(IMPOSSIBLE_SALE));
            soldWh = 0;
        }
        CountSoldEnergy(soldWh);
        run_.report.soldKWh += soldWh / KILO;
        run_.report.demandKWh += ToKWh(std::exchange(demand_, 0));

        // Tower batteries take whatever is not sold, so with them the plants never throttle back.
        if (run_.towerBatteries > 0)
            return globalMultiplierThreshold;
        return base::Divide(sold / seconds * MeanDemand(), static_cast<double>(powerLinePowerKiloWatt));
    }

    std::uint64_t DaySupply(bool atMidnight) override
    {
        if (atMidnight) {
            soldKWhAtMidnight_ = ToKWh(sold_);
            demandKWhAtMidnight_ = ToKWh(demand_);
            return SupplyPerSecond(sold_, demand_);
        }
        const auto sinceMidnight = [](std::uint64_t total, std::uint64_t before) {
            return static_cast<double>(std::max(total, before) - before);
        };
        return SupplyPerSecond(sinceMidnight(run_.report.soldKWh, soldKWhAtMidnight_),
                               sinceMidnight(run_.report.demandKWh, demandKWhAtMidnight_));
    }

    static std::uint64_t ToKWh(double integral) { return Whole(integral * MeanDemand() / SECONDS_PER_HOUR); }

    /// Since the period began, in seconds of the level's mean demand.
    double sold_ = 0;
    double demand_ = 0;
    std::uint64_t soldKWhAtMidnight_ = 0;
    std::uint64_t demandKWhAtMidnight_ = 0;
};

} // namespace

void SellProduction(Run& run)
{
    SellingWalk(run).Walk(run.start, run.productionSpan);
    run.report.cash = base::Trunc<std::uint64_t>(static_cast<float>(run.report.soldKWh) / KILO * run.price);
    AddPlayerCash(run.report.cash, true, false);
}

void PassIdleTime(Run& run)
{
    HourWalk(run).Walk(run.start.PlusSeconds(run.productionSpan), run.span - run.productionSpan);
}

} // namespace theGame::catchup
