/*
 * Prices and settles what the build page has put down. FinishBuyCell checks the cash, connects a
 * drawn wire, charges, reports to the tutorial and quests, and then has Commission turn each
 * provisional place into a working cell. The steps that can refuse come before the payment, so a
 * refusal costs nothing. The selection's type, level and count are read throughout and must not
 * change before the page is left.
 */
#include "game/edit/build_purchase.h"

#include "game/edit/build_selection.h"
#include "game/edit/cell_color.h"
#include "game/edit/surroundings.h"
#include "game/edit/tap_build.h"
#include "game/edit/wire_draft.h"
#include "game/input/board_press.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/economy/emissions.h"
#include "grid/economy/money.h"
#include "grid/power/power_flow.h"
#include "grid/power/storage.h"
#include "grid/power/wires.h"
#include "notify/notifications.h"
#include "notify/quests/quests.h"
#include "notify/tutorial/tutorial.h"
#include "persistence/log/error_log.h"
#include "persistence/save/save_writer.h"
#include "ui/lang/tables.h"
#include "ui/messages/notice.h"
#include "ui/messages/player_text.h"
#include "ui/navigation/pages.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <algorithm>

// Cost times level times count: two plants of cost 500 at level 3 come to 3000. The top-level hand
// generator is the exception, with a fixed surcharge on its cost instead of the multiplication.
// With nothing placed the price is 0.
std::uint64_t theGame::GetPurchasePrice()
{
    const std::uint64_t cost = GetCellTypeCost(buycelltype_id);
    const bool upgradedManual = buycelltype_id == CELL_TYPE_MANUAL && buycelltype_lvl == MANUAL_TOP_LEVEL;
    const std::uint64_t each = upgradedManual ? cost + MANUAL_LEVEL2_COST : cost * buycelltype_lvl;
    return each * buycelltype_count;
}

namespace buttonScript {

using namespace theGame;

namespace {

// Pairs a result of InitWire with the text that explains it to the player. A result without an
// entry is shown as a bare error number.
struct WireRefusal {
    WireResult result;
    int text; ///< in G_LANG
};

constexpr WireRefusal WIRE_REFUSALS[]{
    {WIRE_NOT_A_SOURCE, 58},
    {WIRE_TABLE_FULL, 59},
    {WIRE_SEVERAL_LEAVE_PLANT, 60},
    {WIRE_SEVERAL_LEAVE_STATION, 61},
    {WIRE_LOOP, 62},
    {WIRE_TOO_MANY_STATIONS, 63},
    {WIRE_DC_INTO_AC, 64},
    {WIRE_AC_INTO_DC, 65},
    {WIRE_STATION_BURNT, 66},
};
constexpr int REFUSAL_SECONDS = 2;
constexpr int ERROR_SECONDS = 4;

/// False, with the reason shown, when the connection rules refuse the wire.
bool ConnectDrawnWire()
{
    // Without a source InitWire is not called. The result used instead has no entry in the table,
    // so it appears as an error number.
    const WireResult result =
        createwire_sourcepos ? InitWire(createwire_sourcepos->x, createwire_sourcepos->y, true) : WIRE_SOURCE_OFF_BOARD;
    if (result == WIRE_CONNECTED)
        return true;
    const auto refusal = std::ranges::find(WIRE_REFUSALS, result, &WireRefusal::result);
    if (refusal != std::end(WIRE_REFUSALS))
        SendPlayerMessage(varlist::G_LANG[refusal->text], REFUSAL_SECONDS, true);
    else
        ShowPlayerText(fmt::format("ERROR (#{})", static_cast<int>(result)), ERROR_SECONDS, true, false);
    return false;
}

void ReportPurchase()
{
    using namespace notifyScript;
    switch (buycelltype_id) {
    case CELL_TYPE_MANUAL:
        for (const int step :
             {TUTORIAL_OPEN_DESCRIPTION, TUTORIAL_CLOSE_DESCRIPTION, TUTORIAL_PLACE_GENERATOR, TUTORIAL_BUY_GENERATOR})
            CheckTutorial(step);
        break;
    case CELL_TYPE_CAPACITOR:
        CheckTutorial(TUTORIAL_BUY_CAPACITOR);
        break;
    case CELL_TYPE_WIRE:
        CheckTutorial(TUTORIAL_BUY_WIRE);
        if (buycelltype_count == WIRE_MAX_LENGTH)
            CheckQuest(NOTIFY_QUEST_007_LONGEST_WIRE);
        break;
    case CELL_TYPE_GENERATOR:
        // Finishing with nothing placed also gets here, because a price of 0 passes the cash
        // check, so the quest needs its own look at the count.
        if (buycelltype_count > 0)
            CheckQuest(NOTIFY_QUEST_010_BUY_DIESEL);
        IncreaseElementVarByType(NOTIFY_QUEST_012_BUY_MANY_DIESELS, buycelltype_count);
        break;
    case CELL_TYPE_WIND:
        IncreaseElementVarByType(NOTIFY_QUEST_028_BUY_WIND, buycelltype_count);
        break;
    default:
        break;
    }
}

/// The `c_var` of a new cell; -1 keeps the direction that a wire part or a unit was laid with.
int StartingValue(int type)
{
    if (type == CELL_TYPE_GENERATOR)
        return GENERATOR_MAX_TANK_START;
    return IsCellTypeGroup(type, CELL_TYPE_SUPPLY) ? buycelltype_lvl : -1;
}

// The type is read once, so the opening and closing resplit calls around a capacitor stay paired.
// The starting value goes in before the sprites, which are picked by fuel and level.
void Commission(Place place)
{
    const auto [x, y] = place;
    const int type = Cell(place).c_type;
    if (type == CELL_TYPE_CAPACITOR)
        BeginDistributionResplit(x, y);
    Cell(place).c_systemmark = 1;
    RestoreCellColor(place);
    SetCellVar(x, y, StartingValue(type), -1);
    SetGeneratorSpriteByFuel(x, y);
    InitCell(x, y, -1, -1);
    SetCellTypeSpriteByLevel(x, y);
    if (type == CELL_TYPE_CAPACITOR)
        FinishDistributionResplit(x, y);
}

// Restarts the plant that each new unit faces, so that its power is worked out with the unit in
// place. Two units at one plant restart it twice. A unit that faces no plant is only logged.
void RestartPlantsOf(const std::vector<Place>& units)
{
    for (const Place unit : units) {
        const Place plant = PlantOf(unit);
        if (IsCellTypeGroup(Cell(plant).c_type, CELL_TYPE_SUPPLY))
            RestartCellPower(plant.x, plant.y);
        else
            ToLog("[error] at (0xB7)");
    }
}

} // namespace

void FinishBuyCell()
{
    // Set first and cleared only on the last line, so each early return leaves the purchase marked
    // as refused.
    FinishBuyCell_denied = true;
    triggerignoreframe = true;
    if (!CheckCash(GetPurchasePrice()))
        return;
    // Taken while the places are still provisional, because later steps need the same list after
    // the cells are commissioned.
    const std::vector<Place> bought = ProvisionalPlaces();
    if (buycelltype_id == CELL_TYPE_WIRE && !ConnectDrawnWire())
        return;
    if (const std::uint64_t price = GetPurchasePrice(); price > 0)
        SubtractPlayerCash(price, false);

    ReportPurchase();
    for (const Place place : bought)
        Commission(place);
    // Waits until all units are commissioned, so no plant restarts with half of its new units.
    if (IsCellTypeGroup(buycelltype_id, CELL_TYPE_CCS))
        RestartPlantsOf(bought);

    // Must follow the commissioning, since closing the build page clears unpaid cells away.
    SetPage(PAGE_MAIN);
    ReCalcWorldCO2();
    if (buycelltype_id == CELL_TYPE_BATTERY)
        UpdateTowerBatteriesWires(CommonRegion(bought));
    notifyScript::CheckQuest(notifyScript::NOTIFY_QUEST_011_DISTRIBUTION);
    if (!bought.empty())
        Sound(varlist::soundBuy2);
    // The first purchases come long before the first autosave, and a game that is left then must keep them.
    if (tutorial_status < tutorial_completed)
        RequestSave();
    FinishBuyCell_denied = false;
}

// Cash equal to the price is enough. Nothing is deducted here; the caller does that once its other
// checks have passed.
bool CheckCash(std::uint64_t price)
{
    if (playerCash >= price)
        return true;
    HighlightCash();
    Sound(varlist::soundError);
    return false;
}

} // namespace buttonScript
