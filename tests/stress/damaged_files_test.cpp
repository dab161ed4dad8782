// Every file of the data folder in turn: lost, cut short or garbled.
#include "driver/device.h"
#include "notify/levelup/day_reports.h"
#include "persistence/failure.h"
#include "persistence/save/save_writer.h"
#include "platform/files.h"
#include "stress/chance.h"
#include "stress/numbered_saves.h"
#include "stress/page_tour.h"
#include "stress/settings.h"

#include <fmt/core.h>

#include <filesystem>

#include <unistd.h>

namespace {

using namespace stress;
namespace fs = std::filesystem;

// Nine files and four kinds of damage share no divisor, so 36 seeds in a row meet each pair once.
// Seed 10, for example, takes 10 % 9 = 1, "ba0.sv", and 10 % 4 = 2, ZEROED. A number of files that
// shares a divisor with four would leave pairs out.
constexpr std::array FILES{"prefs.db",  "ba0.sv",          "eq0.sv",     "eq0.sv.bak", "mine0.sv",
                           "ldfrs0.sv", "glitchfix1_0.sv", "notify0.sv", "gp.ci"};

enum Damage { CUT_SHORT, GARBLED, ZEROED, LOST, DAMAGE_COUNT };

// The file must exist and hold at least one byte, as the draw of the start is a remainder by its
// size. This goes for LOST too, so a file that the sound game failed to write is noticed.
void Inflict(Damage damage, const std::string& path, Chance& chance)
{
    std::string bytes = files::ReadAll(path);
    const int start = chance.Below(bytes.size());
    switch (damage) {
    case CUT_SHORT:
        // One cut in ten empties the file, which a random start would rarely do.
        bytes.resize(chance.OneIn(10) ? 0 : start);
        break;
    case GARBLED:
        // Flips single bits, from 1 to 99 of them, with few as likely as many.
        for (int count = static_cast<int>(chance.Magnitude(1, 100)); count > 0; --count)
            bytes[chance.Below(bytes.size())] ^= static_cast<char>(1 << chance.Below(8));
        break;
    case ZEROED:
        // The run is at least one byte long and ends within the file: with 100 bytes and start 99,
        // Below(1) + 1 gives 1.
        std::fill_n(bytes.begin() + start, chance.Below(bytes.size() - start) + 1, '\0');
        break;
    default:
        // Returning here keeps the write below from bringing the file back.
        return files::Delete(path);
    }
    files::WriteAll(path, bytes);
}

// Number 0 is saved explicitly, and number 1 is played after it. The damaged copies are expected
// to load number 1, so that state must have reached the files when the run is over.
void PlayUntilEveryFileExists(test::Player& player)
{
    BeginNumberedGame();
    theGame::SaveAll();
    PlayOnTo(1);
    helplvlupScript::AppendDayReport(1, 0);
    TourPages([&] { player.Frames(1); });
}

/// The preferences and the backup stand in for each other, so no single file takes the board and the cash with it.
void ExpectTheGameToGoOn(test::Player& player)
{
    // SIGALRM ends the process by default, so a game that hangs cannot stall the test.
    alarm(HANG_SECONDS);
    ASSERT_FALSE(varlist::globalFailure);
    EXPECT_EQ(LoadedNumber(), 1);
    TourPages([&] { player.Frames(2); });
}

TEST(DamagedFiles, NoSingleFileCostsTheGame)
{
    test::Device sound;
    sound.Run(PlayUntilEveryFileExists);

    const int first = FirstSeed();
    for (int seed = first; seed < first + Rounds(FILES.size()); ++seed) {
        const char* file = FILES.at(seed % FILES.size());
        const auto damage = static_cast<Damage>(seed % DAMAGE_COUNT);
        SCOPED_TRACE(fmt::format("STRESS_SEED={}: {}, damage {}", seed, file, static_cast<int>(damage)));
        test::Device device;
        // The copy starts at the clock of the sound device, which leaves the damage as the
        // difference between them.
        device.options.wallMilliseconds = sound.options.wallMilliseconds;
        fs::copy(sound.options.dataFolder, device.options.dataFolder);
        Chance chance(seed);
        Inflict(damage, device.File(file), chance);
        device.Run(ExpectTheGameToGoOn);
    }
}

} // namespace
