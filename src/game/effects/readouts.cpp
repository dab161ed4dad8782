/*
 * Interpolates the cash and production figures across a second and floats the amount of a cash
 * change upwards. The restart functions fix the two ends of the count once a second, and the step
 * functions then write the text for each tick from those shared values. Production also has a
 * trigger flag, which makes its settled, coloured text appear once after the counting ends.
 */
#include "game/effects/readouts.h"

#include "base/numeric.h"
#include "game/loop/frame_loop.h"
#include "grid/economy/controller.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "pages/top_panel/main_info_objects.h"
#include "pages/top_panel/panel_slide.h"
#include "ui/format.h"
#include "ui/objects/screen_objects.h"
#include "ui/objects/top_panel_frame_objects.h"

#include <algorithm>
#include <utility>

namespace theGame {
namespace {

constexpr int CASH_READOUT_TICKS = 4;
/// Two productions at least this alike are not worth counting between.
constexpr float NEARLY_EQUAL = 0.9995f;
constexpr float POP_UP_RISE = 5;

// Works in doubles because the unsigned difference would wrap when the value falls. Halfway
// through the second, 200 to 100 gives 150.
std::uint64_t CountTowards(std::uint64_t from, std::uint64_t to, int tick)
{
    const double distance = static_cast<double>(to) - static_cast<double>(from);
    return base::Trunc<std::uint64_t>(static_cast<double>(from) + distance * tick / TICKS_PER_SECOND);
}

std::string SettledProductionText(std::uint64_t kilowatts)
{
    if (globalController == 0)
        return "<color=red>N/A</color>";
    const std::string power = FormatValue(kilowatts) + "W";
    return powerLinePowerKiloWattWithThreshold() > nowConsumption ? "<color=yellow>" + power + "</color>" : power;
}

} // namespace

void RestartCashReadout()
{
    // If the cash has dropped since the last note, the count starts from 0: a noted 500 with 300
    // in hand gives 0, while 700 in hand gives 700.
    lastupdatedplayerCash = playerCash >= lastupdatedplayerCash ? playerCash : 0;
}

void RestartProductionReadout()
{
    std::uint64_t& from = lastupdatedpowerLinePowerKiloWatt;
    std::uint64_t& to = lastupdatedpowerLinePowerKiloWatt2;
    from =
        std::exchange(to, base::Trunc<std::uint64_t>(globalMultiplier * static_cast<double>(powerLinePowerKiloWatt)));
    // Returning here leaves a pending trigger set, so the settled text still follows. It also
    // keeps two zeros out of the division below.
    if (from == to)
        return;
    // For example, 99960 against 100000 gives 0.9996, so the settled text is shown at once.
    if (static_cast<float>(std::min(from, to)) / static_cast<float>(std::max(from, to)) > NEARLY_EQUAL)
        from = to;
    lastupdatedpowerLinePowerKiloWatt_trigger = true;
}

void StepCashReadout(int tick)
{
    if (!IsMainInfoInView() || (tick % CASH_READOUT_TICKS != 0 && tick != TICKS_PER_SECOND - 1))
        return;
    const std::uint64_t shown = CountTowards(lastupdatedplayerCash, playerCash, tick);
    varlist::upPanel_up_cash_cash.SetText(MCHAR + MyBigValueFormatter(shown));
}

void StepProductionReadout(int tick)
{
    const std::uint64_t from = lastupdatedpowerLinePowerKiloWatt;
    const std::uint64_t to = lastupdatedpowerLinePowerKiloWatt2;
    // `tick + 1` makes the last tick of the second land exactly on the target.
    if (from != to)
        varlist::textProd.SetText(FormatValue(CountTowards(from, to, tick + 1)) + "W");
    else if (std::exchange(lastupdatedpowerLinePowerKiloWatt_trigger, false))
        varlist::textProd.SetText(SettledProductionText(to));
}

void StepCashPopUp()
{
    if (triggerPlayerAddCash <= 0)
        return;
    const scene::Object popUp = varlist::mainTextAddCash;
    // Notes the height once, before the first lift; 0 means not noted yet.
    if (triggerPlayerAddCashY == 0)
        triggerPlayerAddCashY = popUp.Position().y;
    // A counter of 3 lifts the text twice, by 10 in all, and hides it on the third tick.
    if (--triggerPlayerAddCash == 0)
        popUp.Hide();
    else
        popUp.SetY(popUp.Position().y + POP_UP_RISE);
}

} // namespace theGame
