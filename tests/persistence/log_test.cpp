/*
 * Follows a logged line into the error log, the queue of unsent lines and the upload, and covers
 * the web requests beneath and the installation id sent with them. A loopback service plays the
 * server: tests set its answers before a run and read the requests it received afterwards. The
 * queue outlives a run, so what one run could not send is sent by the next on the same device.
 */
#include "persistence/online_game.h"

#include "persistence/installation_id.h"
#include "persistence/log/error_log.h"
#include "persistence/log/report_switch.h"
#include "persistence/log/unsent_logs.h"
#include "persistence/online/startup_request.h"
#include "persistence/online/web_request.h"
#include "platform/debug_log.h"

namespace {

using namespace test;
using namespace theGame;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

TEST(ErrorLog, DropsRepeatsFloodsAndAllAfterThirteen)
{
    Play([](Player& player) {
        // "disk" is dropped because an earlier line contains it, but "disk trouble again" says
        // more than the earlier line and stays. Of the two egl lines the first is accepted,
        // whatever the case of the second.
        for (const char* text : {"disk trouble", "disk", "disk trouble again", "[egl] lost", "[EGL] lost again"})
            ToLog(text);
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            ToLog(std::string("line ") + letter);
        player.Wait(0.1);

        const auto lines = files::ReadLines(LOG_PATH_FILE);
        EXPECT_THAT(ErrorLog(), StartsWith("[2026/03/10 12:00:00] disk trouble\r\n"
                                           "[2026/03/10 12:00:00] disk trouble again\r\n"
                                           "[2026/03/10 12:00:00] line A\r\n"));
        // Thirteen lines are accepted: two about the disk, one egl line and line A to line J. The
        // egl line goes to the upload queue but not to the file, which leaves 12 here and 13 in
        // the queue.
        EXPECT_THAT(lines, SizeIs(12));
        EXPECT_THAT(unsentLogsHandle->list, AllOf(SizeIs(13), Contains("[egl] lost")));
    });
}

using Reports = OnlineGame;

TEST_F(Reports, QueuedLinesAreResentOnceTheServiceAnswers)
{
    service.Answer("purchaseenabled.php", "", 503);
    // An upload counts as delivered when the reply is "1"; "busy" leaves the line in the queue
    // although the request itself succeeded.
    service.Answer("b_2d60e41b.php?ver=2.0.0", "busy");
    device.Run([](Player& player) {
        for (char letter = 'A'; letter <= 'G'; ++letter)
            ToLog(std::string("line ") + letter);
        AwaitReplies(player);
    });
    EXPECT_THAT(Sent("b_2d60e41b.php", "str"),
                Contains(testing::MatchesRegex(R"(line A \( 1 \| 0\.[0-9]{2} \| .+ \| .+ \))")));

    service.Answer("", "1");
    device.Run([](Player& player) {
        AwaitReplies(player);
        // Five of the seven queued lines go out at once; the last two follow in a later batch,
        // hence the wait of 11 s.
        EXPECT_THAT(unsentLogsHandle->list, SizeIs(2));
        player.Wait(11);
        AwaitReplies(player);
        EXPECT_THAT(unsentLogsHandle->list, IsEmpty());
        // Sending a line again must not write it to the log again.
        EXPECT_THAT(files::ReadLines(LOG_PATH_FILE), SizeIs(7));
    });
    // Seven first attempts and seven repeats make 14; the repeats are marked with "* ".
    EXPECT_THAT(Sent("b_2d60e41b.php", "str"), AllOf(SizeIs(14), Contains(StartsWith("* line ")).Times(7)));
}

TEST_F(Reports, NothingIsUploadedOnceThePlayerSwitchesThemOff)
{
    device.Run([](Player& player) {
        // Showing the rate window switches uploads off here. The line is still written to the
        // file, but it is not queued.
        networkScript::ShowRateWindow();
        ToLog("private");
        AwaitReplies(player);
        EXPECT_THAT(ErrorLog(), HasSubstr("private"));
        EXPECT_THAT(unsentLogsHandle->list, IsEmpty());
    });
    EXPECT_THAT(service.Requests("b_2d60e41b.php"), IsEmpty());
}

TEST_F(Reports, TheStartUpReplySwitchesTheOnlineFeatures)
{
    service.Answer("purchaseenabled.php?l=1", "PurchaseEnabled,BACKUPDISABLED");
    device.Run([](Player& player) {
        // Bug tracking stays off until the start-up reply has arrived. The reply's words are
        // matched whatever their case.
        EXPECT_TRUE(bugTrackerDisabled);
        AwaitReplies(player);
        EXPECT_TRUE(webRequest1Success && backupDisabled && !bugTrackerDisabled);
        EXPECT_FALSE(scene::Find("/Canvas/upPanel/partManager/Panel/Panel/purchaseenabled").Active());
    });
    device.Run(AwaitReplies);
    // The first start reports 1 and the second 0, while both send the id stored in gp.ci.
    EXPECT_THAT(Sent("purchaseenabled.php", "firststartup"), ElementsAre("1", "0"));
    EXPECT_THAT(Sent("purchaseenabled.php", "id2"), testing::Each(files::ReadAll(device.File("gp.ci"))));
}

using WebRequest = OnlineGame;

TEST_F(WebRequest, GivesUpAfterSixSecondsWithTheSpinnerShowing)
{
    service.Answer("slow", "", LoopbackService::HANG);
    device.Run([](Player& player) {
        player.Wait(2);
        // The test advances the requests by hand from here on, so the time limit does not depend
        // on how fast the silent service is.
        http::RunInLockStep(0);
        int failures = 0;
        myWebRequest::SendRequest({.path = "slow", .RequestFailed = [&] { ++failures; }});
        myWebRequest::StepRequests(5.99f);
        EXPECT_TRUE(myWebRequest::SpinnerShown() && failures == 0);
        // 5.99 s were still within the limit; this step brings the total to 6.99 s and fails the
        // request exactly once.
        myWebRequest::StepRequests(1);
        EXPECT_TRUE(!myWebRequest::SpinnerShown() && failures == 1);
    });
}

TEST_F(WebRequest, AHandlerThatThrowsRunsOnceAndIsLogged)
{
    device.errorsExpected = true;
    device.Run([](Player& player) {
        myWebRequest::SendRequest(
            {.path = "any", .RequestSuccess = [](const auto&) { throw std::runtime_error("handler broke"); }});
        AwaitReplies(player);
        // One error means that the handler was not called again after it threw.
        EXPECT_EQ(debuglog::ErrorCount(), 1);
        EXPECT_THAT(ErrorLog(), HasSubstr("handler broke"));
    });
}

TEST(InstallationId, EitherCopyRestoresTheOtherAndTwoThatDifferAreReplaced)
{
    Device().Prepare([] {
        const std::string path = files::PathOf("gp.ci");
        LOG_PATH_FILE = files::PathOf("error_log.txt");
        files::WriteAll(path, "from-the-file");
        // The id exists only in the file, and this call copies it to the preferences. After the
        // file is deleted, the second call restores it from there.
        GPCI::Check();
        files::Delete(path);
        GPCI::Check();
        EXPECT_EQ(GPCI::gpci, "from-the-file");
        EXPECT_EQ(files::ReadAll(path), "from-the-file");
        EXPECT_FALSE(GPCI::created);

        // The added line break makes the two copies differ. Neither is then believed: a new id of
        // 16 printable characters replaces both.
        files::Append(path, "\n");
        GPCI::Check();
        EXPECT_TRUE(GPCI::created);
        EXPECT_THAT(files::ReadAll(path), AllOf(testing::MatchesRegex("[!-~]{16}"), prefs::GetString("gpci")));
        EXPECT_THAT(ErrorLog(),
                    AllOf(HasSubstr("0xF3:A2:False"), HasSubstr("0xF3:A2:True"), HasSubstr("0xF3:A1:'from")));
    });
}

} // namespace
