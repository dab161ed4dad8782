/*
 * Fills a generator's tank, either portion by portion under a held finger or in one tap. The hold
 * pours first and pays later: StepRefuel adds the litres to a shared running total, and
 * SettleRefuel charges for that total and clears it. The pour itself therefore has to watch its
 * price against the player's cash. RefuelAtOnce keeps out of the total and checks the full price
 * before it pours.
 */
#include "game/input/hold_refuel.h"

#include "base/numeric.h"
#include "game/input/board_press.h"
#include "game/input/hold_gestures.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/economy/money.h"
#include "grid/power/power_flow.h"
#include "notify/notifications.h"
#include "ui/format.h"
#include "ui/sound.h"
#include "ui/sprites.h"

#include <algorithm>
#include <utility>

namespace theGame {
namespace {

/// Litres poured during this press and not yet paid for.
float tank_generator_liter = 0;

float Litres(int fuel)
{
    return static_cast<float>(fuel) / GENERATOR_TANK_FACTOR;
}

std::uint64_t FuelPrice(float litres)
{
    // Rounds up to whole cash: a price of 2.1 becomes 3.
    return base::Trunc<std::uint64_t>(std::ceil(litres * GENERATOR_TANK_LITER_COST));
}

int RoomInTank(Place generator)
{
    return std::max(GENERATOR_MAX_TANK - Cell(generator).c_var, 0);
}

void Pour(Place generator, int fuel)
{
    const auto [x, y] = generator;
    const int before = Cell(generator).c_var;
    SetCellVar(x, y, before + fuel, -1);
    // Power is restarted when fuel reaches an empty tank; topping up a tank that still holds some
    // does not need it.
    if (before == 0)
        RestartCellPower(x, y);
    SetGeneratorSpriteByFuel(x, y);
}

void PayForFuel(float litres, audio::Source& sound)
{
    SubtractPlayerCash(FuelPrice(litres), false);
    Sound(sound);
    notifyScript::IncreaseElementVarByType(notifyScript::NOTIFY_QUEST_023_REFUEL, base::Trunc<int>(litres));
}

/// Portions shrink to one unit of cash each when a large one might cost more than the player has.
int NextPortion()
{
    const float priceAfterLarge =
        (tank_generator_liter + Litres(GENERATOR_MAX_TANK_16PROCENT)) * GENERATOR_TANK_LITER_COST;
    // The 1 allows for FuelPrice rounding up. With 10 in cash, a price of 9.2 gives 10.2 and so
    // switches to small portions.
    return priceAfterLarge + 1 >= static_cast<float>(playerCash) ? GENERATOR_MAX_TANK_1DOLLAR_PROCENT
                                                                 : GENERATOR_MAX_TANK_16PROCENT;
}

void PourPortion(Place generator)
{
    const int fuel = std::min(NextPortion(), RoomInTank(generator));
    // No room is left: the pour ends, and the litres already poured wait for SettleRefuel.
    if (fuel == 0) {
        tank_generator = HOLD_DONE;
        return;
    }
    Pour(generator, fuel);
    tank_generator_liter += Litres(fuel);
    if (tank_generator % HOLD_SOUND_TICKS == 0)
        Sound(varlist::soundLoad);
    ShowHoldAmount(FormatDecimal(tank_generator_liter, 2) + "L");
    SetHoldProgress(Cell(generator).c_var, GENERATOR_MAX_TANK);
    // Ends the pour as soon as the price reaches the cash, because SettleRefuel charges a sum that
    // the cash covers.
    if (FuelPrice(tank_generator_liter) >= playerCash)
        tank_generator = HOLD_DONE;
}

void Refuse()
{
    DeClick();
    Sound(varlist::soundBuy1);
}

} // namespace

void StepRefuel()
{
    if (tank_generator <= 0)
        return;
    const Place generator = ClickedPlace();
    if (Cell(generator).c_type != CELL_TYPE_GENERATOR) {
        DeClick();
        return;
    }
    if (++tank_generator == HOLD_SHOWN) {
        if (playerCash == 0 || RoomInTank(generator) == 0) {
            Refuse();
            return;
        }
        ShowHoldProgress(varlist::GetSprite("generator_dc"), HOLD_ICON_LARGE);
    }
    if (tank_generator >= HOLD_SHOWN && tank_generator % HOLD_PORTION_TICKS == 0)
        PourPortion(generator);
}

void SettleRefuel()
{
    // Cleared while it is read, so the next press starts from zero and a repeated call charges
    // nothing.
    const float litres = std::exchange(tank_generator_liter, 0.0f);
    if (litres > 0 && FuelPrice(litres) <= playerCash)
        PayForFuel(litres, varlist::soundBuy2);
}

void RefuelAtOnce(Place generator)
{
    const int fuel = RoomInTank(generator);
    if (FuelPrice(Litres(fuel)) > playerCash) {
        Refuse();
        return;
    }
    Pour(generator, fuel);
    PayForFuel(Litres(fuel), varlist::soundGenerator);
}

} // namespace theGame
