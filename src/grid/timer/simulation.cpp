/*
 * Moves the grid's economy on by one second per call. GlobalCounters first counts down timers,
 * then runs the cells, and only then works out demand, sales and emissions. Cash is added in whole
 * units, so small incomes gather in powerLineAddCashSecBufor until they make one.
 */
#include "grid/timer/simulation.h"

#include "base/date.h"
#include "base/numeric.h"
#include "grid/counters.h"
#include "grid/economy/controller.h"
#include "grid/economy/emissions.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/progress/level.h"
#include "grid/timer/cell_second.h"
#include "grid/timer/countdowns.h"
#include "notify/maintenance/modules.h"
#include "notify/notification_text.h"
#include "notify/notifications.h"
#include "ui/format.h"

namespace theGame {
namespace {

struct PlayTimeReward {
    int hours;
    int cash;
};
constexpr std::array<PlayTimeReward, 4> PLAY_TIME_REWARDS{{{1, 5000}, {2, 7500}, {3, 10000}, {5, 20000}}};

/// From this income a second on, its fractions are not worth carrying.
constexpr double LARGE_INCOME = 1000;

void CountPlayTime()
{
    using namespace notifyScript;
    constexpr int TEXT_PLAY_TIME_REWARD = 50;

    ++playerTimePlay;
    for (const auto [hours, cash] : PLAY_TIME_REWARDS) {
        // Equality pays each reward once, and relies on the total growing by exactly 1 per call:
        // second 3600 pays 5000, second 3601 nothing. The sum is widened first so that it cannot
        // overflow an int.
        if (std::int64_t{savedpTimePlay} + playerTimePlay == std::int64_t{hours} * base::SECONDS_PER_HOUR) {
            AddElement(NOTIFY_PLAY_TIME_REWARD, "", NotifyText(TEXT_PLAY_TIME_REWARD, {std::to_string(hours)}), cash,
                       "+ " + FormatPrice(cash, true));
        }
    }
}

void PayIncome(double income)
{
    if (income >= LARGE_INCOME) {
        // An income of 1500.7 pays 1500; the buffer is left untouched.
        AddPlayerCash(base::Trunc<std::uint64_t>(income), true, false);
        return;
    }
    powerLineAddCashSecBufor += income;
    // At 0.4 a second the buffer reaches 1.2 on the third call, pays 1 and keeps 0.2.
    if (powerLineAddCashSecBufor > 1) {
        const double whole = std::trunc(powerLineAddCashSecBufor);
        powerLineAddCashSecBufor -= whole;
        AddPlayerCash(base::Trunc<std::uint64_t>(whole), true, false);
    }
}

void SellPower()
{
    if (powerLinePowerKiloWatt == 0)
        return;
    PayIncome(globalMultiplier * powerLineAddCashSec);
    CountSoldEnergy(base::Trunc<std::uint64_t>(globalMultiplier * static_cast<double>(powerLineAddSoldWh)));
    ShowIncome();
}

} // namespace

void GlobalCounters()
{
    CountPlayTime();
    ControllerCountDown(true);
    RunTimedItems(1);
    RunBoardSecond();
    maintenanceScript::GlobalCounters(1);
    GetNowConsumption(true);
    SellPower();
    CountEmittedCO2(worldCO2_kgpersec);
}

} // namespace theGame
