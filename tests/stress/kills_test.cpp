// SIGKILL at random moments while the game saves over and over.
#include "driver/device.h"
#include "driver/shared.h"
#include "persistence/save/save_writer.h"
#include "stress/chance.h"
#include "stress/numbered_saves.h"
#include "stress/settings.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace stress;
using Clock = std::chrono::steady_clock;

// Numbers start again at 0 with a new device. The mine can tell them apart only below its
// START_CELL, so one device must not collect too many saves.
constexpr int KILLS_PER_DEVICE = 10;

// Has to lie in memory shared with the forked child; otherwise the child's progress would vanish
// with it.
struct Notes {
    // Volatile, so that the child really stores each new number before it goes on to the next
    // save.
    volatile int lastComplete = 0;
    int finishedByNextStart = 0;
};

/// The killer strikes within the time of a few saves, however fast this machine makes them.
[[noreturn]] void SaveUntilKilled(Notes& notes, double savesUntilKill)
{
    const auto saveNext = [&] {
        PlayOnTo(notes.lastComplete + 1);
        theGame::SaveAll();
        // Counted only after SaveAll has returned. A kill between the two leaves a whole save that
        // is one ahead of this number.
        notes.lastComplete = notes.lastComplete + 1;
    };
    const auto begun = Clock::now();
    saveNext();
    // The first save is complete before the killer starts, and its duration sets the scale: at 40
    // ms and 2.5 saves the kill comes 100 ms later.
    std::thread([delay = (Clock::now() - begun) * savesUntilKill] {
        std::this_thread::sleep_for(delay);
        kill(getpid(), SIGKILL);
    }).detach();
    while (true)
        saveNext();
}

void RunAndKill(const test::Device& device, Notes& notes, double savesUntilKill)
{
    // Output still in the buffers would be copied into the child and could appear twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const test::Player player(device.options);
        // Never returns, so the child cannot run on into the parent's part of the test.
        SaveUntilKilled(notes, savesUntilKill);
    }
    int status = 0;
    // Waits for the child to be gone, so that the next start does not meet it still at work in the
    // same folder.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run ended by itself";
}

void ExpectOneWholeSave(Notes& notes)
{
    const int lastComplete = notes.lastComplete;
    const int number = LoadedNumber();
    // With 7 noted as complete, 7 or 8 may load. The other parts must then show that same number,
    // as a mixture would mean a save torn apart.
    EXPECT_THAT(number, testing::AnyOf(lastComplete, lastComplete + 1));
    EXPECT_EQ(QuestNumber(), number);
    EXPECT_EQ(StoreNumber(), number);
    EXPECT_EQ(MineNumber(), number);
    EXPECT_EQ(SnapshotNumber(), number);
    EXPECT_EQ(theGame::quitErrors, 0) << "a kill must not end the local backups";
    notes.finishedByNextStart += number - lastComplete;
    // The next run counts on from what was really loaded, not from what the killed run had noted.
    notes.lastComplete = number;
}

TEST(Kills, TheNextStartLoadsTheSaveThatWasCutOffOrTheOneBefore)
{
    Chance chance(FirstSeed());
    const test::Shared<Notes> notes;
    std::optional<test::Device> device;
    int kills = 0;
    // Stops at the first failure, since later runs would build on a device in doubt.
    for (; kills < Rounds(3) && !HasFailure(); ++kills) {
        if (kills % KILLS_PER_DEVICE == 0) {
            device.emplace().Run([](test::Player&) { BeginNumberedGame(); });
            notes->lastComplete = 0;
        }
        // From 0 to 2.999 saves, in steps of a thousandth.
        RunAndKill(*device, *notes, chance.Below(3000) / 1000.0);
        device->PassTime(chance.Below(10));
        device->Run([&](test::Player& player) {
            ExpectOneWholeSave(*notes);
            player.Kill();
        });
    }
    fmt::print("{} kills; after {} the next start had the save that was cut off\n", kills, notes->finishedByNextStart);
}

} // namespace
