/*
 * Kills, cuts off and damages saves, then starts the game again on the same Device and checks that
 * one whole game comes back and not a mixture of two. Run plays the game, and returning from it
 * normally also saves, so a test that needs an unfinished save calls Kill or ends the process.
 * Prepare inspects or changes the files between runs. The preferences, the files beside them and
 * the backup have to agree; many tests break one of these and let the next start sort it out.
 */
#include "persistence/helpers.h"

#include "game/edit/palette_sorting.h"
#include "game/input/camera.h"
#include "game/loop/frame_loop.h"
#include "game/store/element_store.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/counters.h"
#include "grid/economy/money.h"
#include "grid/progress/level.h"
#include "grid/regions.h"
#include "notify/maintenance/modules.h"
#include "notify/notifications.h"
#include "notify/saved_ints.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/local_backup.h"
#include "persistence/save/save_slots.h"
#include "persistence/save/save_writer.h"
#include "platform/host.h"
#include "platform/scene/camera.h"
#include "ui/lang/languages.h"

#include <sys/resource.h>

#include <cmath>
#include <csignal>

namespace {

using namespace test;
using namespace theGame;
using testing::Not;
using testing::StartsWith;

// '!' is the digit zero in saved texts, and a board row has 55 digits: the first one expected
// below is 25 blanks, 5 digits spelled out and 25 blanks.
std::string Blank(std::size_t digits)
{
    return std::string(digits, '!');
}

void PlaceCapacitor(int x, int y)
{
    SetCellVar(x, y, 0, CELL_TYPE_CAPACITOR);
    Cell(x, y).c_systemmark = 1;
    CreateCell(x, y, false, false);
}

/// A game with a capacitor at (24, 23) and 100 cash.
void BeginOldGame(Device& device)
{
    // There is no call to SaveAll here: a Run that returns without Kill leaves the game and its
    // backup on disk.
    device.Run([](Player&) {
        PlaceCapacitor(24, 23);
        playerCash = 100;
    });
}

/// Moves that capacitor to another row, for twice the cash.
void PlayOn()
{
    // The move touches two board rows and the cash, so a save that arrives in part shows as no
    // capacitor, as two, or as a board that does not match the cash.
    DestroyCell(24, 23, false);
    PlaceCapacitor(24, 24);
    playerCash = 200;
}

void ExpectOldOrNewGame(Player&)
{
    // The cash decides which game this has to be, and both cells must then agree with it. If
    // nothing was loaded, the board would tell nothing, so the check ends here.
    ASSERT_TRUE(loaded);
    const bool isNew = playerCash == 200;
    EXPECT_TRUE(isNew || playerCash == 100);
    EXPECT_EQ(Cell(24, 23).c_type, isNew ? CELL_TYPE_VOID : CELL_TYPE_CAPACITOR);
    EXPECT_EQ(Cell(24, 24).c_type, isNew ? CELL_TYPE_CAPACITOR : CELL_TYPE_VOID);
}

TEST(Save, TheFirstFrameLeavesACompleteSlotOnDisk)
{
    Device device;
    device.Run([](Player& player) { player.Kill(); });
    device.Prepare([] {
        const std::pair<const char*, int> ints[]{
            {"0_33", 2026},  {"0_3", 5918400}, {"0_11", 1}, {"0_12", 1},   {"0_9", 13},
            {"0_10", 1},     {"0_27", 1512},   {"0_61", 1}, {"0_65", 600}, {"0_24", 0},
            {"0_31", 86340}, {"lang", 2},      {"quit", 0}, {"0_ba2", 1},  {"correctsavetotal", 1}};
        for (const auto& [key, value] : ints)
            EXPECT_TRUE(prefs::HasKey(key) && prefs::GetInt(key) == value) << key << " is " << prefs::GetInt(key);
        EXPECT_EQ(prefs::GetString("0_34"), "03/10 12:00");
        EXPECT_EQ(prefs::GetString("0_5"), "S");
        EXPECT_EQ(prefs::GetString("0_2"), "0000000000001000000000000");
        // A failed save leaves 999 under this key, and a good one leaves no such key.
        EXPECT_FALSE(prefs::HasKey("0_success"));

        // A board row with nothing in it gets no line: 0_1229 follows directly on 0_1227.
        EXPECT_THAT(files::ReadAll(files::PathOf("ba0.sv")),
                    StartsWith("date\t03/10/2026 12:00:00\r\n"
                               "0_1227\t" +
                               Blank(25) + "(!!!\"" + Blank(25) + "\r\n" +                        //
                               "0_1229\t" + Blank(20) + "9!!!\"$!!!7%!!!!" + Blank(20) + "\r\n" + //
                               "0_1230\t" + Blank(25) + "9!!!\"$!!!8" + Blank(20) + "\r\n0_2\t"));
        EXPECT_EQ(prefs::GetString("gpci").size(), 16u);
        EXPECT_EQ(files::ReadAll(files::PathOf("gp.ci")), prefs::GetString("gpci"));
    });
}

TEST(Save, AKillIsNoticedButIsNoInterruptedSave)
{
    Device device;
    device.Run([](Player& player) { player.Kill(); });
    device.Run([](Player& player) { player.Kill(); });
    // This run ends normally, which is why the run after it finds no notice.
    device.Run([](Player&) {
        EXPECT_TRUE(notifyScript::IsElementByType(notifyScript::NOTIFY_HARDQUIT));
        EXPECT_FALSE(prefs::HasKey("quiterrors"));
        EXPECT_THAT(varlist::debugText.GetText(),
                    AllOf(HasSubstr("sv0 checked ("), HasSubstr("3/275 parts"), HasSubstr("2/1500 wires")));
    });
    device.Run([](Player&) {
        EXPECT_FALSE(notifyScript::IsElementByType(notifyScript::NOTIFY_HARDQUIT));
        EXPECT_EQ(ErrorLog(), "");
    });
}

TEST(Save, AFullDiskAtAnyWriteLeavesOneOfTheTwoGames)
{
    for (int write = 1; write <= 5; ++write) {
        SCOPED_TRACE(write);
        Device device;
        BeginOldGame(device);
        // The failure is armed right before SaveAll, so the count begins with that save's own
        // writes. The kill is needed because a normal end would save again and cover up the
        // failure.
        device.Run([write](Player& player) {
            PlayOn();
            notifyScript::needToSave = true;
            files::FailNthWrite(write);
            SaveAll();
            player.Kill();
        });
        device.Run(ExpectOldOrNewGame);
    }
}

/// Ends the process without warning at its first write that would make a file longer than that.
void DieAtFileSize(rlim_t bytes)
{
    // _Exit leaves at once, without destructors or exit handlers that could still write. The
    // success status sets this death apart from the abort that follows a save which gets through.
    std::signal(SIGXFSZ, [](int) { std::_Exit(EXIT_SUCCESS); });
    const rlimit limit{bytes, bytes};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
}

TEST(Save, AKillInMidSaveLeavesEveryFileAsItWas)
{
    // The first size is passed by the storage snapshot, after the store; the second only by the flush.
    for (const rlim_t bytes : {8000, 13000}) {
        SCOPED_TRACE(bytes);
        Device device;
        BeginOldGame(device);
        device.Run([bytes](Player&) {
            // Repeated saves bring the log of the preferences up to the limit beforehand, so that
            // a further append to it goes over.
            while (files::Length(files::PathOf("prefs.db-wal")) < static_cast<std::int64_t>(bytes))
                SaveAll();
            PlayOn();
            // The save now has news for three places: the preferences, the element store and the
            // notifications. The next run must find none of it.
            eqScript::InsertElement({CELL_TYPE_CAPACITOR, 0});
            notifyScript::AddElement(notifyScript::NOTIFY_ENERGYBAR, "new", "");
            DieAtFileSize(bytes);
            SaveAll();
            std::abort();
        });
        device.Run([](Player& player) {
            ExpectOldOrNewGame(player);
            EXPECT_EQ(playerCash, 100u);
            EXPECT_TRUE(eqScript::Elements().empty());
            EXPECT_FALSE(notifyScript::IsElementByType(notifyScript::NOTIFY_ENERGYBAR));
            EXPECT_EQ(ErrorLog(), "");
        });
    }
}

TEST(Save, FilesWaitForThePreferencesThatCouldNotBeWritten)
{
    for (const bool savedAgain : {false, true}) {
        SCOPED_TRACE(savedAgain);
        Device device;
        BeginOldGame(device);
        device.Run([savedAgain](Player& player) {
            quitErrors = 3; // no backup to set things right, and no flush before the commit at the end
            PlayOn();
            eqScript::InsertElement({CELL_TYPE_CAPACITOR, 0});
            // Just the write to the preferences fails. The store's file could be written, but
            // alone it would belong to a game that the preferences do not know, so it has to wait
            // for a save that gets both through.
            files::FailNthWrite(1, "prefs.db");
            SaveAll();
            if (savedAgain)
                SaveAll();
            player.Kill();
        });
        device.Run([savedAgain](Player&) {
            EXPECT_EQ(playerCash, savedAgain ? 200u : 100u);
            EXPECT_EQ(eqScript::Elements().size(), savedAgain ? 1u : 0u);
        });
    }
}

TEST(Save, AKillJustAfterTheFlushIsFinishedByTheNextStart)
{
    Device device;
    device.Run([](Player&) { eqScript::InsertElement({CELL_TYPE_CAPACITOR, 0}); });
    // Rebuilds what such a kill leaves: the store is gone from its place and lies in an open batch
    // under the save number that the preferences already hold. The numbers match, so the next
    // start completes the batch.
    device.Prepare([] {
        const std::string store = files::PathOf("eq0.sv");
        const std::string bytes = files::ReadAll(store);
        files::Delete(store);
        files::BeginBatch(prefs::GetInt("correctsavetotal"));
        files::WriteAll(store, bytes);
    });
    EXPECT_FALSE(files::Exists(device.File("eq0.sv")));
    device.Run([](Player&) { EXPECT_EQ(eqScript::Elements().size(), 1u); });
}

TEST(Save, ABackupThatIsASaveAheadDoesNotMixTwoBoards)
{
    Device device;
    BeginOldGame(device);
    // The preferences are closed first, or recent values might still be in prefs.db-wal and be
    // missing from the copy.
    const auto copyFile = [](const char* from, const char* to) {
        prefs::Close();
        files::WriteAll(files::PathOf(to), files::ReadAll(files::PathOf(from)));
    };
    device.Prepare([&] { copyFile("prefs.db", "before.db"); });
    device.Run([](Player&) { PlayOn(); });
    device.Prepare([&] { copyFile("before.db", "prefs.db"); });
    // Row 23 is empty in the new game, so its backup has no line for it. A repair that merely went
    // through the backup's lines would keep the old capacitor beside the new one.
    device.Run(ExpectOldOrNewGame);
}

TEST(LocalBackup, KeepsABuildingThatTheFileLacksUnlessTheFileIsOfALaterSave)
{
    Device device;
    BeginOldGame(device);
    // The capacitor's row once more, three rows further up, where no line of the backup has it.
    device.Prepare([] { prefs::SetString(BoardRowKey(2, 20), prefs::GetString(BoardRowKey(2, 23))); });
    // Here the backup belongs to the same save as the preferences, so a row that it lacks is kept,
    // unlike in the test before.
    device.Run([](Player&) {
        EXPECT_EQ(Cell(24, 20).c_type, CELL_TYPE_CAPACITOR);
        EXPECT_EQ(Cell(24, 23).c_type, CELL_TYPE_CAPACITOR);
    });
}

TEST(Save, AFailedBackupShowsRedAndTheSaveGoesOn)
{
    Play([](Player&) {
        playerCash = 93;
        files::FailNthWrite(1, "ba0.sv");
        SaveAll();
        EXPECT_TRUE(lastSaveAllExecutedProperly);
        EXPECT_THAT(files::ReadAll(BACKUP_PATH), Not(HasSubstr("0_5\t\"!"))) << "the backup of the save before stays";
        EXPECT_EQ(prefs::GetInt("0_ba2"), 0);
        // One digit reaches 92, so a cash of 93 takes two: '"' is 1 and '!' is 0, and 1 * 93 + 0 =
        // 93.
        EXPECT_EQ(prefs::GetString("0_5"), "\"!");
        EXPECT_EQ(varlist::diskNode.GetColor(), colors::RED);
        EXPECT_THAT(ErrorLog(), HasSubstr("0xD4:08:'disk full"));
    });
}

TEST(Save, AFailedSaveIsFoundByTheNextStartWhichGivesUpTheBackup)
{
    Device device;
    device.Run([](Player& player) {
        files::FailNthWrite(1, "prefs.db");
        SaveAll();
        EXPECT_EQ(prefs::GetInt("0_success"), 999);
        EXPECT_EQ(prefs::GetString("gsaveerror02").size(), 28u);
        player.Kill();
    });
    device.Run([](Player&) {
        // After the failed save this file is still the last good copy, so the next SaveAll writes
        // the preferences but leaves it untouched.
        const std::string lastGood = files::ReadAll(BACKUP_PATH);
        playerCash = 4321;
        SaveAll();
        EXPECT_THAT(ErrorLog(), AllOf(HasSubstr("0xE3:B0:'disk full"), HasSubstr("0xF6:999")));
        EXPECT_EQ(files::ReadAll(BACKUP_PATH), lastGood) << "the backup of the last good save stays";
        EXPECT_EQ(prefs::GetInt("0_ba2"), 1);
        EXPECT_EQ(backupSize, -1);
        // Without this reset the next start would still count the failure, and its first assertion
        // would not hold.
        PrefsCache::SetInt("quiterrors", 0);
    });
    device.Run([](Player&) {
        ASSERT_EQ(quitErrors, 0);
        EXPECT_EQ(playerCash, 4321u) << "nothing is repaired from a backup older than the save";
    });
}

TEST(Save, TheCameraIsKeptOverBoughtLand)
{
    Play([](Player&) {
        Regions_active[0] = Regions_active[10] = true;
        // The expected cells are x * 55 + y. Halves are rounded to the even side: 3.5 becomes 4
        // and gives 220, 2.5 becomes 2 and gives 110. A coordinate that is off the bought land or
        // not a number becomes 27, while the other may stay: (54.6, 10.2) gives 27 * 55 + 10 =
        // 1495, and (NAN, 28) gives 1513.
        const std::pair<Vec2, int> cases[]{
            {{54.6f, 10.2f}, 1495}, {{3.5f, 0.4f}, 220}, {{2.5f, -0.5f}, 110}, {{50, 50}, 1512}, {{NAN, 28}, 1513}};
        for (const auto& [position, cell] : cases) {
            scene::camera.position = position;
            SaveAll();
            EXPECT_EQ(prefs::GetInt("0_27"), cell);
        }
    });
}

TEST(LocalBackup, RestoresValuesThatThePreferencesLost)
{
    Device device;
    BeginOldGame(device);
    device.Prepare([] {
        // A cash of zero fits neither game, so the check below needs the backup's value back.
        prefs::SetString("0_5", "!");
        prefs::DeleteKey("0_1223");
        prefs::DeleteKey("0_39");
    });
    device.Run([](Player& player) {
        ExpectOldOrNewGame(player);
        EXPECT_THAT(ErrorLog(), AllOf(HasSubstr("0xD4:10:'0_39'!='0'(0)"), HasSubstr("0xF8:AA:0xC2")));
    });
}

TEST(LocalBackup, AFileThatWasChangedOrCutShortRepairsNothing)
{
    for (const bool cutShort : {false, true}) {
        Device device;
        BeginOldGame(device);
        device.Prepare([&] {
            std::string text = files::ReadAll(files::PathOf("ba0.sv"));
            // The 4 skips the key and its tab, so this is the place of the first digit. In the
            // second round the file ends right before it, and the changed digit is not written at
            // all.
            const std::size_t cash = text.find("0_5\t") + 4;
            text.at(cash) = '~';
            files::WriteAll(files::PathOf("ba0.sv"), cutShort ? text.substr(0, cash) : text);
        });
        device.Run([](Player& player) {
            ExpectOldOrNewGame(player);
            EXPECT_THAT(ErrorLog(), HasSubstr("0xD4:15"));
        });
    }
}

TEST(LocalBackup, RestoresEverySlotWhenThePreferencesAreDamaged)
{
    Device device;
    BeginOldGame(device);
    device.Prepare([] {
        prefs::Close();
        files::WriteAll(files::PathOf("prefs.db"), std::string(5000, '?'));
        files::WriteAll(files::PathOf("ba4.sv"), "4_3\t77\r\n");
        // The last line has no tab, and then nothing of this file is taken, not even the sound
        // line before it. It is set aside under a new name.
        files::WriteAll(files::PathOf("ba5.sv"), "5_3\t77\r\nrubbish");
    });
    device.Run([](Player& player) {
        ExpectOldOrNewGame(player);
        EXPECT_EQ(varlist::LANGUAGE, varlist::LANGUAGE_DEFAULT);
        EXPECT_EQ(prefs::GetInt("4_3"), 77);
        EXPECT_FALSE(prefs::HasKey("5_3"));
        EXPECT_TRUE(files::Exists(files::PathOf("ba5.sv.damaged")));
        EXPECT_THAT(ErrorLog(), HasSubstr("prefs.db.damaged"));
    });
}

TEST(LocalBackup, RestoresTheGameWhenThePreferencesAreGone)
{
    Device device;
    BeginOldGame(device);
    files::Delete(device.File("prefs.db"));
    device.Run(ExpectOldOrNewGame);
}

TEST(LocalBackup, CutShortInARowLeavesThatRowAlone)
{
    Device device;
    BeginOldGame(device);
    const std::string backup = files::ReadAll(device.File("ba0.sv"));
    // After the key and its tab, 23 of the row's 55 digits remain.
    files::WriteAll(device.File("ba0.sv"), backup.substr(0, backup.find("0_1223") + 30));
    device.Run(ExpectOldOrNewGame);
}

TEST(Save, EveryValueIsReadByItsOwnerAndWrittenBack)
{
    // clang-format off
    const std::map<int, int> ints{
        {11, 40}, {12, 7}, {24, 5000}, {25, 900}, {27, 1513}, {31, 77}, {37, 4000}, {39, 13}, {52, 21}, {53, 322},
        {58, 1}, {59, 3}, {62, 17}, {64, 1200}, {65, 130}, {66, 444}, {68, 1}};
    const std::map<int, std::string> texts{
        {2, "0000000000001100000000000"}, {5, "#ab"}, {26, "123456"}, {54, "5400"}, {55, "5500"}, {56, "5600"},
        {60, "6000"}, {63, "6300"}, {71, "1 2 3 4 5 & ' 8 9 10"}, {72, "104|76|400|215|125|25|1|100|60|109|90|1200"},
        {73, "1 2 3 4 5 6 7 8 9 10 11 12 13"}, {74, "7400"}, {75, "1|2|3|4|5"}, {76, "7600"},
        {77, "-1|22|21|20|19|18|17|16|15|14|13|12|11|10|9|8|7|6|5|4|3|2|1"}, {78, "1|1|1|4|5|1|1|1|1|6|7|300"}};
    // clang-format on
    Device device;
    device.Run([](Player&) {
        maintenance_ModuleHealth[1] = 1234;
        maintenance_ModuleRepair[2] = 56;
        sv20ints[SV20INTS_AD_COOLDOWN] = 78;
    });
    device.Prepare([&] {
        // With the old backup in place, the next start would find the values below changed and
        // repair them.
        files::Delete(files::PathOf("ba0.sv"));
        for (const auto& [position, value] : ints)
            prefs::SetInt(GetSavePath(position), value);
        for (const auto& [position, value] : texts)
            prefs::SetString(GetSavePath(position), value);
        // The first four are checked in the variables that receive them; position 61 counts up,
        // from 60 to 61.
        for (const auto& [position, value] : std::map<int, int>{{9, 5}, {10, 0}, {29, 2900}, {32, 9}, {61, 60}})
            prefs::SetInt(GetSavePath(position), value);
        prefs::SetFloat("0_69", 7.5f);
    });
    device.Run([&](Player&) {
        EXPECT_EQ((std::array{lvlup_nextDayHour, lvlup_startup, savedpTimePlay, camZoom}), (std::array{5, 0, 2900, 9}));
        EXPECT_EQ(
            (std::array{maintenance_ModuleHealth[1], maintenance_ModuleRepair[2], sv20ints[SV20INTS_AD_COOLDOWN]}),
            (std::array{1234, 56, 78}));

        // What comes back can only have come through memory.
        for (const std::string& key : prefs::KeysWithPrefix("0_"))
            PrefsCache::DeleteKey(key);
        trigger_saveRegions = buttonScript::trigger_saveAddPageCustomSorting = true;
        SaveAll();
        for (const auto& [position, value] : ints)
            EXPECT_EQ(prefs::GetInt(GetSavePath(position)), value) << position;
        for (const auto& [position, value] : texts)
            EXPECT_EQ(prefs::GetString(GetSavePath(position)), value) << position;
        EXPECT_EQ(prefs::GetInt("0_61"), 61);
        EXPECT_EQ(prefs::GetFloat("0_69"), 7.5f);
        EXPECT_EQ(ErrorLog(), "");
    });
}

TEST(LocalBackup, ADamagedFileIsReadAsFarAsItCanBeTrusted)
{
    // readsOn tells whether the line after the damaged one, 1_11 with 4, is still taken. If not,
    // the key stays missing and reads as 0.
    struct Case {
        std::string line;
        bool readsOn;
        std::string logged;
    };
    const Case cases[]{
        {"no tab", false, "0xD4:02:'1':'no tab'"},
        {"1_2_3\t1", false, "0xD4:03:'3':'1_2_3'"},
        {"1_ba2\t1", false, "0xD4:04:'ba2'"},
        {"1_0\t1", true, "0xD4:05"},
        {"1_12\t1x", false, "0xD4:06:'1x'"},
        {"1_69\tfive", false, "0xD4:07:'five'"},
        {"1_69\t7,5", true, "0xD4:10:'1_69'!='7.5'(0)"},
        {"1_500\tv", true, "0xD4:11:'1_500':'v'"},
        {"x_12\t1", false, "0xD4:12:'x'"},
        {"0_12\t9", false, "0xD4:13:'0':'1'"},
        {"date\t03/10/2026 11:59:54", false, "0xF2:A0:6"},
        {"date\t03/10/2026 11:59:55", true, "0xD4:10:'1_11'"},
    };
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.line);
        Device().Prepare([&] {
            SelectSaveSlot();
            // The preferences date the save at 12:00:00. A backup 5 seconds older still counts;
            // one 6 seconds older is refused, and the difference is logged.
            prefs::SetString("1_ba", "03/10/2026 12:00:00");
            files::WriteAll(files::PathOf("ba1.sv"), damage.line + "\r\n1_11\t4\r\n");
            BackupCheck(BackupMode::Repair, 1);
            EXPECT_EQ(prefs::GetInt("1_11"), damage.readsOn ? 4 : 0);
            EXPECT_TRUE(prefs::KeysWithPrefix("0_").empty());
            EXPECT_THAT(ErrorLog(), HasSubstr(damage.logged));
        });
    }
}

TEST(SaveSlots, ErasingLeavesNothingOfTheSlotAndAllOfTheOthers)
{
    Device device;
    BeginOldGame(device);
    device.Prepare([] {
        // The next start plays slot 8, a new game with 50 cash. The slot in use cannot be erased,
        // so the second call below is refused and logged, while slot 0 loses its keys and files,
        // even a leftover .bak.
        prefs::SetInt("idx", 8);
        prefs::SetInt("0_3699", 1);
        files::WriteAll(files::PathOf("eq0.sv.bak"), "x");
    });
    device.Run([](Player&) {
        EXPECT_EQ(playerCash, 50u);
        EraseSaveIdx(0);
        EraseSaveIdx(8);
        EXPECT_TRUE(prefs::KeysWithPrefix("0_").empty());
        for (const char* name : {"ba0.sv", "notify0.sv", "eq0.sv.bak"})
            EXPECT_FALSE(files::Exists(files::PathOf(name))) << name;
        EXPECT_TRUE(prefs::HasKey("8_3") && files::Exists(files::PathOf("ba8.sv")));
        EXPECT_THAT(ErrorLog(), HasSubstr("[error] at (0xB6)"));
    });
}

TEST(SaveSlots, ASlotThatWillNotLoadIsLeftForTheFirstSoundOne)
{
    Device device;
    BeginOldGame(device);
    device.Prepare([] {
        // The backup has to go, or it could repair the value that keeps slot 0 from loading. Slots
        // 1 and 2 are marked as unsound, so the search ends at 3.
        files::Delete(files::PathOf("ba0.sv"));
        prefs::SetString("0_60", "-1");
        prefs::SetInt("1_38", 1);
        prefs::SetInt("2_38", 1);
    });
    device.Run([](Player& player) {
        player.Wait(1);
        EXPECT_THAT(varlist::mainText.GetText(), HasSubstr("LOADING ABORTED DUE TO AN EXCEPTION(1,5,2,"));
        player.Do("tap button_newgame");
        EXPECT_TRUE(host::QuitRequested());
    });
    device.Prepare([] {
        EXPECT_EQ(prefs::GetInt("idx"), 3);
        EXPECT_EQ(prefs::GetInt("0_38") + prefs::GetInt("exception"), 2);
        EXPECT_EQ(prefs::GetString("0_60"), "-1");
    });
}

TEST(PrefsCache, OverrulesAValueThatChangedBehindItsBack)
{
    Device().Prepare([] {
        SelectSaveSlot();
        // The cache holds 7 while the store is changed to 9 directly. The read returns 7 and logs
        // the difference; after DeleteKey the read gives 0 and adds no second line.
        PrefsCache::SetInt("key", 7);
        prefs::SetInt("key", 9);
        EXPECT_EQ(PrefsCache::GetInt("key"), 7);
        PrefsCache::DeleteKey("key");
        EXPECT_EQ(PrefsCache::GetInt("key"), 0);
        EXPECT_EQ(files::ReadLines(files::PathOf("error_log.txt")).size(), 1u);
        EXPECT_THAT(ErrorLog(), HasSubstr("[error] at 0xE4:01:'key':'7'!='9'"));
    });
}

} // namespace
