// Random play, with pauses, restarts and kills. Whatever the game logs or throws meanwhile is a fault.
#include "base/date.h"
#include "driver/device.h"
#include "driver/shared.h"
#include "game/loop/frame_loop.h"
#include "grid/board.h"
#include "grid/constants.h"
#include "grid/economy/money.h"
#include "persistence/log/error_log.h"
#include "persistence/save/save_keys.h"
#include "platform/clocks.h"
#include "platform/debug_log.h"
#include "platform/files.h"
#include "stress/random_player.h"
#include "stress/settings.h"
#include "support/boards.h"
#include "ui/messages/critical_window.h"
#include "ui/navigation/pages.h"

#include <fmt/core.h>

#include <unistd.h>

namespace {

using namespace stress;
using namespace theGame;

constexpr int ACTIONS_PER_GAME = 4000;
constexpr int LONGEST_RUN = 1500;
constexpr double LONGEST_ABSENCE = 20 * 24 * 3600;

/// How a game begins: what its device needs before the first run, and what that run does first.
struct Start {
    void (*prepare)(test::Device&);
    void (*play)(test::Player&, Chance&);
};

void LeaveDeviceAsItIs(test::Device&) {}

/// The game's time that the tutorial's script may take up to its first pause, which it plays in under two minutes.
constexpr int SCRIPT_SECONDS = 5 * base::SECONDS_PER_MINUTE;

std::int64_t SecondsOf(std::int64_t wallMilliseconds)
{
    return wallMilliseconds / 1000;
}

/// The script's checks hold while the game's hour stays the same: a new hour may rightly bring the day's peak
/// notice or a new day, which it does not expect. A start in the last minutes of an hour waits for the next.
void KeepScriptWithinTheHour(test::Device& device)
{
    if (SecondsOf(device.options.wallMilliseconds) % base::SECONDS_PER_HOUR > base::SECONDS_PER_HOUR - SCRIPT_SECONDS)
        device.PassTime(SCRIPT_SECONDS);
}

/// Anywhere in the tutorial, up to where its script counts on its own date and zone: the days that it lets pass.
void StartNewGame(test::Player& player, Chance& chance)
{
    const std::string script = files::ReadAll(TESTS_FOLDER "/play/tutorial.play");
    const std::size_t firstPause = script.find("pause 86400");
    const std::size_t end = script.find('\n', std::min<std::size_t>(chance.Below(script.size()), firstPause));
    const std::int64_t begun = SecondsOf(clocks::WallMilliseconds());
    player.Do(script.substr(0, std::min(end, firstPause)));
    EXPECT_LE(SecondsOf(clocks::WallMilliseconds()) - begun, SCRIPT_SECONDS)
        << "the script outgrew the time kept for it";
    if (end > firstPause)
        player.Do(script.substr(firstPause, end - firstPause));
}

void StartOnEmptyBoard(test::Player&, Chance& chance)
{
    test::StartEmptyGrid(chance.Between(1, MAX_LEVEL));
    AddPlayerCash(static_cast<std::uint64_t>(chance.Magnitude(1e4, 1e12)), true, true);
    playerCoins = chance.Below(3000);
}

void StartOnFullBoard(test::Player&, Chance&)
{
    test::BuildFullBoard();
}

/// What has been paid for. Forests grow and stations burn by themselves.
int BuildingAt(Place place)
{
    const CellRecord& cell = Cell(place);
    const bool built = cell.c_systemmark != 0 && cell.c_type != CELL_TYPE_FOREST;
    return built ? GetWorkingType(cell.c_type) : CELL_TYPE_VOID;
}

std::ptrdiff_t CountBurnt()
{
    return std::ranges::count_if(Cell, IsBurntType, &CellRecord::c_type);
}

/// What the runs tell the test, and one another.
struct Notes {
    int actions = 0;
    std::array<int, PAGE_COUNT> actionsByPage{};
    /// The slot and the board of the last run, if that ended with a save.
    std::optional<int> savedSlot;
    BoardArray<int> savedBoard;
    std::ptrdiff_t savedBurnt = 0;
};

void ExpectBoardAsItWasLeft(const Notes& notes)
{
    if (notes.savedSlot != SAVE_PATH_INDEX)
        return;
    // What burns out while the player is away takes its wires with it.
    const bool wiresMayBeGone = CountBurnt() > notes.savedBurnt;
    for (const Place place : ALL_PLACES) {
        if (wiresMayBeGone && notes.savedBoard(place) == CELL_TYPE_WIRE)
            continue;
        ASSERT_EQ(BuildingAt(place), notes.savedBoard(place)) << "at " << place.x << ',' << place.y;
    }
}

void CloseAndNoteBoard(test::Player& player, Notes& notes)
{
    player.Close();
    notes.savedSlot = SAVE_PATH_INDEX;
    notes.savedBurnt = CountBurnt();
    for (const Place place : ALL_PLACES)
        notes.savedBoard(place) = BuildingAt(place);
}

bool IsSound()
{
    return loaded && debuglog::ErrorCount() == 0 && critical_error_type != ERROR_NEGATIVE_CURRENT &&
           !files::Exists(LOG_PATH_FILE);
}

void PlayOneRun(test::Player& player, Chance& chance, int lastAction, Notes& notes)
{
    RandomPlayer hands(player, chance.Below(INT_MAX), Setting("STRESS_TRACE", 0) != 0);
    while (notes.actions < lastAction && player.Running() && IsSound()) {
        alarm(HANG_SECONDS);
        const int page = activePage;
        const int actions = hands.Move();
        notes.actions += actions;
        notes.actionsByPage.at(page) += actions;
    }
    notes.savedSlot.reset();
    if (player.Running() && chance.OneIn(4))
        player.Kill();
    else
        CloseAndNoteBoard(player, notes);
    EXPECT_TRUE(IsSound()) << (files::Exists(LOG_PATH_FILE) ? files::ReadAll(LOG_PATH_FILE) : "");
}

int FailureCount()
{
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

/// One game on one device, up to its first fault. The seed decides everything.
void PlayOneGame(Start start, int seed, int lastAction, Notes& notes)
{
    SCOPED_TRACE(fmt::format("STRESS_SEED={}", seed));
    Chance chance(seed);
    test::Device device;
    device.options.seed = seed;
    device.options.zoneOffset = chance.Between(-11, 13) * 3600;
    device.PassTime(chance.Below(std::size_t{366} * 24 * 3600));
    start.prepare(device);
    notes.savedSlot.reset();

    const int failures = FailureCount();
    for (bool first = true; notes.actions < lastAction && FailureCount() == failures; first = false) {
        const int endOfRun = notes.actions + static_cast<int>(chance.Magnitude(50, LONGEST_RUN));
        Chance chanceOfRun(chance.Below(INT_MAX));
        device.Run([&](test::Player& player) {
            ExpectBoardAsItWasLeft(notes);
            if (first)
                start.play(player, chanceOfRun);
            player.Wait(chanceOfRun.OneIn(8) ? 0 : 5);
            PlayOneRun(player, chanceOfRun, std::min(endOfRun, lastAction), notes);
        });
        device.PassTime(chance.Magnitude(1, LONGEST_ABSENCE));
        device.options.forests = true;
    }
}

void PlayGames(Start start)
{
    const test::Shared<Notes> notes;
    const int wanted = Rounds(400);
    for (int seed = FirstSeed(); notes->actions < wanted && FailureCount() < 20; ++seed)
        PlayOneGame(start, seed, std::min(wanted, notes->actions + ACTIONS_PER_GAME), *notes);
    fmt::print("{} actions; by page: {}\n", notes->actions, PackValuesAsString(notes->actionsByPage, ' '));
}

TEST(RandomPlay, FromANewGame)
{
    PlayGames({.prepare = KeepScriptWithinTheHour, .play = StartNewGame});
}

TEST(RandomPlay, FromAnEmptyBoard)
{
    PlayGames({.prepare = LeaveDeviceAsItIs, .play = StartOnEmptyBoard});
}

TEST(RandomPlay, FromTheFullBoard)
{
    PlayGames({.prepare = LeaveDeviceAsItIs, .play = StartOnFullBoard});
}

} // namespace
