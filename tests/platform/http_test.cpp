/*
 * Sends transfers to a loopback service that the fixture owns, then compares what Poll reports
 * with what the service received. Await polls a transfer until it leaves Pending or patience runs
 * out, and the reply and the recorded requests are read after that. The service address is a
 * setting shared by the whole http module, so the fixture sets it before a test and clears it
 * afterwards.
 */
#include "platform/http.h"
#include "support/loopback_service.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using http::Progress;

class Http : public testing::Test {
protected:
    void SetUp() override { http::SetServiceAddress(service.Address()); }
    void TearDown() override { http::SetServiceAddress(""); }

    static Progress Await(http::Transfer& transfer, std::chrono::milliseconds patience = 60s)
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (transfer.Poll() == Progress::Pending && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        // After the deadline this still gives Pending, so a stuck transfer fails the test instead
        // of hanging it.
        return transfer.Poll();
    }

    test::LoopbackService service;
};

TEST_F(Http, AFormIsEncodedInOrder)
{
    service.Answer("a.php", "reply\n");
    http::Transfer transfer("a.php?l=3", {{{"z", "&+%=# \"¢"}, {"a", ""}}});
    ASSERT_EQ(Await(transfer), Progress::Complete);
    EXPECT_EQ(transfer.ReplyText(), "reply\n");
    // The cent sign is two bytes in UTF-8 and so becomes two escapes, and an empty value keeps its
    // name and equals sign.
    EXPECT_EQ(service.Requests("a.php?l=3").at(0).body, "z=%26%2B%25%3D%23%20%22%C2%A2&a=");
}

TEST_F(Http, TheWebLibraryIsLoadedByTheFirstRequest)
{
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so asking does not
    // load it.
    const auto loaded = [] { return dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD) != nullptr; };
    ASSERT_FALSE(loaded());
    service.Answer("a", "1");
    http::Transfer transfer("a");
    EXPECT_TRUE(loaded());
    EXPECT_EQ(Await(transfer), Progress::Complete);
}

TEST_F(Http, AFileTravelsUnchanged)
{
    // The s suffix keeps the zero byte, at which a plain literal would end.
    const std::string bytes = "\x89PNG\r\n\0"s + std::string(300000, '\xfe');
    http::Transfer transfer("up", {{{"str", "hello"}}, http::FilePart{"png", "shot.png", "image/png", bytes}});
    ASSERT_EQ(Await(transfer), Progress::Complete);
    EXPECT_GT(transfer.UploadedBytes(), std::ssize(bytes));

    const auto request = service.Requests("up").at(0);
    EXPECT_EQ(request.Field("str"), "hello");
    EXPECT_TRUE(request.Field("png") == bytes);
    EXPECT_EQ(request.parts.find("png")->second.filename, "shot.png");
    EXPECT_EQ(request.parts.find("png")->second.content_type, "image/png");
}

TEST_F(Http, BadAnswersAreFailures)
{
    service.Answer("error", "1", 500);
    service.Answer("moved", "1", 302);
    service.Answer("endless", std::string(2 << 20, 'x'));
    for (const char* path : {"error", "moved", "endless"}) {
        http::Transfer transfer(path);
        EXPECT_EQ(Await(transfer), Progress::Failed) << path;
    }
    for (const char* address : {"", "http://127.0.0.1:1", "file:///etc"}) {
        http::SetServiceAddress(address);
        http::Transfer transfer("hostname");
        EXPECT_EQ(Await(transfer), Progress::Failed) << address;
    }
    // Each transfer above was destroyed at the end of its round, so nothing may still count as
    // running.
    EXPECT_FALSE(http::Busy());
}

TEST_F(Http, ASilentServiceIsWaitedForUntilTheTransferIsDropped)
{
    service.Answer("slow", "", test::LoopbackService::HANG);
    {
        http::Transfer transfer("slow");
        EXPECT_EQ(Await(transfer, 50ms), Progress::Pending);
        EXPECT_TRUE(http::Busy());
    }
    EXPECT_FALSE(http::Busy());
}

} // namespace
