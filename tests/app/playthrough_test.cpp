// From an empty folder to the second level as a player would: it reads the game's state, but acts only by pointer.
#include "driver/device.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/economy/money.h"
#include "grid/progress/level.h"
#include "notify/maintenance/modules.h"
#include "notify/notifications.h"
#include "platform/resources.h"
#include "ui/navigation/pages.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

using namespace theGame;
using test::Player;

namespace {

constexpr const char* WIRE = "pageAdd/Panel/add0";
constexpr const char* CRANK = "pageAdd/Panel/Panel/Node/add17";
constexpr const char* COAL = "pageAdd/Panel/Panel/Node/add5";
constexpr const char* STATION = "pageAdd/Panel/Panel/Node/add9";
// Ends in a slash, since `SendRepairTeams` appends the rest of each path.
constexpr const char* MODULE_LIST = "upPanel/partMaintenance/Panel/ScrollView/Node/";

using Route = std::vector<Place>;

/// Each plant's way to the tower at (27, 27). The tutorial builds the first; the last two share a station.
const std::array<Route, 5> PLANTS{Route{{25, 27}, {26, 27}, {27, 27}}, Route{{29, 27}, {28, 27}, {27, 27}},
                                  Route{{27, 29}, {27, 28}, {27, 27}}, Route{{25, 23}, {26, 23}, {27, 23}},
                                  Route{{29, 23}, {28, 23}, {27, 23}}};
// From the shared station at (27, 23) to the tower, both ends included. `Invest` wires it only
// together with the station.
const Route STATION_ROUTE{{27, 23}, {27, 24}, {27, 25}, {27, 26}, {27, 27}};

void Tap(Player& player, const std::string& target, double thenWait = 0.7)
{
    player.Tap(target);
    player.Wait(thenWait);
}

std::string At(Place place)
{
    return fmt::format("{},{}", place.x, place.y);
}

// Places are tapped in the order given, so a wire's route runs from one end to the other. The
// finish button then ends the purchase.
void Buy(Player& player, const std::string& entry, const Route& places)
{
    Tap(player, "pageAdd_openbutton");
    Tap(player, entry);
    for (const Place place : places)
        Tap(player, At(place), 0.1);
    Tap(player, "pageBuild/Panel/FinishBuyButton");
}

void Delete(Player& player, const Route& places)
{
    Tap(player, "pageAdd_openbutton");
    Tap(player, "pageAdd/Panel/button_delete");
    for (const Place place : places)
        Tap(player, At(place), 0.1);
    Tap(player, "pageDelete/Panel/button_delete");
    // The confirmation is answered only if it has come up, and the back button further down is
    // used only if the page has not closed by then.
    if (test::IsVisible(test::Lookup("critical")))
        Tap(player, "critical/button_left");
    if (activePage != PAGE_MAIN)
        Tap(player, "pageDelete/Panel/button_back");
}

/// Four cranked generators on the tutorial's capacitor, then a move.
void DoTheFirstQuests(Player& player)
{
    using namespace notifyScript;
    // Three are bought here; the fourth, at (26, 25), is only held below, so it must already
    // stand. The three wires meet at (28, 25).
    Buy(player, CRANK, {{30, 25}, {28, 23}, {30, 24}});
    Buy(player, WIRE, {{30, 25}, {29, 25}, {28, 25}});
    Buy(player, WIRE, {{28, 23}, {28, 24}, {28, 25}});
    // Goes round by column 31 and row 26, because (30, 25) and (29, 25) on the short way belong to
    // the first wire.
    Buy(player, WIRE, {{30, 24}, {31, 24}, {31, 25}, {31, 26}, {30, 26}, {29, 26}, {28, 26}, {28, 25}});
    for (const Place crank : {Place{26, 25}, {30, 25}, {28, 23}, {30, 24}})
        player.Hold(At(crank), 4.2);
    // A failed ASSERT leaves only this function; the test body goes on, and its loop looks at
    // `HasFailure`.
    ASSERT_TRUE(IsElementByType(NOTIFY_QUEST_002_MOVE_BUILDING));

    player.Do("wait 4\n tap 30,25\n wait 1\n tap pageCell/Panel/button_move\n wait 1\n tap 24,24\n wait 2");
    EXPECT_TRUE(IsElementByType(NOTIFY_QUEST_003_CRANK_FIVE_CLUSTERS));
}

/// The close button of each page that can open by itself at a start.
const std::map<int, std::string> CLOSE_BUTTONS{{PAGE_REPORT, "pageReport/button_back"},
                                               {PAGE_REPORTLVLUP, "pageReportLvlUp/Panel/button_back"},
                                               {PAGE_HELPLVLUP, "pageHelpLvlup/Panel/button_back"}};

/// Waits for the curtain and closes whatever opened by itself.
void Arrive(Player& player)
{
    player.Wait(7);
    // Five tries bound the loop should a page refuse to close. The ASSERT must precede the tap,
    // which reads through `button`.
    for (int tries = 0; activePage != PAGE_MAIN && tries < 5; ++tries) {
        const auto button = CLOSE_BUTTONS.find(activePage);
        ASSERT_NE(button, CLOSE_BUTTONS.end()) << "page " << activePage << " opened by itself";
        Tap(player, button->second, 2);
    }
}

void SendRepairTeams(Player& player)
{
    Tap(player, "upPanel/partController/max");
    std::optional<std::ptrdiff_t> chosen;
    // The number of free teams is read once, and the module in the worst health is sought anew for
    // each of them.
    for (int teams = maintenanceScript::GetFreeEmployeesCount(); teams > 0; --teams) {
        const auto worst = std::ranges::min_element(maintenance_ModuleHealth) - maintenance_ModuleHealth.begin();
        // Selects a module only when the worst one changes: for 2, 2, 5 it taps m2 once and m5
        // once, but the button three times. `chosen` starts empty, so the first module is always
        // tapped, even number 0.
        if (std::exchange(chosen, worst) != worst)
            Tap(player, fmt::format("{}Modules/m{}", MODULE_LIST, worst), 0.2);
        Tap(player, fmt::format("{}ModuleInfo/button", MODULE_LIST), 0);
    }
    Tap(player, "upPanel/partMaintenance/Panel/Close", 1);
}

/// Spends the cash on the next plant or the next level of one. False when there is nothing to buy.
bool Invest(Player& player)
{
    // Takes the first in list order, so an earlier plant is raised to the top level before a later
    // one is begun.
    const auto unfinished = std::ranges::find_if(
        PLANTS, [](const Route& route) { return Cell(route[0].x, route[0].y).c_var < CELL_TYPE_SUPPLY_MAXLVL; });
    // The same sum is asked before every purchase, also for an upgrade, which needs no station.
    if (unfinished == PLANTS.end() ||
        playerCash < GetCellTypeCost(CELL_TYPE_COAL1) + GetCellTypeCost(CELL_TYPE_STATION))
        return false;
    const Place plant = unfinished->front();
    if (Cell(plant.x, plant.y).c_type == CELL_TYPE_COAL1) {
        Tap(player, At(plant));
        Tap(player, "pageCell/Panel/action");
        if (activePage == PAGE_CELL)
            Tap(player, "pageCell/Panel/button_back");
        return true;
    }
    // This concerns the last two routes, which end at (27, 23) and not at the tower. Whichever
    // plant comes first builds the station and its link; the next finds it standing.
    if (const Place end = unfinished->back(); Cell(end.x, end.y).c_type == CELL_TYPE_VOID) {
        Buy(player, STATION, {end});
        Buy(player, WIRE, STATION_ROUTE);
    }
    Buy(player, COAL, {plant});
    Buy(player, WIRE, *unfinished);
    return true;
}

void LookAfterTheGrid(Player& player)
{
    Arrive(player);
    player.Hold("upPanel/partController/load", 4);
    player.Do("tap upPanel/button_rew\n wait 0.5\n tap upPanel/partREW/Panel/button_0\n"
              "tap upPanel/partREW/Panel/button_1\n tap upPanel/partREW/Panel/Close\n wait 0.5");
    SendRepairTeams(player);
    for (int purchases = 0; purchases < 4 && Invest(player); ++purchases) {
    }
}

} // namespace

TEST(Playthrough, FromAnEmptyFolderToTheSecondLevelByPointer)
{
    constexpr int HOURS_BETWEEN_VISITS = 4;
    constexpr int MOST_DAYS = 10;

    test::Device device;
    device.Run([](Player& player) {
        player.Do(resources::Read("../tests/play/tutorial.play").value());
        const std::uint64_t cash = playerCash;
        player.Wait(30);
        EXPECT_GT(playerCash, cash) << "the first sale to the grid";
        DoTheFirstQuests(player);
        Arrive(player);
        // Clears away the quest buildings, among them the moved crank at (24, 24). The one at (28,
        // 23) stands on the last plant's route.
        Delete(player, {{26, 25}, {28, 25}, {28, 23}, {30, 24}, {24, 24}, {27, 30}, {26, 29}, {28, 29}});
    });

    const std::string reachedMark = device.File("level 2 reached");
    // At most 10 * 24 / 4 = 60 visits. The folder made at level 2 ends the loop, as does any
    // failed check.
    for (int hours = 0; hours < MOST_DAYS * 24 && !HasFailure() && !std::filesystem::exists(reachedMark);
         hours += HOURS_BETWEEN_VISITS) {
        device.PassTime(HOURS_BETWEEN_VISITS * 3600);
        device.Run([&](Player& player) {
            if (playerLvl == 1)
                return LookAfterTheGrid(player);
            player.Do("wait 7\n expect pageReportLvlUp 540 000");
            std::filesystem::create_directory(reachedMark);
        });
    }
    EXPECT_TRUE(std::filesystem::exists(reachedMark));
    EXPECT_FALSE(std::filesystem::exists(device.File("error_log.txt")));
}
