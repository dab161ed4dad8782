#include "grid/economy/supply.h"

#include "base/numeric.h"
#include "game/edit/cell_color.h"
#include "grid/board.h"
#include "grid/economy/controller.h"
#include "grid/economy/curves.h"
#include "grid/economy/emissions.h"
#include "grid/power/storage.h"
#include "grid/power/wires.h"
#include "notify/maintenance/production_cap.h"
#include "persistence/clock/game_clock.h"
#include "ui/format.h"
#include "ui/objects/top_panel_frame_objects.h"

#include <algorithm>

namespace theGame {
namespace {

std::uint64_t DemandFor(double multiplier)
{
    return base::Trunc<std::uint64_t>(multiplier * static_cast<double>(powerLineRequiredPowerkW));
}

std::uint64_t DemandAt(int hour, int minute, int second)
{
    const float partOfHour = static_cast<float>(minute * base::SECONDS_PER_MINUTE + second) / base::SECONDS_PER_HOUR;
    return DemandFor(GetDemandMultiplier(hour, partOfHour));
}

/// The share of the line power that this demand takes.
double ShareTakenBy(std::uint64_t demand)
{
    if (demand >= powerLinePowerKiloWatt)
        return 1;
    return static_cast<float>(demand) / static_cast<float>(powerLinePowerKiloWatt);
}

bool BatteriesTakeSurplus()
{
    return UpdateTowerBatteries_each_power > 0;
}

void CountSuppliedSecond()
{
    const double sold = globalMultiplier * static_cast<double>(powerLinePowerKiloWatt);
    day_supply_procent +=
        base::RoundEven<std::uint64_t>(base::Divide(sold * FULL_SUPPLY_SECOND, static_cast<double>(nowConsumption)));
    ++day_supply_counter;
}

/// The cap that the energy sold a second was last counted with.
double capOfSoldEnergy = 1;

void ShowHourlyIncome(std::uint64_t cash)
{
    varlist::textCashAdd.SetText("+" + FormatPrice(cash, false) + "/h");
}

} // namespace

void GetNowConsumption(bool adddaysupplycounter)
{
    nowConsumption = DemandAt(HOUR, MINUTE, SECOND);
    GetNowGlobalMultiplier();
    if (adddaysupplycounter)
        CountSuppliedSecond();
    UpdateTowerBatteriesPower();
}

void GetNowGlobalMultiplier()
{
    maintenanceScript::CalculateMultiplierThreshold();
    // The energy sold a second is counted against the cap, so it must follow a breakdown or a repair (here or in the
    // time away) at once, not wait for the next change of the line power.
    if (globalMultiplierThreshold != capOfSoldEnergy)
        UpdateIncomes();

    const bool wasSelling = globalMultiplier != 0;
    const bool selling = globalController != 0;
    globalMultiplier = selling ? std::min(ShareTakenBy(nowConsumption), globalMultiplierThreshold) : 0;
    if (selling != wasSelling) {
        lastupdatedpowerLinePowerKiloWatt_trigger = true;
        ResetAllWires();
        ReCalcWorldCO2();
    }
}

void ResetAllWires()
{
    for (int id = WIRE_MIN_COUNT; id < wirecell_lastid; ++id) {
        for (const auto [x, y] : WireParts(id))
            SetCellColor(x, y, CELL_COLOR_BY_STATE);
    }
    UpdateTowerBatteriesPower();
    for (const auto [x, y] : ALL_PLACES) {
        const CellRecord& cell = Cell(x, y);
        if ((IsCellTypeGroup(cell.c_type, CELL_TYPE_SUPPLY) && cell.c_volt > 0) ||
            IsCellTypeGroup(cell.c_type, CELL_TYPE_CCS))
            SetCellColor(x, y, CELL_COLOR_BY_STATE);
    }
}

void UpdateIncomes()
{
    powerLineAddCashHour = MWh_price_GRID * (powerLinePowerKiloWatt / KILO);
    powerLineAddCashSec = static_cast<float>(powerLineAddCashHour) / base::SECONDS_PER_HOUR;
    // Worn modules cut the energy that counts towards the level twice: here, and again in the share that the second
    // sells. The cash is cut only by the share.
    powerLineAddSoldWh = base::Trunc<std::uint64_t>(static_cast<float>(powerLinePowerKiloWattWithThreshold()) /
                                                    DEFAULT_BATTERY_MULTIPLIER4);
    capOfSoldEnergy = globalMultiplierThreshold;
}

void ShowIncome()
{
    ShowHourlyIncome(GetEarningsFromMinutes(base::MINUTES_PER_HOUR));
}

void AddPowerLinePower(int power)
{
    powerLinePowerKiloWatt = base::SaturatingAdd(powerLinePowerKiloWatt, power);
    UpdateIncomes();
    // The simulation writes the income only while there is some power; a change of nothing shows none either, until
    // the next second writes the income again.
    if (power == 0 || powerLinePowerKiloWatt == 0)
        ShowHourlyIncome(0);
}

std::uint64_t powerLinePowerKiloWattWithThreshold()
{
    return base::Trunc<std::uint64_t>(globalMultiplierThreshold * static_cast<double>(powerLinePowerKiloWatt));
}

double globalMultiplierReal()
{
    return BatteriesTakeSurplus() ? std::min(globalMultiplierThreshold, 1.0) : globalMultiplier;
}

double globalMultiplierRealMax()
{
    return BatteriesTakeSurplus() ? 1 : ShareTakenBy(DemandFor(consumptionMultiplierMax));
}

double globalMultiplierRealAtPoint(int hour, int minute, int second)
{
    return BatteriesTakeSurplus() ? 1 : ShareTakenBy(DemandAt(hour, minute, second));
}

std::uint64_t GetEarningsFromMinutes(int minutes)
{
    return base::Trunc<std::uint64_t>(globalMultiplier * powerLineAddCashSec * minutes * base::SECONDS_PER_MINUTE);
}

std::uint64_t GetDailyRewardEarnings()
{
    return MWh_price_GRID * (powerLineRequiredPowerkW / KILO);
}

TotalPower GetTotalPower()
{
    TotalPower total;
    for (const CellRecord& cell : Cell) {
        if (cell.c_systemmark == 0 || cell.c_watt <= 0 || !IsCellTypeGroup(cell.c_type, CELL_TYPE_SUPPLY))
            continue;
        const bool isDC = IsCellTypeGroup(cell.c_type, CELL_TYPE_DC);
        if (cell.c_volt > 0 && globalMultiplier > 0)
            total.grid += cell.c_watt;
        else if (cell.c_volt < 0 && !isDC)
            total.otherPlantsToStorage += cell.c_watt;
        else if (cell.c_volt < 0 && cell.c_watt > ZERO_POWER)
            total.dcPlantsToStorage += cell.c_watt;
    }
    return total;
}

} // namespace theGame
