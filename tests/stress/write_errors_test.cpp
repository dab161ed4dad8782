// A save that cannot be written must say so, and leave a game that loads.
#include "driver/device.h"
#include "driver/shared.h"
#include "minigames/mine/mine_grid.h"
#include "persistence/log/error_log.h"
#include "persistence/save/local_backup.h"
#include "persistence/save/save_writer.h"
#include "platform/files.h"
#include "stress/numbered_saves.h"
#include "ui/navigation/pages.h"
#include "ui/objects/screen_objects.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>

namespace {

using namespace stress;
using namespace theGame;
using testing::AnyOf;

bool IsFailureShownOrLogged()
{
    return varlist::diskNode.GetColor() == colors::RED ||
           (files::Exists(LOG_PATH_FILE) && files::Length(LOG_PATH_FILE) > 0);
}

/// The backup file in its place, not what a batch holds back for it.
std::size_t BackupFingerprint()
{
    std::ifstream file(BACKUP_PATH, std::ios::binary);
    return std::hash<std::string>{}({std::istreambuf_iterator<char>(file), {}});
}

/// Runs `saveBadly` when every file of the slot has something to be written, then kills the game and starts it again.
/// The slot never lacks a backup file meanwhile.
void SaveBadlyAndRestart(const std::function<void()>& saveBadly)
{
    test::Device device;
    device.Run([&](test::Player& player) {
        BeginNumberedGame();
        SaveAll();
        PlayOnTo(1);
        buttonScript::SetPage(PAGE_MINE);
        mineScript::need_save = true;
        saveBadly();
        EXPECT_TRUE(std::filesystem::is_regular_file(BACKUP_PATH));
        player.Kill();
    });
    device.Run([](test::Player&) {
        EXPECT_THAT(LoadedNumber(), AnyOf(0, 1));
        EXPECT_THAT(QuestNumber(), AnyOf(0, 1));
        EXPECT_THAT(StoreNumber(), AnyOf(0, 1));
        EXPECT_TRUE(std::filesystem::is_regular_file(BACKUP_PATH));
    });
}

/// Whether the write that FailNthWrite waited for has come. Withdraws the order either way.
bool HasWriteFailed(int write)
{
    try {
        while (write-- > 0)
            files::CountWrite("");
        return true;
    } catch (const files::Error&) {
        return false;
    }
}

TEST(WriteErrors, AFullDiskAtEachWriteOfASave)
{
    const test::Shared<int> writesInASave(0);
    for (int write = 1; *writesInASave == write - 1; ++write) {
        SCOPED_TRACE(write);
        SaveBadlyAndRestart([&] {
            files::FailNthWrite(write);
            SaveAll();
            if (HasWriteFailed(write)) {
                *writesInASave = write;
                EXPECT_TRUE(IsFailureShownOrLogged());
            }
        });
    }
    EXPECT_GE(*writesInASave, 7) << "the store and its copy, snapshot, mine, backup, notifications and preferences";
}

/// Here the system itself refuses, in the middle of a file, and refuses the database and the error log too.
TEST(WriteErrors, ADiskThatTakesOnlyTheStartOfEachFile)
{
    for (const rlim_t bytes : {0, 5000}) {
        SCOPED_TRACE(bytes);
        SaveBadlyAndRestart([bytes] {
            rlimit usual{};
            getrlimit(RLIMIT_FSIZE, &usual);
            const rlimit tight{bytes, usual.rlim_max};
            std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &tight);
            SaveAll();
            setrlimit(RLIMIT_FSIZE, &usual);
            EXPECT_TRUE(IsFailureShownOrLogged());
        });
    }
}

/// However often the disk refuses, the backup of the last good save stays in place, and the disk icon is red.
TEST(WriteErrors, AFullDiskNeverTakesTheLastGoodBackup)
{
    SaveBadlyAndRestart([] {
        const std::size_t lastGood = BackupFingerprint();
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit full{0, usual.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        for (int save = 0; save < 3; ++save) {
            SaveAll();
            EXPECT_EQ(BackupFingerprint(), lastGood);
            EXPECT_EQ(varlist::diskNode.GetColor(), colors::RED);
        }
        setrlimit(RLIMIT_FSIZE, &usual);
    });
}

} // namespace
