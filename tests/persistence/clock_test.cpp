/*
 * Moves the device's clock, its time zone and the replies of the time service, and checks what the
 * game then loads, logs or refuses. Runs of one Device share its stored data, so a later run shows
 * what an earlier one saved.
 */
#include "persistence/online_game.h"

#include "game/loop/frame_loop.h"
#include "grid/economy/money.h"
#include "grid/progress/day.h"
#include "persistence/failure.h"
#include "ui/messages/notice.h"

namespace {

using namespace test;
using namespace theGame;

TEST(Clock, SleepIsFineButAMovedClockEndsTheRunUnsaved)
{
    Device device;
    device.Run([](Player& player) {
        player.Wait(2);
        player.Pause(7200);
        player.Do("clock 8");
        player.Wait(2);
        ASSERT_FALSE(varlist::globalFailure);

        playerCash = 12345;
        SendPlayerMessage("Storage full", 30, false);
        // 5392 s is 1.498 hours, shown as +1.5 hour. Starting at 12:00, the 7200 s pause and this
        // jump bring the clock to about 15:30, the 1530 in the log line. The earlier jump of 8 is
        // small enough to pass.
        player.Do("clock 5392");
        player.Wait(1.1);
        player.Expect("mainText", "must be closed.\n\nTime mismatch:\n+1.5 hour");
        player.Do("expect notice"); // the failure leaves it as it was
        EXPECT_THAT(ErrorLog(), testing::ContainsRegex(R"(\+1\.5 hour \[20260310 1530[0-9]{2}\] \[-1\])"));
        player.Tap("background/closeApp");
        EXPECT_FALSE(player.Running());
    });
    // The 12345 set before the failure must not come back, so closing after a time mismatch may
    // not save.
    device.Run([](Player&) { EXPECT_EQ(playerCash, 50u); });
}

TEST(Clock, AGameBegunInTheLocalNewYearCountsTheHourAway)
{
    Device device;
    device.options.wallMilliseconds = Options::Moment("2026-12-31T23:30:00Z");
    device.options.zoneOffset = 3600;
    BeginGame(device);
    device.PassTime(3600);
    device.Run([](Player&) {
        // 23:30 UTC plus the 3600 s offset is 00:30 on 1 January 2027 local time. The base year is
        // therefore 2027, and 0_3 holds the 1800 s since that new year.
        EXPECT_EQ(prefs::GetInt("0_33"), 2027);
        EXPECT_EQ(prefs::GetString("0_34"), "01/01 00:30");
        EXPECT_EQ(prefs::GetInt("0_3"), 1800);
        EXPECT_EQ(gameDay, 2);
        EXPECT_EQ(ErrorLog(), "");
    });
}

using TimeService = OnlineGame;

TEST_F(TimeService, DecidesWhetherAClockSetByHandMayLoad)
{
    struct Case {
        std::string reply;
        int status;
        bool loads;
        std::string explanation;
    };
    // The device stands at 12:00:00: a service time 239 s ahead loads, one 241 s ahead is refused
    // with the difference as its explanation. A readable time under status 503 is refused too.
    const Case cases[]{
        {"2026 3 10 12 3 59\n", 200, true, "loaded in"},         {"ok @skipclockz", 200, true, "loaded in"},
        {"2026 3 10 12 4 1", 200, false, "0000/00/00 00:04:01"}, {"2026-03-10 12:00:00", 200, false, "0xE7:01:2"},
        {"2026 13 10 12 0 0", 200, false, "0xE7:02:'"},          {"no", 200, false, "0xE7:03"},
        {"2026 3 10 12 0 0", 503, false, "communication error"},
    };
    for (const Case& gate : cases) {
        SCOPED_TRACE(gate.reply);
        Device byHand;
        byHand.options.service = service.Address();
        byHand.options.automaticTime = 0;
        service.Answer("time.php", gate.reply, gate.status);
        byHand.Run([&](Player& player) {
            player.WaitUntil([] { return loaded || varlist::globalFailure; }, 10);
            EXPECT_EQ(loaded, gate.loads);
            // A refused start must leave no key of slot 0 behind.
            EXPECT_EQ(prefs::KeysWithPrefix("0_").empty(), !gate.loads);
            EXPECT_THAT(varlist::debugText.GetText() + ErrorLog(), HasSubstr(gate.explanation));
            if (!gate.loads)
                player.Expect("mainText", "TIME CANNOT BE SYNCHRONIZED");
        });
    }
}

TEST_F(TimeService, IsAskedOnceDuringPlayAndOnlyLogged)
{
    // The reply is a day ahead of the device, yet play goes on: here the difference reaches the
    // log and nothing else.
    service.Answer("time.php", "2026 3 11 12 2 0");
    device.Run([](Player& player) {
        player.Wait(250);
        EXPECT_FALSE(varlist::globalFailure);
        EXPECT_THAT(ErrorLog(), HasSubstr("[info] serv:2026/3/11 12:2:0|dev:2026/03/10 12:0"));
    });
    EXPECT_EQ(service.Requests("time.php").size(), 1u);
}

} // namespace
