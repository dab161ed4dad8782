/*
 * Damages or ages the stored preferences of a game and checks what loading makes of them: repaired
 * cells, replaced values, a refused start or renamed keys. Most tests close a new game, change its
 * preferences in Prepare while the game is not running, and check the result in the next run. The
 * migration test calls BackwardCompatibility directly.
 */
#include "persistence/helpers.h"

#include "game/input/camera.h"
#include "game/loop/frame_loop.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/counters.h"
#include "grid/economy/money.h"
#include "grid/progress/day.h"
#include "grid/progress/level.h"
#include "minigames/slots/slot_machine.h"
#include "pages/daylight.h"
#include "pages/drawers/rewards.h"
#include "pages/store/store_state.h"
#include "persistence/rewards/rewarded_adverts.h"
#include "persistence/save/board_rows.h"
#include "persistence/save/save_migration.h"
#include "persistence/save/save_slots.h"
#include "platform/scene/camera.h"
#include "ui/format.h"
#include "ui/lang/languages.h"
#include "ui/objects/top_panel_frame_objects.h"

namespace {

using namespace test;
using namespace theGame;

/// Loads a new game whose preferences `tamper` has changed.
void LoadTampered(const std::function<void()>& tamper, const std::function<void(Player&)>& check)
{
    // The first run creates slot 0, Prepare changes it, and the second run loads it; check runs
    // inside that second run.
    Device device;
    BeginGame(device);
    device.Prepare([&] {
        // With ba0.sv gone, the load has the changed preferences to go by.
        files::Delete(files::PathOf("ba0.sv"));
        tamper();
    });
    device.Run(check);
}

TEST(Load, RepairsTheBoardAndSaysSo)
{
    const auto tamper = [] {
        // 54 characters are one short of a full row, so neither this row nor the "null" after it
        // can be decoded.
        prefs::SetString("0_1222", std::string(54, '!'));
        prefs::SetString("0_1223", "null");
        prefs::SetString("0_1224", EncodeBoardRow({{{40, 1}, {CELL_TYPE_TOWER, 2}, {CELL_TYPE_COAL1, 6}}}));
        prefs::SetString("0_1225", EncodeBoardRow({{{CELL_TYPE_WIRE, 22}}}));
        prefs::SetString("0_1227", EncodeBoardRow({{{}, {}, {}, {}, {}, {CELL_TYPE_WIND, 3}}}));
    };
    LoadTampered(tamper, [](Player&) {
        // The keys 0_12NN hold the eleven cells of row NN from column 22 on. The unknown type 40
        // and the tower of 2 in row 24 are therefore at columns 22 and 23, and the wire of 22 is
        // at column 22 of row 25.
        for (const Place cleared : {Place{22, 24}, Place{23, 24}, Place{22, 25}})
            EXPECT_EQ(Cell(cleared), CellRecord{});
        // The third cell of row 24 is at column 24: the coal cell keeps its place, and its 6
        // becomes 1.
        EXPECT_EQ(Cell(24, 24).c_var, 1);
        // The sixth cell of row 27 is at column 27. Its wind type with value 3 is turned into a
        // tower of 1 instead of being cleared.
        EXPECT_TRUE(Cell(27, 27).c_type == CELL_TYPE_TOWER && Cell(27, 27).c_var == 1);
        for (const char* line : {"0xD5:03:'1'", "0xD5:04:'1'", "0xD5:05:'1'", "0xD5:06:'1'", "0xD5:07:'2'"})
            EXPECT_THAT(ErrorLog(), HasSubstr(line));
    });
}

TEST(Load, ReplacesValuesThatCannotBeRight)
{
    const auto tamper = [] {
        prefs::SetInt("lang", 11);
        prefs::SetString("0_2", std::string(12, '0') + "1" + std::string(12, '0') + "111");
        prefs::SetInt("0_27", 3100);
        prefs::SetInt("0_32", 17);
        // INT_MAX comes back as a lower ceiling, such as 2,000,000,000 for playerCoins, and not as
        // it was stored.
        for (const char* key : {"0_9", "0_11", "0_12", "0_39"})
            prefs::SetInt(key, INT_MAX);
        // The largest 64-bit number is cut to 18 * 10^18.
        prefs::SetString("0_56", "18446744073709551615");
        prefs::SetFloat("0_69", 0.4f);
        // The unreadable second field becomes 0, while the 4 before it is kept.
        prefs::SetString("0_75", "4|x|1|1|1");
        // Fields are judged one by one. Counting from 0, fields 3, 4 and 10 hold 14, -1 and 50 and
        // fall back to 0, while the 7 in field 9 stays.
        prefs::SetString("0_78", "0|0|0|14|-1|0|0|0|0|7|50|0");
    };
    LoadTampered(tamper, [](Player&) {
        ASSERT_TRUE(loaded);
        EXPECT_EQ(varlist::LANGUAGE, 2);
        EXPECT_EQ(*scene::camera.position, (Vec2{0, 20}));
        EXPECT_EQ(camZoom, 5);
        EXPECT_EQ(playerCoins, 2'000'000'000);
        EXPECT_EQ((std::array{lvlup_nextDayHour, gameDay, playerLvl}), (std::array{7, 1'000'000, 1'000}));
        EXPECT_EQ(soldEnergyWh, 18000000000000000000u);
        EXPECT_EQ(casinoScript::PRICE_FACTOR, 5);
        EXPECT_EQ((std::array{watchedAds, casinoSpins}), (std::array{4, 0}));
        EXPECT_EQ((std::array{managerStore_3, managerStore_4, managerStore_9, managerStore_10}),
                  (std::array{0, 0, 7, 0}));
        EXPECT_THAT(ErrorLog(), HasSubstr("0xE5a:01:'"));
    });
}

TEST(Load, ConfiscatesAFortuneThatCameFromNowhere)
{
    constexpr std::uint64_t TRILLION = 1'000'000'000'000;
    // The two amounts sit on both sides of the limit: a player seen with exactly one trillion
    // loses the 11 trillion and keeps 500, one seen with a single unit more keeps it all.
    for (const std::uint64_t seenBefore : {TRILLION, TRILLION + 1}) {
        Device device;
        device.Run([&](Player&) { playerCash = seenBefore; });
        // This run loads the earlier amount before it sets the new one, so the third run has
        // something to compare the 11 trillion with.
        device.Run([](Player&) { playerCash = 11 * TRILLION; });
        device.Run([&](Player&) {
            EXPECT_EQ(playerCash, seenBefore > TRILLION ? 11 * TRILLION : 500);
            EXPECT_EQ(varlist::textCash.GetText(), FormatPrice(playerCash, true)) << "the top panel shows what is left";
        });
    }
}

TEST(Load, RefusesAYearThatAPackedDateCannotHold)
{
    Device device;
    BeginGame(device);
    // 22 * 366 days after March 2026 is in March 2048. With 2026 as the base year, that would pack
    // to more than 2200000000, beyond the 2147483647 of an int.
    device.PassTime(22 * 366 * 86400.0);
    device.Run([](Player&) {
        EXPECT_FALSE(loaded);
        EXPECT_THAT(varlist::mainText.GetText(), HasSubstr("THIS CALENDAR YEAR (2048, 2026)"));
    });
}

TEST(Load, MigratesTheKeysOfOlderBuilds)
{
    // Both versions are migrated alike; 1.5.0 is build 150, above 149, and is also logged.
    for (const std::string version : {"1.4.9", "1.5.0"}) {
        Device().Prepare([&] {
            SelectSaveSlot();
            prefs::SetString("0_35", version);
            // Twelve single keys with the values 0 to 11 are folded into the one list under 0_78.
            for (int position = 40; position <= 51; ++position)
                prefs::SetInt("0_" + std::to_string(position), position - 40);
            const std::pair<const char*, int> old[]{{"0_37", 5},  {"0_70", 8},  {"0_26", 864000000}, {"0_11", 3},
                                                    {"0_302", 7}, {"0_303", 9}, {"0_57", 1},         {"soundoff", 0},
                                                    {"0_67", 3},  {"0_28", 40}};
            for (const auto& [key, value] : old)
                prefs::SetInt(key, value);

            BackwardCompatibility();

            EXPECT_EQ(prefs::GetString("0_78"), "0|1|2|3|4|5|6|7|8|9|10|11");
            EXPECT_EQ(prefs::GetString("0_75"), "0|8|0|0|0");
            // The stored 864000000 is multiplied by 1000 and kept as text, because the result no
            // longer fits an int; 0_302 goes from 7 to 7000 in the same way.
            EXPECT_EQ(prefs::GetString("0_26"), "864000000000");
            EXPECT_EQ(prefs::GetString("0_302"), "7000");
            // The list is exact, so it also proves that the old keys, such as 0_37, 0_70 and 0_40
            // to 0_51, were deleted.
            EXPECT_THAT(prefs::KeysWithPrefix("0_"),
                        testing::ElementsAre("0_11", "0_26", "0_302", "0_303", "0_35", "0_57", "0_75", "0_78"));
            EXPECT_EQ((std::array{prefs::GetInt("soundoff"), sunlight, varlist::LANGUAGE}), (std::array{0, 3, 2}));
            EXPECT_EQ(ErrorLog().find("0xF0:001:150>149") != std::string::npos, version == "1.5.0");
        });
    }
}

} // namespace
