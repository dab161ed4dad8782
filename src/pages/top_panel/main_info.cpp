/*
 * Turns the grid's power, price and demand figures into the texts and bars of the dashboard.
 * BuildUpPanel takes one snapshot of the delivered power and hands it to the sections that need
 * it, while the others read the game's globals directly. The level-up bars are left to
 * BuildLevelProgress. ShowWorldSupply also stores the new population and demand readouts, which
 * StepWorldReadout then counts towards on later ticks.
 */
#include "pages/top_panel/main_info.h"

#include "base/date.h"
#include "game/loop/frame_loop.h"
#include "grid/colors.h"
#include "grid/constants.h"
#include "grid/economy/curves.h"
#include "grid/economy/emissions.h"
#include "grid/economy/supply.h"
#include "grid/power/power_flow.h"
#include "grid/power/storage.h"
#include "grid/progress/level.h"
#include "notify/maintenance/production_cap.h"
#include "pages/phrases.h"
#include "pages/top_panel/level_progress.h"
#include "pages/top_panel/main_info_objects.h"
#include "pages/top_panel/panel_slide.h"
#include "pages/top_panel/trend_separator.h"
#include "persistence/clock/game_clock.h"
#include "platform/device.h"
#include "platform/scene/widgets.h"
#include "ui/sprites.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

using namespace pages;
using namespace varlist;

namespace theGame {
namespace {

/// How many hours ago each of the chart's time labels stands, and the multiples of the mean demand on its other axis.
constexpr std::array LABEL_HOURS_AGO{23, 17, 11, 5, 0};
// ShowDemandChart writes these after the hour labels into the same array, which therefore needs
// room for 5 + 2 = 7 entries.
constexpr std::array LABEL_MULTIPLES{0.75f, 1.25f};

constexpr int READOUT_TICKS = 10;

/// A figure that is counted from its previous value to the new one.
struct Readout {
    std::uint64_t previous = 0;
    std::uint64_t latest = 0;

    // Moves the last target into `previous`, so the next count starts where the former one was
    // heading.
    void Advance(std::uint64_t value) { previous = std::exchange(latest, value); }

    std::uint64_t At(float fraction) const
    {
        const auto part = [=](std::uint64_t span) {
            return base::Trunc<std::uint64_t>(fraction * static_cast<float>(span));
        };
        // The smaller value is subtracted from the larger in both directions, because an unsigned
        // difference would wrap. From 200 down to 100 at 0.5 gives 200 - 50 = 150.
        return latest > previous ? previous + part(latest - previous) : previous - part(previous - latest);
    }
};

Readout peopleSupplied;
Readout demand;

std::uint64_t Scaled(double factor, std::uint64_t amount)
{
    return base::Trunc<std::uint64_t>(factor * static_cast<double>(amount));
}

float Ratio(std::uint64_t part, std::uint64_t whole)
{
    return base::Divide(static_cast<float>(part), static_cast<float>(whole));
}

/// The line power, or nothing while the grid does not sell.
std::uint64_t OfferedKilowatts()
{
    // This is the full line power whatever the multiplier, unlike Delivery::grid, which is scaled
    // by it.
    return globalMultiplier != 0 ? powerLinePowerKiloWatt : 0;
}

/// Idle generators leave a few kilowatts on their wires, which are not worth showing.
std::uint64_t AboveTrickle(std::uint64_t kilowatts)
{
    return kilowatts >= MIN_POWER ? kilowatts : 0;
}

std::uint64_t TowerBatteryKilowatts()
{
    // The first factor is widened so that the product is formed in 64 bits before it is converted
    // to unsigned.
    return base::Saturate<std::uint64_t>(std::int64_t{UpdateTowerBatteries_each_power} *
                                         UpdateTowerBatteries_total_count);
}

/// The kilowatts that arrive, by where.
struct Delivery {
    // These initialisers read the globals when a Delivery is constructed, so an object is a
    // snapshot and does not follow later changes.
    std::uint64_t grid = Scaled(globalMultiplier, powerLinePowerKiloWatt);
    std::uint64_t capacitors = AboveTrickle(capacitorPowerKiloWatt);
    std::uint64_t batteries = batteryPowerKiloWatt + TowerBatteryKilowatts();

    std::uint64_t Total() const { return grid + capacitors + batteries; }
};

std::string LossText(std::uint64_t sent, std::uint64_t arrived)
{
    // Nothing sent gives an empty text instead of a division by zero. The minimum stops the
    // unsigned difference from wrapping when more arrives than was sent, which then reads as no
    // loss. Sent 200 and arrived 190 give 10 / 200, a loss of 5 %.
    return sent == 0 ? "" : "-" + FormatDecimal(100 * Ratio(sent - std::min(arrived, sent), sent), 2) + "%";
}

void ShowClockAndPrices()
{
    upPanel_up_desc_utc.SetText(fmt::format("v{}  UTC{:02}:{:02}:{:02}", device::Version(), HOUR, MINUTE, SECOND));
    upPanel_up_cash_price.SetText(fmt::format("{}{}/MWh", MCHAR, MWh_price));
    upPanel_up_cash_price_GRID.SetText(fmt::format("{}{}/MWh", MCHAR, MWh_price_GRID));
}

void ShowController()
{
    const std::uint64_t usable = powerLinePowerKiloWattWithThreshold();
    std::string surplus = "0W";
    // The comparison also guards the unsigned subtraction. With 1200 kW usable and 1000 consumed
    // the surplus is 200 kW; at or below the consumption the text stays "0W".
    if (globalMultiplier != 0 && usable > nowConsumption)
        surplus = Colored(UpdateTowerBatteries_each_power > 0 ? "yellow" : "red", Watts(usable - nowConsumption));
    const int percent = base::Trunc<int>(globalMultiplierReal() * 100);

    upPanel_up_controller_prod.SetText(Watts(OfferedKilowatts()));
    upPanel_up_controller_over.SetText("<size=45>></size>" + surplus);
    upPanel_up_controller_power.SetText(
        fmt::format("{}: {}%", charslash_state ? Say(TEXT_POWER) : ControllerName(), percent));
    upPanel_up_controller_multiplier.SetValue(static_cast<float>(percent));
}

void ShowProduction(const Delivery& delivery)
{
    const TotalPower sent = GetTotalPower();
    const std::uint64_t toCapacitors = AboveTrickle(sent.dcPlantsToStorage);
    // The tower batteries' power is added here and in Delivery::batteries alike, so it enters both
    // sides of the loss and adds none of its own.
    const std::uint64_t toBatteries = sent.otherPlantsToStorage + TowerBatteryKilowatts();
    // Serves the loss text alone and uses the threshold multiplier, to match the received figure
    // it is compared with. The power shown as sent uses globalMultiplier.
    const std::uint64_t toGrid = globalMultiplier != 0 ? Scaled(globalMultiplierThreshold, sent.grid) : 0;

    upPanel_up_prod_tower_base.SetText(Watts(Scaled(globalMultiplier, sent.grid)));
    upPanel_up_prod_tower_loss.SetText(LossText(toGrid, powerLinePowerKiloWattWithThreshold()));
    upPanel_up_prod_tower_dest.SetText(Watts(delivery.grid));
    upPanel_up_prod_capacitor_base.SetText(Watts(toCapacitors));
    upPanel_up_prod_capacitor_loss.SetText(LossText(toCapacitors, capacitorPowerKiloWatt));
    upPanel_up_prod_capacitor_dest.SetText(Watts(delivery.capacitors));
    upPanel_up_prod_battery_base.SetText(Watts(toBatteries));
    upPanel_up_prod_battery_loss.SetText(LossText(toBatteries, delivery.batteries));
    upPanel_up_prod_battery_dest.SetText(Watts(delivery.batteries));
    upPanel_up_prod_overview_text.SetText(Say(TEXT_REGIONS));

    // The groups dim their rows.
    upPanel_up_prod_tower.Group().enabled = delivery.grid == 0;
    upPanel_up_prod_capacitor.Group().enabled = delivery.capacitors == 0;
    upPanel_up_prod_battery.Group().enabled = delivery.batteries == 0;

    // Hidden when nothing arrives, as the shares below would have no total to refer to.
    upPanel_up_prod_bar.SetActive(delivery.Total() != 0);
    upPanel_up_prod_bar.SetValue(100 * Ratio(delivery.grid, delivery.Total()));
    // The slider is cumulative. With 60 from the grid, 30 from capacitors and 10 from batteries,
    // the bar stands at 60 and the slider at 90, and the rest up to 100 is the batteries' share.
    upPanel_up_prod_bar_slider.SetValue(100 * Ratio(delivery.grid + delivery.capacitors, delivery.Total()));
}

/// The objects that say what one level asks for.
struct LevelCard {
    scene::Object title;
    scene::Object peakBar;
    scene::Object peakBarFill;
    scene::Object description;
};

void ShowLevel(const LevelCard& card, int level)
{
    // A daily need of 24000 kWh gives a mean of 1000 kW. If the highest multiplier were 1.5, the
    // peak would be 1500 kW and an offer of 750 kW would put the bar at 50.
    const std::uint64_t daily = GetPowerLineRequiredDailyPowerkWh(level);
    const std::uint64_t mean = daily / base::HOURS_PER_DAY;
    const double peak = consumptionMultiplierMax * static_cast<double>(mean);

    card.title.SetText(fmt::format("{} {}", level, Shout(TEXT_LEVEL)));
    card.peakBar.SetValue(static_cast<float>(base::Divide(100 * static_cast<double>(OfferedKilowatts()), peak)));
    // The colour depends on the value read back from the bar, so the bar has to be set first.
    card.peakBarFill.SetColor(card.peakBar.Value() == 100 ? colors::GREEN : color_green_uppanel);
    card.description.SetText(fmt::format("{} - {}\n{} / {}\nMAX {}kg CO2/MWh",
                                         Watts(Scaled(consumptionMultiplierMin, mean)),
                                         Watts(Scaled(consumptionMultiplierMax, mean)), WattHours(daily), Say(TEXT_DAY),
                                         MyBigValueFormatter(GetRequiredCO2ByLevel(level))));
}

void ShowDemandChart()
{
    // The floor modulo keeps the index in the day: at hour 3, five hours ago is -2 and becomes 22.
    const auto hoursAgo = [](int hours) { return base::FloorModulo(HOUR - hours, base::HOURS_PER_DAY); };
    // The first bar stands for the oldest hour, CHART_HOURS - 1 ago, and the last for the present
    // one.
    for (int bar = 0; bar < CHART_HOURS; ++bar)
        upPanel_up_chart_h[bar].SetValue(
            static_cast<float>(GetConsumptionMultiplier.at(hoursAgo(CHART_HOURS - 1 - bar))));
    upPanel_up_chart_your_prod.SetValue(Ratio(OfferedKilowatts(), powerLineRequiredPowerkW));

    // The iterator runs on from the first loop into the second, so the order of the two loops
    // decides which label gets which text.
    auto label = upPanel_up_chart_label.begin();
    for (const int hours : LABEL_HOURS_AGO)
        (label++)->SetText(DisplayHour(RealHour(hoursAgo(hours)), 0, false));
    for (const float multiple : LABEL_MULTIPLES)
        (label++)->SetText(Watts(base::Trunc<std::uint64_t>(multiple * static_cast<float>(powerLineRequiredPowerkW))));
}

void ShowWorldCO2(const Delivery& delivery)
{
    const int limit = GetRequiredCO2ByLevel(playerLvl);
    // Hourly kilograms over megawatts equal kilograms per MWh: 300 kg an hour at 2000 kW are 300 /
    // 2 = 150.
    const float perMWh = base::Divide(static_cast<float>(GetWorldCO2_perhour(globalMultiplierReal(), false)),
                                      static_cast<float>(delivery.Total()) / 1000);
    upPanel_up_desc_co2prodreq.SetValue(static_cast<float>(Percent(limit, MAX_CO2)));
    upPanel_up_desc_co2prodreq_co2prod.SetText(FormatDecimal(perMWh, 2) + "kg CO2/MWh");
    upPanel_up_desc_co2prodreq_co2req.SetText(MyBigValueFormatter(limit) + "kg");
    // This bar shows the whole intensity and the next one stops at the limit, so the part between
    // them is the excess. At 600 with a limit of 400 they stand for 600 and 400.
    upPanel_up_desc_co2prodplayervar.SetValue(perMWh * 100 / MAX_CO2);
    upPanel_up_desc_co2prodplayervar2.SetValue(std::min(perMWh, static_cast<float>(limit)) * 100 / MAX_CO2);
}

void ShowWorldSupply()
{
    const std::uint64_t usable = globalMultiplier != 0 ? powerLinePowerKiloWattWithThreshold() : 0;
    const std::uint64_t population = GetPopulationByLevel(playerLvl);
    // A surplus supplies everyone, which keeps the ratio from exceeding 1 and avoids dividing by a
    // consumption of zero. Otherwise 800 kW for a demand of 1000 supply 40000 of 50000 people.
    peopleSupplied.Advance(usable > nowConsumption ? population
                                                   : base::Trunc<std::uint64_t>(Ratio(usable, nowConsumption) *
                                                                                static_cast<float>(population)));
    // Both readouts advance whichever one is on display, so a change of charslash_state finds the
    // other up to date.
    demand.Advance(nowConsumption);

    // Not capped here, so the text can read more than 100 % when the grid delivers more than is
    // consumed.
    const auto percent = static_cast<float>(
        base::Divide(static_cast<double>(powerLinePowerKiloWatt) * globalMultiplier * 100, nowConsumption));
    upPanel_up_desc_world_bar.SetValue(percent);
    upPanel_up_desc_world_bar_text.SetText(FormatDecimal(percent, 2) + "%");
}

} // namespace

void BuildUpPanel()
{
    const Delivery delivery;
    ShowClockAndPrices();
    ShowController();
    ShowProduction(delivery);
    ShowLevel(
        {upPanel_up_chart_lvl, upPanel_up_chart_population, upPanel_up_chart_population_image, upPanel_up_chart_desc},
        playerLvl);
    ShowDemandChart();
    // The second card describes the level after the player's own, with the same offered power
    // measured against its higher or lower peak.
    ShowLevel({upPanel_up_lvlup_lvl, upPanel_up_lvlup_population, upPanel_up_lvlup_population_image,
               upPanel_up_lvlup_describe},
              playerLvl + 1);
    BuildLevelProgress();
    ShowWorldCO2(delivery);
    ShowWorldSupply();
}

void StepWorldReadout(int tick)
{
    // Tick 0 is skipped, as its fraction would show the old value again. The last tick of the
    // second is added so that the count ends close to the target even when it is no multiple of
    // READOUT_TICKS.
    const bool due = tick > 0 && (tick % READOUT_TICKS == 0 || tick == TICKS_PER_SECOND - 1);
    if (!due || !IsMainInfoInView())
        return;
    const float fraction = static_cast<float>(tick) / TICKS_PER_SECOND;
    upPanel_up_desc_world_icon.SetSprite(GetSprite(charslash_state ? "icons/city" : "icons/people"));
    upPanel_up_desc_world_text.SetText(charslash_state
                                           ? MyBigValueFormatter(demand.At(fraction)) + "kW"
                                           : MyBigValueFormatter(peopleSupplied.At(fraction)) + " " + Say(TEXT_PEOPLE));
}

} // namespace theGame
