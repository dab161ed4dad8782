/*
 * Checks the log viewer's text functions and the method timer without opening a page.
 * ReadLogMessages splits a log into messages, and ListLogMessages numbers and cuts them for
 * display. The timer writes to stderr, so its tests capture that stream.
 */
#include "help/console/log_viewer.h"

#include "base/utf8.h"
#include "help/console/method_timer.h"
#include "ui/lang/loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace theGame {
namespace {

using Messages = std::vector<std::string>;

// Text before the first stamp and a line with a broken stamp are dropped. Line breaks inside a
// message become blanks.
TEST(LogViewer, JoinsTheLinesOfAMessageAndShortensItsStamp)
{
    const std::string log = "junk\r\n[2025/01/02 03:04:05] hello\r\n[2025/01/02 03:04:06] two\nlines\r\n[cut off\r\n";
    EXPECT_EQ(ReadLogMessages(log, false), (Messages{"hello ", "two lines "}));
    EXPECT_EQ(ReadLogMessages(log, true), (Messages{"[2025/01/02] hello ", "[2025/01/02] two lines "}));
}

TEST(LogViewer, SkippedMessagesKeepTheirNumbers)
{
    const Messages messages{"a", "b", "c"};
    EXPECT_EQ(ListLogMessages(messages, 1, 52), "1 b\r\n2 c\r");
    EXPECT_EQ(ListLogMessages(messages, 3, 52), "null");
    EXPECT_EQ(ListLogMessages({}, 0, 52), "null");
}

TEST(LogViewer, CutsCountCharactersNotBytes)
{
    // The limit is 4 characters: żółć fits although it takes 7 bytes, while the longer żółty keeps
    // only 3.
    EXPECT_EQ(ListLogMessages({"żółć", "żółty"}, 0, 4), "0 żółć\r\n1 żół\r");
    EXPECT_EQ(utf8::Length(ListLogMessages(Messages(5000, "żółć"), 0, 52)), MAX_LIST_LENGTH);
}

TEST(MethodTimer, WritesTheRealTimeTakenWithEightDecimals)
{
    START_METHOD_TIMER("nap");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    testing::internal::CaptureStderr();
    STOP_METHOD_TIMER();
    const std::string line = testing::internal::GetCapturedStderr();
    EXPECT_THAT(line, testing::MatchesRegex("nap: 0\\.[0-9]{8}s\n"));
    // The first five characters are the label, its colon and a blank.
    EXPECT_GE(std::stod(line.substr(5)), 0.02);
}

TEST(MethodTimer, TimesTheLanguageCheckWhichFindsEveryShippedPartComplete)
{
    testing::internal::CaptureStderr();
    varlist::LoadLanguagesSPECIAL();
    // The pattern must match the whole output, so any further line fails the test.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("loadasset: [0-9]+\\.[0-9]{8}s\n"));
}

} // namespace
} // namespace theGame
