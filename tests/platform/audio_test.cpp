/*
 * Holds audio::ClipDuration against libsndfile: for shipped clips the two lengths must be the same
 * float, a clip cut in half must come out shorter but above zero, and bytes that hold no Vorbis
 * stream must throw. The damaged inputs are made from one shipped clip and go through a temporary
 * file that the fixture names and removes.
 */
#include "platform/audio_output.h"
#include "platform/resources.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

/// The length that the decoder gives once it has read the clip's headers.
float DecodedDuration(const std::string& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    // A clip that the decoder refuses gives -1, which cannot pass for a length, since the test
    // also wants more than 0.
    if (!file)
        return -1;
    sf_close(file);
    return static_cast<float>(info.frames) / static_cast<float>(info.samplerate);
}

std::string Bytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class ClipLength : public testing::Test {
protected:
    std::string Write(const std::string& bytes)
    {
        // The unnamed stream dies at the end of this statement, which flushes and closes the file
        // before its path is handed on.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    void TearDown() override { fs::remove(path); }

    /// Each test has a file of its own: the tests run side by side in processes of their own.
    const std::string path = testing::TempDir() + "gridwright-clip-" +
                             testing::UnitTest::GetInstance()->current_test_info()->name() + ".ogg";

    const std::string shipped = resources::Path("sounds/soundStartup.ogg");
};

TEST_F(ClipLength, OfEveryShippedClipIsTheDecodersToTheSample)
{
    const std::vector<std::string> clips = resources::List("sounds");
    ASSERT_FALSE(clips.empty());
    for (const std::string& clip : clips) {
        const std::string path = resources::Path("sounds/" + clip);
        EXPECT_EQ(audio::ClipDuration(path), DecodedDuration(path)) << clip;
        EXPECT_GT(audio::ClipDuration(path), 0) << clip;
    }
}

TEST_F(ClipLength, OfACutClipEndsWithItsLastWholePage)
{
    const std::string whole = Bytes(shipped);
    const float length = audio::ClipDuration(Write(whole.substr(0, whole.size() / 2)));
    EXPECT_GT(length, 0);
    EXPECT_LT(length, audio::ClipDuration(shipped));
}

TEST_F(ClipLength, OfWhatIsNoVorbisClipIsAnError)
{
    std::string opus = Bytes(shipped);
    // Seven bytes replace seven, so the page keeps its length and only the codec's mark changes.
    // If the mark were not found, replace would throw std::out_of_range.
    opus.replace(opus.find("\x01vorbis"), 7, "OpusHea");
    const std::string cases[] = {
        "",
        "RIFF....WAVEfmt ",
        Bytes(shipped).substr(0, 40), // the first page cut short
        opus,
    };
    for (const std::string& bytes : cases)
        EXPECT_THROW(audio::ClipDuration(Write(bytes)), std::runtime_error) << bytes.size() << " bytes";
    EXPECT_THROW(audio::ClipDuration(testing::TempDir() + "no-such-clip.ogg"), std::runtime_error);
}

} // namespace
