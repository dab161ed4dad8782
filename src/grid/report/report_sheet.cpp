/*
 * Writes one report into one panel, whose widgets are found by path, so the same code serves any
 * panel of that layout. Helpers fill the sales, storage, energy split and emissions, and the four
 * warnings are switched last. Bars take percentages, and energy arrives in kWh. A panel is reused
 * from report to report, so parts that may be absent are switched off explicitly. Wiring the taps
 * is separate from filling and needs no report.
 */
#include "grid/report/report_sheet.h"

#include "pages/phrases.h"
#include "ui/format.h"
#include "ui/input/wiring.h"
#include "ui/lang/tables.h"
#include "ui/lang/weekdays.h"
#include "ui/report_controls.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace theGame {
namespace {

constexpr int TEXT_PRODUCTION = 82;

/// In the order of their explanations among the language texts.
constexpr std::array EXPLAINED_FIGURES{"field1/prodkWh",     "field1/prodCash",
                                       "field1/Text",        "field1/ProdRange",
                                       "field1/ReqRange",    "field1/controller_work/bar/Text",
                                       "field1/req/prod",    "field3/capacitorProd",
                                       "field3/batteryProd", "field4/co2prodreq/co2prod",
                                       "field4/Text",        "field5/Coins"};

/// What only makes sense if the grid sold for some of the time.
constexpr std::array PRODUCTION_BLOCK{"Text", "TextProd", "ProdRange", "TextReq", "ReqRange", "req"};

std::string Percent(float percent)
{
    return FormatDecimal(percent, 2) + "%";
}

/// Blue where it falls short of the demand.
std::string Power(std::uint64_t kiloWatts, std::uint64_t demand)
{
    return pages::Colored(kiloWatts < demand ? "#00BFFF" : "yellow", pages::Watts(kiloWatts));
}

// Compares low with low and high with high, not moment by moment. Sold 40 to 100 against a demand
// of 50 to 100 gives a second line with 80% under the low end and blank space under the high one.
std::string DescribeRange(PowerRange range, PowerRange demand)
{
    constexpr const char* GAP = "     ";
    std::string text = Power(range.low, demand.low) + " - " + Power(range.high, demand.high);
    if (range.low >= demand.low && range.high >= demand.high)
        return text;
    const auto shortfall = [](std::uint64_t kiloWatts, std::uint64_t wanted) {
        return kiloWatts < wanted ? FormatDecimal(PercentOf(kiloWatts, wanted), 1) + "%" : GAP;
    };
    return fmt::format("{}\n<i><size=30>{}{}{}</size></i>", text, shortfall(range.low, demand.low), GAP,
                       shortfall(range.high, demand.high));
}

std::string DescribeStorage(const StorageTally& energy)
{
    std::string text = pages::WattHours(energy.StoredKWh());
    // The test is on units but the amount is in whole kWh, so a loss smaller than one kWh still
    // gets a line, with 0.
    if (energy.Overflowed())
        text += fmt::format("\n<size=30><color=black>> {}</color></size>", pages::WattHours(energy.LostKWh()));
    return text;
}

void FillController(scene::Object block, const AwayReport& report)
{
    block.SetActive(report.showsController);
    block.Find("total_time").SetText(pages::Duration(report.secondsAway));
    block.Find("bar").SetValue(report.ControllerPercent());
    block.Find("bar/Text").SetText(Percent(report.ControllerPercent()));
}

void FillSales(scene::Object field, const AwayReport& report)
{
    field.Find("prodkWh").SetText(pages::WattHours(report.soldKWh));
    field.Find("prodCash").SetText(FormatPrice(report.cash, true));
    FillController(field.Find("controller_work"), report);

    // Time decides, not energy: a grid that ran without selling anything still shows its figures,
    // as zeros.
    const bool sold = report.controllerSeconds > 0;
    field.Find("idle").SetActive(!sold);
    for (const char* name : PRODUCTION_BLOCK)
        field.Find(name).SetActive(sold);
    // The texts below keep their old contents, which is harmless as their block has just been
    // hidden.
    if (!sold)
        return;

    // Selling runs from the start of the span, so its end is the start plus the controller's
    // seconds: 10:00 and 5400 seconds give 11:30.
    field.Find("Text").SetText(
        fmt::format("{} - {}\n({})", varlist::DateAndTime(report.localStart),
                    varlist::DateAndTime(report.localStart.PlusSeconds(report.controllerSeconds)),
                    pages::Duration(report.controllerSeconds)));
    field.Find("TextProd").SetText(varlist::G_LANG[TEXT_PRODUCTION]);
    field.Find("TextReq").SetText(varlist::G_LANG[varlist::G_LANG_DEMAND]);
    field.Find("ProdRange").SetText(DescribeRange(report.soldPower, report.demandPower));
    // Measured against itself the demand never falls short, so it stays yellow and has no second
    // line.
    field.Find("ReqRange").SetText(DescribeRange(report.demandPower, report.demandPower));
    field.Find("req").SetValue(report.DemandPercent());
    field.Find("req/prod").SetText(Percent(report.DemandPercent()));
    field.Find("req/req").SetText(pages::WattHours(report.demandKWh));
}

/// Three bars lie over each other, each longer than the one above it by its own share.
void FillEnergySplit(scene::Object bar, const AwayReport& report)
{
    const std::uint64_t produced = report.ProducedKWh();
    bar.SetActive(produced > 0);
    // The values are running totals. With 50 sold, 30 in capacitors, 10 in batteries and 10 lost,
    // the bars stand at 50, 80 and 90, and the rest is the loss.
    bar.SetValue(PercentOf(report.soldKWh, produced));
    bar.Find("slider").SetValue(PercentOf(report.soldKWh + report.capacitors.StoredKWh(), produced));
    bar.Find("slider2").SetValue(PercentOf(report.UsedKWh(), produced));

    const auto showShare = [&](const char* legend, std::uint64_t kWh) {
        bar.Find(legend).SetText(FormatDecimal(PercentOf(kWh, produced), 1) + "%");
    };
    showShare("sold", report.soldKWh);
    showShare("capacitors", report.capacitors.StoredKWh());
    showShare("batteries", report.batteries.StoredKWh());
    // Production is the used energy plus losses, so this difference cannot go below zero.
    showShare("lost", produced - report.UsedKWh());
}

void FillEmissions(scene::Object field, const AwayReport& report)
{
    const bool anyUsed = report.UsedKWh() > 0;
    const float intensity = report.CO2Intensity();
    const auto limit = static_cast<float>(report.co2Limit);
    // Puts an intensity on a bar whose full length, 100, stands for MAX_CO2.
    const auto onScale = [](float kgPerMWh) { return kgPerMWh * 100 / MAX_CO2; };

    field.Find("Text").SetText("+" + MyBigValueFormatter(report.co2Kg) + "kg CO2");
    // The dashes tell a span that used no energy from one whose energy caused no CO2; the
    // intensity is 0 in both.
    field.Find("co2prodreq/co2prod").SetText((anyUsed ? FormatDecimal(intensity, 2) : "-- ") + "kg CO2/MWh");
    field.Find("co2prodreq/co2req").SetText(MyBigValueFormatter(report.co2Limit) + "kg");
    field.Find("co2prodplayervar").SetValue(onScale(intensity));
    // This bar stops at the limit while the other goes on. At an intensity of 300 and a limit of
    // 200 they differ by 100 kg per MWh, which is the excess.
    field.Find("co2prodplayervar2").SetValue(onScale(std::min(intensity, limit)));
    field.Find("co2prodreq").SetValue(anyUsed ? std::floor(onScale(limit)) : 0);
}

} // namespace

void FillReportSheet(scene::Object panel, const AwayReport& report)
{
    FillSales(panel.Find("field1"), report);
    panel.Find("field3/capacitorProd").SetText(DescribeStorage(report.capacitors));
    panel.Find("field3/batteryProd").SetText(DescribeStorage(report.batteries));
    FillEnergySplit(panel.Find("field4/bar"), report);
    FillEmissions(panel.Find("field4"), report);
    panel.Find("field5").SetActive(report.coinsGained > 0);
    panel.Find("field5/Coins").SetText(fmt::format("+{}P", report.coinsGained));

    // The numbers follow the order of the page's warning arrays. FillReportPage reads these states
    // back, so they must be set by the time this returns.
    panel.Find("resultText1").SetActive(report.ControllerStopped());
    panel.Find("resultText2").SetActive(report.DemandMissed());
    panel.Find("resultText3").SetActive(report.CO2Exceeded());
    panel.Find("resultText4").SetActive(report.StorageOverflowed());
}

void WireReportSheet(scene::Object panel)
{
    std::array<scene::Object, EXPLAINED_FIGURES.size()> figures;
    // Keeps the order of the list, since a figure's place in it is what ties it to its
    // explanation.
    std::ranges::transform(EXPLAINED_FIGURES, figures.begin(), [panel](const char* path) { return panel.Find(path); });
    ui::OnClickEach(figures, buttonScript::ShowReportDesc);
}

} // namespace theGame
