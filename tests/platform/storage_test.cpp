/*
 * Exercises the file layer and the preferences on real files in a temporary folder. The fixture
 * makes a fresh folder for each test and opens it as the data folder, and the tests then work
 * through paths from files::PathOf. Failures are either provoked for real or armed with
 * files::FailNthWrite, whose count is shared state outside the fixture. Calling prefs::Open a
 * second time plays the part of a restart, so what is read after it has to come from the disk.
 */
#include "platform/files.h"
#include "platform/preferences.h"

#include <gmock/gmock.h>

#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

class Storage : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X's in place, which is why it gets the string's own buffer and
        // root then holds the final name.
        root = testing::TempDir() + "gridwright-XXXXXX";
        ASSERT_NE(::mkdtemp(root.data()), nullptr);
        // None of these three levels exists, so opening the data folder has to create the parents
        // too.
        folder = root + "/not/there/yet";
        files::OpenDataFolder(folder);
    }

    void TearDown() override
    {
        // An armed failure would otherwise strike in the next test.
        files::FailNthWrite(0);
        prefs::Close();
        files::CloseDataFolder();
        std::filesystem::remove_all(root);
    }

    std::string root;
    std::string folder;
};

TEST_F(Storage, AFolderThatCannotBeHadIsRefusedByName)
{
    // A plain file cannot have a folder below it, whatever the user's rights, so this also holds
    // for root.
    files::WriteAll(files::PathOf("plain"), "");
    EXPECT_THAT([&] { files::OpenDataFolder(folder + "/plain/below"); },
                ThrowsMessage<files::Error>(HasSubstr("plain/below")));

    // flock ties a lock to the open file description, so a second descriptor conflicts even within
    // one process. That it gets the lock here shows that the refused opening above has let go of
    // the folder.
    const int otherInstance = ::open(folder.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(otherInstance, LOCK_EX | LOCK_NB), 0);
    EXPECT_THAT([&] { files::OpenDataFolder(folder); }, ThrowsMessage<files::Error>(HasSubstr(folder + " is locked")));
    ::close(otherInstance);
    EXPECT_NO_THROW(files::OpenDataFolder(folder));
}

TEST_F(Storage, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    const std::string path = files::PathOf("save");
    // Counting starts here: "old" is write 1 and succeeds, "new" is write 2 and fails.
    files::FailNthWrite(2);
    files::WriteAll(path, "old");
    EXPECT_THAT([&] { files::WriteAll(path, "new"); }, ThrowsMessage<files::Error>(StartsWith("disk full")));
    EXPECT_EQ(files::ReadAll(path), "old");
    // The single entry is "save" itself, so no half-written helper file stayed behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(Storage, RealErrorsBecomeExceptions)
{
    // On Linux every write to /dev/full fails for want of space.
    EXPECT_THAT([] { files::Append("/dev/full", "x"); }, ThrowsMessage<files::Error>(HasSubstr("disk full")));
    EXPECT_THAT([] { files::ReadAll(files::PathOf("absent")); }, ThrowsMessage<files::Error>(HasSubstr("absent")));
    // Linux lets a folder be opened for reading and refuses the read itself, so both steps need
    // their errors checked.
    EXPECT_THROW(files::ReadAll(folder), files::Error);
    EXPECT_NO_THROW(files::Delete(files::PathOf("absent")));
}

TEST_F(Storage, PreferencesKeepTheirValueAndKind)
{
    prefs::Open();
    prefs::SetInt("1_count", -7);
    // A whole float and a text of digits are the values most easily mistaken for an int on the way
    // back.
    prefs::SetFloat("1_factor", 5.0f);
    prefs::SetString("1_digits", "007");
    prefs::SetString("2_gone", "x");
    prefs::SetInt("changed", 1);
    prefs::Flush();
    // These two changes follow the last Flush, so reopening must not lose what is still pending.
    prefs::DeleteKey("2_gone");
    prefs::SetString("changed", "'; DROP TABLE prefs; --");

    prefs::Open();
    EXPECT_EQ(prefs::GetInt("1_count"), -7);
    EXPECT_EQ(prefs::GetFloat("1_factor"), 5.0f);
    EXPECT_EQ(prefs::GetString("1_digits"), "007");
    EXPECT_EQ(prefs::GetString("changed"), "'; DROP TABLE prefs; --");
    EXPECT_FALSE(prefs::HasKey("2_gone"));
    // ElementsAre also checks the order, which is by name and not by insertion.
    EXPECT_THAT(prefs::KeysWithPrefix("1_"), ElementsAre("1_count", "1_digits", "1_factor"));

    // Reading a key as another kind gives the default and converts nothing: "007" does not become
    // 7, nor 5.0 become 5.
    EXPECT_EQ(prefs::GetInt("1_digits"), 0);
    EXPECT_EQ(prefs::GetInt("1_factor"), 0);
    EXPECT_EQ(prefs::GetString("1_count"), "");
}

TEST_F(Storage, ChangesOutliveAFailedCommit)
{
    prefs::Open();
    prefs::SetInt("first", 1);
    files::FailNthWrite(1);
    EXPECT_THROW(prefs::Flush(), files::Error);
    prefs::SetInt("second", 2);
    files::FailNthWrite(1);
    // Unlike Flush, this must not throw when the write fails; an exception here would end the
    // test.
    prefs::CommitChanges();

    prefs::Open();
    // The sum is 3 only when both survived; losing one leaves 2 or 1.
    EXPECT_EQ(prefs::GetInt("first") + prefs::GetInt("second"), 3);
}

TEST_F(Storage, DamagedPreferencesAreSetAsideAndNeverOverwritten)
{
    prefs::Open();
    // The long value makes the file larger than 9000 bytes, so the cut below really removes
    // something.
    prefs::SetString("key", std::string(20000, 'x'));
    prefs::Close();
    const std::string path = files::PathOf("prefs.db");
    const std::string cutShort = files::ReadAll(path).substr(0, 9000);

    // The order matters: each suffix depends on how many damaged files already lie there, and the
    // earlier ones must stay.
    const std::pair<std::string, std::string> cases[]{
        {cutShort, ".damaged"}, {std::string(500, '?'), ".damaged2"}, {"", ".damaged3"}};
    for (const auto& [content, aside] : cases) {
        files::WriteAll(path, content);
        prefs::Open();
        EXPECT_THAT(prefs::DamageReport(), HasSubstr(aside));
        EXPECT_FALSE(prefs::HasKey("key"));
        EXPECT_EQ(files::ReadAll(path + aside), content);
        prefs::Close();
    }
    // With the damaged files moved away, the next opening has nothing to report.
    prefs::Open();
    EXPECT_EQ(prefs::DamageReport(), "");
}

} // namespace
