// The cell page of transformer stations: their current against their limit, now and over the day.

#include "base/date.h"
#include "base/text.h"
#include "base/utf8.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/economy/curves.h"
#include "grid/economy/supply.h"
#include "grid/power/stations.h"
#include "grid/progress/level.h"
#include "grid/regions.h"
#include "grid/timer/second_timer.h"
#include "pages/cell/cell_sheet.h"
#include "pages/cell/power_path.h"
#include "pages/phrases.h"
#include "persistence/clock/game_clock.h"
#include "ui/lang/tables.h"

#include <fmt/core.h>

#include <algorithm>

using namespace theGame;

namespace pages {
namespace {

using Bar = CellSheet::Bar;
using Tone = CellSheet::Tone;

/// What passes through a working station. Currents are in amperes.
struct Load {
    // Members are initialised in the order in which they are declared, and both kilovolts and
    // current read the path, so path and kilowatts must stay declared ahead of them.
    explicit Load(Place place)
        : path(PowerPath::From(place)), kilowatts(Cell(place).c_watt), kilovolts(path.LiveKilovolts()),
          current(path.Current(kilowatts)), limit(GetStationMaxAmper(Cell(place).c_type))
    {
    }

    // A station on a stalled path has 0 live kilovolts and so doesn't count as feeding the grid,
    // even though its wire leads to a tower.
    bool FeedsGrid() const { return kilovolts > 0 && path.OnGrid(); }

    /// The current when the grid uses that share of the power.
    std::int64_t CurrentAtShare(double share) const
    {
        // Kilowatts over kilovolts give amperes directly: half of 50,000kW at 100kV is 250A.
        return base::Trunc<std::int64_t>(base::Divide(share * static_cast<double>(kilowatts), kilovolts));
    }

    std::int64_t CurrentAt(int hour, int minute) const
    {
        return CurrentAtShare(globalMultiplierRealAtPoint(hour, minute, 0));
    }

    std::int64_t PeakCurrent() const { return CurrentAtShare(globalMultiplierRealMax()); }
    // A current exactly at the limit is still allowed.
    bool IsOverloaded() const { return current > limit; }
    // Demand over the day changes only what the grid takes, so a station that feeds another
    // receiver has no peak to watch for.
    bool OverloadsAtPeak() const { return FeedsGrid() && PeakCurrent() > limit; }
    Tone BarTone() const { return IsOverloaded() ? Tone::Trouble : Tone::Energy; }

    /// "7 100A (101%)"
    std::string Reading(std::int64_t amperes) const { return WithPercent(Amperes(amperes), Percent(amperes, limit)); }

    PowerPath path;
    std::int64_t kilowatts;
    int kilovolts;
    std::int64_t current;
    std::int64_t limit;
};

/// The minute at which the rising demand takes the current past the limit.
struct Onset {
    int hour;
    int minute;
    std::int64_t current;
};

/// Walks back from the day's peak. None when the station is over its limit all day.
std::optional<Onset> FindOnset(const Load& load)
{
    // Zero means that no minute has been passed yet, so there is no later current to report.
    std::int64_t minuteLater = 0;
    for (int back = 1; back < base::MINUTES_PER_DAY; ++back) {
        // The modulo wraps past midnight: 1100 minutes before an 18:00 peak is -20, which becomes
        // 1420, or 23:40.
        const int time =
            base::FloorModulo(consumptionMultiplierMaxHour * base::MINUTES_PER_HOUR - back, base::MINUTES_PER_DAY);
        const int hour = time / base::MINUTES_PER_HOUR;
        const int minute = time % base::MINUTES_PER_HOUR;
        const std::int64_t current = load.CurrentAt(hour, minute);
        // With a limit of 100, walking back over 103 to 101 stops at 101, the first value past the
        // limit. If the current drops from 103 straight to 99, the result carries the minute of
        // the 99 together with the 103 that follows it.
        if (current <= load.limit + 1)
            return Onset{hour, minute, current <= load.limit && minuteLater != 0 ? minuteLater : current};
        minuteLater = current;
    }
    return std::nullopt;
}

std::string BlinkingRed(const std::string& text)
{
    // The text blinks only if the sheet is built again as the flag changes.
    return GlobalTimer_evenframe ? Colored("red", text) : text;
}

std::string PeakForecast(const Load& load)
{
    const auto at = [](int hour, int minute) { return DisplayHour(RealHour(hour), minute, true) + " - "; };
    // The second blank keeps two-digit percentages in line with the three-digit ones below them.
    const auto safeLine = [&](int hour, int minute, std::int64_t current) {
        return at(hour, minute) + WithPercent(Amperes(current) + " ", Percent(current, load.limit)) + "\n";
    };
    const std::optional<Onset> onset = FindOnset(load);

    // The lines run from the present, through the day's low and the onset, to the peak. The low is
    // listed when there is no onset or when its hour is earlier than the present one.
    std::string text = safeLine(HOUR, MINUTE, load.current);
    if (!onset || onset->hour < HOUR)
        text += safeLine(consumptionMultiplierMinHour, 0, load.CurrentAt(consumptionMultiplierMinHour, 0));
    // An onset equal to the peak would repeat the last line, and one within the limit is no
    // warning, so both are left out.
    if (onset && onset->current != load.PeakCurrent() && onset->current > load.limit)
        text += at(onset->hour, onset->minute) + BlinkingRed(load.Reading(onset->current)) + "\n";
    return text + at(consumptionMultiplierMaxHour, 0) + BlinkingRed(load.Reading(load.PeakCurrent()));
}

/// What the current would be if the grid used all of the power, and what it will be at the day's peak.
std::string Headroom(const Load& load)
{
    // Outlook calls this only for a station that feeds the grid, which guarantees a voltage above
    // zero for this division.
    const std::int64_t atFullSale = load.kilowatts / load.kilovolts;
    if (load.current >= atFullSale)
        return "";
    if (atFullSale > load.limit) {
        // The sentence wraps, and must not do so inside the figure.
        return BlinkingRed("warning: 100% controller power (eg receiving station-connected batteries ON or decrease of "
                           "total power below ongoing consumption level): " +
                           base::ReplaceAll(load.Reading(atFullSale), " ", "\u00A0"));
    }

    const std::string fullLabel = ControllerName() + " 100%:  ";
    const std::string fullReading = load.Reading(atFullSale);
    const int peakPercent = base::Trunc<int>(globalMultiplierRealMax() * 100);
    // When the peak itself reaches 100%, a second line would only repeat the first.
    if (peakPercent == 100)
        return fullLabel + fullReading;

    const std::string peakLine =
        fmt::format("{} {:02}%, {}:  {}", ControllerName(), peakPercent,
                    DisplayHour(RealHour(consumptionMultiplierMaxHour), 0, false), load.Reading(load.PeakCurrent()));
    // Blanks make the first line as long as the second, counted in characters, not bytes: 24
    // against 30 gets six. The floor of 0 matters because a negative count would turn into a huge
    // string length.
    const int padding = std::max(utf8::Length(peakLine) - utf8::Length(fullLabel + fullReading), 0);
    return fullLabel + std::string(padding, ' ') + fullReading + "\n" + peakLine;
}

std::string Outlook(const Load& load)
{
    // A present overload hides any forecast. 520A against a limit of 500A is 104%, shown as over
    // by 4%.
    if (load.IsOverloaded()) {
        return fmt::format("<color=red>{}!</color>\n(>{}%)", utf8::Upper(CellTypeName[CELL_TYPE_STATION_OVER]),
                           Percent(load.current, load.limit) - 100);
    }
    if (load.OverloadsAtPeak())
        return PeakForecast(load);
    return load.FeedsGrid() ? Headroom(load) : "";
}

std::optional<std::string> TowerAction(Place destination)
{
    const CellRecord& tower = Cell(destination);
    // A station whose power goes nowhere, or to something other than a tower, has no voltage to
    // raise.
    if (tower.c_type != CELL_TYPE_TOWER || tower.c_var >= CELL_TYPE_TOWER_MAXLVL ||
        playerLvl < CELL_TYPE_TOWERUPDATE_REQ_LVL)
        return std::nullopt;
    return fmt::format("{} ({} ({}))", Say(TEXT_RAISE_VOLTAGE), CellTypeName[CELL_TYPE_TOWER],
                       Regions.at(GetRegion(destination.x, destination.y)));
}

Bar PowerBar(const Load& load)
{
    const std::int64_t flowing = load.path.Flowing(load.kilowatts);
    // Amperes times kilovolts give the most the station can pass at this voltage: 500A at 110kV is
    // 55,000kW. The caller has already ruled out a voltage of 0.
    const std::int64_t most = load.limit * load.kilovolts;
    return {Say(TEXT_POWER), Watts(flowing) + " / " + Watts(most),
            base::Divide(static_cast<double>(flowing) * 100, most), load.BarTone()};
}

/// Blinks when a higher voltage is on offer and would save the station.
Bar VoltageBar(const Load& load, bool canBeRaised)
{
    std::string text = fmt::format("{}kV AC", load.kilovolts);
    // Three blanks in front match the three characters of the mark behind, so the figure has equal
    // space on both sides.
    if (canBeRaised && GlobalTimer_evenframe && (load.IsOverloaded() || load.OverloadsAtPeak()))
        text = "   " + text + Colored("#FF7070", " **");
    return {Say(TEXT_LINE_VOLTAGE), text, 100, Tone::Neutral};
}

} // namespace

void DescribeStation(Place place, CellSheet& sheet)
{
    const Load load(place);
    // The destination was set by DescribeConnection, and VoltageBar below needs the action, so
    // this step comes first.
    sheet.action = TowerAction(sheet.destination);
    sheet.text = Outlook(load);
    sheet.textKind = CellSheet::TextKind::Table;

    sheet.bars[0] = {Say(TEXT_CURRENT), Amperes(load.current) + " / " + Amperes(load.limit),
                     static_cast<double>(Percent(load.current, load.limit)), load.BarTone()};
    // Without a live voltage, the other bars would have nothing to measure, so only the current is
    // shown.
    if (load.kilovolts < 1)
        return;
    sheet.bars[1] = PowerBar(load);
    sheet.bars[2] = VoltageBar(load, sheet.action.has_value());
    if (load.FeedsGrid())
        sheet.bars[3] = ControllerBar();
}

void DescribeBurntStation(Place place, CellSheet& sheet)
{
    const CellRecord& cell = Cell(place);
    const int limit = GetStationMaxAmper(cell.c_type);
    // c_var packs two numbers, kilovolts times the factor plus amperes. A value of 110 times the
    // factor plus 640 unpacks to 640A and 110kV, which works as long as the amperes stay below the
    // factor.
    const int current = cell.c_var % STATION_OVER_KILOVOLT_FACTOR;
    const std::int64_t kilovolts = cell.c_var / STATION_OVER_KILOVOLT_FACTOR;
    if (current <= limit)
        return;

    // 600A against a limit of 500A is 120%, so 20% over. At 110kV, the line below turns the extra
    // 100A into 11,000kW.
    const float percentOver = static_cast<float>(current) * 100 / static_cast<float>(limit) - 100;
    sheet.text = fmt::format("{} (max {})\n\n<color=red>></color>{} ({}%)", Amperes(current), Amperes(limit),
                             Amperes(current - limit), theGame::FormatDecimal(percentOver, 2));
    if (kilovolts > 0)
        sheet.text += fmt::format("\n({}, {}kV)", Watts(kilovolts * (current - limit)), kilovolts);
}

} // namespace pages
