/*
 * Composes the page that follows a level-up check: the targets and gains of the level reached, or
 * the two conditions with their marks when the check failed. Both reports go through Present,
 * which fills the bound objects and raises a flag for the page to be opened later. The texts are
 * built from the player's level and the lvlup tallies as they are at the call, so the level must
 * already be raised for a success, and the tallies not yet cleared for a failure. Binding has to
 * come before wiring and before either report.
 */
#include "grid/report/level_up_page.h"

#include "base/numeric.h"
#include "base/utf8.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/economy/curves.h"
#include "grid/progress/level.h"
#include "grid/progress/level_rewards.h"
#include "notify/notifications.h"
#include "pages/phrases.h"
#include "ui/format.h"
#include "ui/input/wiring.h"
#include "ui/lang/tables.h"
#include "ui/lang/typography.h"
#include "ui/navigation/pages.h"
#include "ui/objects/binder.h"

#include <fmt/core.h>

using namespace varlist;
using pages::Colored;
using pages::WattHours;

namespace theGame {
namespace {

// Entries of G_LANG.
constexpr int TEXT_TOWER_UPGRADE = 21;
constexpr int TEXT_CHECK_FAILED = 48;
constexpr int TEXT_GAME_COMPLETED = 50;
constexpr int TEXT_BEYOND_THE_END = 51;
constexpr int TEXT_VOLTAGE_RAISED = 79;
constexpr int TEXT_UNLOCKED = 80;
constexpr int TEXT_POPULATION = 81;

std::string UnlockLine(const std::string& name)
{
    return fmt::format("- {} {}\n", G_LANG[TEXT_UNLOCKED], ui::Quoted(Colored("yellow", name)));
}

// Gives one line for each thing that the level brings, and an empty text when it brings nothing.
// The bonus comes last and so ends without a line break.
std::string DescribeGains(int lvl)
{
    std::string lines;
    // Voltage is compared with that of the level before, so a level that keeps it adds no line.
    if (const int voltage = GetBatteryVoltageByLevel(lvl); voltage != GetBatteryVoltageByLevel(lvl - 1)) {
        lines += fmt::format("- {} ({}, {})\n", G_LANG[TEXT_VOLTAGE_RAISED], CellTypeName[CELL_TYPE_BATTERY],
                             Colored("yellow", fmt::format("{}kV", voltage)));
    }
    if (const std::optional<int> type = GetCellTypeUnlockedAt(lvl))
        lines += UnlockLine(CellTypeName[*type]);
    if (lvl == CELL_TYPE_TOWERUPDATE_REQ_LVL)
        lines += UnlockLine(G_LANG[TEXT_TOWER_UPGRADE]);
    if (const std::uint64_t bonus = GetLevelUpBonus(lvl); bonus != 0)
        lines += "- " + Colored("lime", fmt::format("+{}{}", MCHAR, MyBigValueFormatter(bonus)));
    return lines;
}

std::string DescribeLevel(int lvl)
{
    const std::string targets = fmt::format("- {} {}\n- MAX {}kg CO2/MWh\n", G_LANG[TEXT_POPULATION],
                                            Colored("yellow", MyBigValueFormatter(GetPopulationByLevel(lvl))),
                                            Colored("red", MyBigValueFormatter(GetRequiredCO2ByLevel(lvl))));
    // Past MAX_LEVEL the targets stay, but a closing text replaces the gains: one for the first
    // level beyond, another for those after it.
    if (lvl <= MAX_LEVEL)
        return targets + DescribeGains(lvl);
    return targets + "\n" + Colored("lime", G_LANG[lvl == MAX_LEVEL + 1 ? TEXT_GAME_COMPLETED : TEXT_BEYOND_THE_END]);
}

std::string Mark(bool met)
{
    return met ? "<color=green>✓</color> " : "<color=red>✗</color> ";
}

std::string DescribeEnergy(bool met)
{
    // The tally is in Wh and the target in kWh. 1'500'999 Wh counts as 1500 kWh, which against a
    // target of 3000 shows as 50%.
    const std::uint64_t soldKWh = lvlup_soldEnergyWh / KILO;
    const float target = GetLevelEnergyTarget();
    const std::string sold = WattHours(soldKWh);
    return fmt::format("{}{} / {}, {}%", Mark(met), met ? Colored("yellow", sold) : sold,
                       Colored("yellow", WattHours(base::Trunc<std::uint64_t>(target))),
                       FormatDecimal(static_cast<float>(soldKWh) / target * 100, 2));
}

std::string DescribeCO2(bool met)
{
    // Whole MWh only: 2'999'999 Wh counts as 2, so 500 kg shows as 250 kg per MWh.
    const std::uint64_t wholeMWh = lvlup_soldEnergyWh / KILO / KILO;
    const std::string intensity =
        FormatDecimal(base::Divide(static_cast<float>(lvlup_co2), static_cast<float>(wholeMWh)), 2);
    return fmt::format("{}{} / {} kg CO2/MWh", Mark(met), met ? intensity : Colored("red", intensity),
                       Colored("yellow", FormatDecimal(static_cast<float>(GetRequiredCO2ByLevel(playerLvl)), 2)));
}

void Present(bool success, std::string title, std::string body)
{
    // Both outcomes share one page, so both marks are set each time; otherwise the one from the
    // last report would stay.
    pageReportLvlUp.Find("Panel/success").SetActive(success);
    pageReportLvlUp.Find("Panel/failure").SetActive(!success);
    pageReportLvlUp_text.SetText(std::move(title));
    pageReportLvlUp_text2.SetText(std::move(body));
    show_reportlvlup_page = true;
    reportlvlup_page_lvlupsuccess = success;
}

} // namespace

void ReportLevelUp()
{
    // The number first in every language, as the top panel's cards have it: "24 POZIOM".
    Present(true, fmt::format("{} {}", playerLvl, utf8::Upper(G_LANG[G_LANG_LEVEL])), DescribeLevel(playerLvl));
    // A new cell type is announced in the notifications as well as on the page. The other gains
    // appear on the page alone.
    if (const std::optional<int> type = GetCellTypeUnlockedAt(playerLvl)) {
        notifyScript::AddElement(notifyScript::NOTIFY_BLANK, "",
                                 fmt::format("{} {}.", ToUpperFirstCharacter(utf8::Lower(G_LANG[TEXT_UNLOCKED])),
                                             ui::Quoted(CellTypeName[*type])));
    }
}

void ReportFailedLevelCheck()
{
    // The target is cut to whole kWh just as DescribeEnergy shows it, so the mark agrees with the
    // figures: a target of 999.9 is met by 999.
    const bool energyMet = lvlup_soldEnergyWh / KILO >= base::Trunc<std::uint64_t>(GetLevelEnergyTarget());
    const bool co2Met = IsLevelCO2Met();
    // The two flags add up as 0 or 1, so one condition met reads "1/2".
    Present(false, G_LANG[TEXT_CHECK_FAILED],
            fmt::format("{}/2\n{}\n{}\n\n{}", energyMet + co2Met, DescribeEnergy(energyMet), DescribeCO2(co2Met),
                        G_LANG[G_LANG_TEXTROLL_UPPANEL]));
}

} // namespace theGame

void varlist::BindLevelUpReportPage()
{
    // The success and failure marks are not bound here; Present looks them up by path, so their
    // names in the scene matter too.
    const ui::Binder at("/Canvas/pageReportLvlUp");
    pageReportLvlUp = at.Off();
    pageReportLvlUp_text = at("Panel/Text");
    pageReportLvlUp_text2 = at("Panel/Text2");
    pageReportLvlUp_button_back = at("Panel/button_back");
}

void buttonScript::WireLevelUpReportPage()
{
    ui::OnClickOpenPage(pageReportLvlUp_button_back, theGame::PAGE_MAIN);
}
