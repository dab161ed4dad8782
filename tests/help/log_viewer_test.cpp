#include "help/console/log_viewer.h"

#include "base/utf8.h"

#include <gtest/gtest.h>

namespace theGame {
namespace {

using Messages = std::vector<std::string>;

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
    EXPECT_EQ(ListLogMessages({"żółć", "żółty"}, 0, 4), "0 żółć\r\n1 żół\r");
    EXPECT_EQ(utf8::Length(ListLogMessages(Messages(5000, "żółć"), 0, 52)), MAX_LIST_LENGTH);
}

} // namespace
} // namespace theGame
