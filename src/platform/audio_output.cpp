#include "platform/audio_output.h"

#include "base/numeric.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace audio {
namespace {

/// Together over a second, which outlasts a slow frame.
constexpr int BUFFERS = 6;
constexpr sf_count_t FRAMES_PER_BUFFER = 8192;

using ClipFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

struct Device {
    bool tried = false;
    bool resting = false;
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
} device;

bool WakeDevice()
{
    if (!std::exchange(device.tried, true)) {
        device.handle = alcOpenDevice(nullptr);
        device.context = device.handle ? alcCreateContext(device.handle, nullptr) : nullptr;
        alcMakeContextCurrent(device.context);
    }
    if (std::exchange(device.resting, false))
        alcDeviceResumeSOFT(device.handle);
    return device.context != nullptr;
}

/// The page header of the Ogg container: "OggS", version, flags, granule position, stream, sequence, checksum and
/// the number of segments, whose sizes follow.
constexpr std::size_t PAGE_HEADER = 27;
constexpr std::string_view CAPTURE = "OggS";
constexpr std::string_view VORBIS_IDENTIFICATION = "\x01vorbis";
/// The last page of a clip is at most this long; its granule position counts the clip's samples.
constexpr std::size_t LONGEST_PAGE = PAGE_HEADER + 255 + 255 * 255;
/// A page whose packets all go on in the next one has no granule position.
constexpr std::uint64_t NO_POSITION = ~std::uint64_t{0};

std::uint64_t LittleEndian(std::string_view bytes)
{
    std::uint64_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

/// Whether a whole page starts at `at` of `bytes`.
bool IsWholePage(std::string_view bytes, std::size_t at)
{
    const std::string_view page = bytes.substr(at);
    if (page.size() < PAGE_HEADER || !page.starts_with(CAPTURE))
        return false;
    const auto segments = static_cast<unsigned char>(page[PAGE_HEADER - 1]);
    if (page.size() < PAGE_HEADER + segments)
        return false;
    std::size_t length = PAGE_HEADER + segments;
    for (const char size : page.substr(PAGE_HEADER, segments))
        length += static_cast<unsigned char>(size);
    return length <= page.size();
}

/// Reads the length of an Ogg Vorbis clip from its first and last pages, without decoding it: the sample rate is in
/// the first packet, and the granule position of the last page counts the samples.
std::optional<float> OggVorbisDuration(std::istream& file)
{
    std::string head(PAGE_HEADER + 255 + 16, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(file.gcount()));
    if (head.size() < PAGE_HEADER + 1 || head.compare(0, CAPTURE.size(), CAPTURE) != 0)
        return std::nullopt;
    const std::size_t packet = PAGE_HEADER + static_cast<unsigned char>(head[PAGE_HEADER - 1]);
    constexpr std::size_t RATE_AT = 12; // after the packet's kind, "vorbis", the version and the channels
    if (head.size() < packet + RATE_AT + 4 || head.compare(packet, VORBIS_IDENTIFICATION.size(), VORBIS_IDENTIFICATION))
        return std::nullopt;
    const std::uint64_t rate = LittleEndian(std::string_view(head).substr(packet + RATE_AT, 4));
    const std::string_view stream = std::string_view(head).substr(14, 4);

    file.clear();
    file.seekg(0, std::ios::end);
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(0, file.tellg()));
    const std::size_t tailStart = size - std::min(size, LONGEST_PAGE);
    std::string tail(size - tailStart, '\0');
    file.seekg(static_cast<std::streamoff>(tailStart));
    if (!file.read(tail.data(), static_cast<std::streamsize>(tail.size())) || rate == 0)
        return std::nullopt;
    // The last page of the clip's own stream that ends a packet.
    for (std::size_t end = tail.size(); end > 0;) {
        const std::size_t at = tail.rfind(CAPTURE, end - 1);
        if (at == std::string::npos)
            break;
        end = at;
        const std::string_view page = std::string_view(tail).substr(at);
        if (!IsWholePage(tail, at) || page.substr(14, 4) != stream)
            continue;
        if (const std::uint64_t samples = LittleEndian(page.substr(6, 8)); samples != NO_POSITION)
            return base::Divide(static_cast<float>(samples), static_cast<float>(rate));
    }
    return std::nullopt;
}

} // namespace

struct Stream::State {
    ClipFile file{nullptr, sf_close};
    SF_INFO info{};
    ALuint source = 0;
    std::array<ALuint, BUFFERS> buffers{};

    void Queue(ALuint buffer) const
    {
        std::vector<short> samples(static_cast<std::size_t>(FRAMES_PER_BUFFER * info.channels));
        const sf_count_t frames = sf_readf_short(file.get(), samples.data(), FRAMES_PER_BUFFER);
        if (frames <= 0)
            return;
        alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(frames * info.channels * sizeof(short)), info.samplerate);
        alSourceQueueBuffers(source, 1, &buffer);
    }

    ALint Query(ALenum what) const
    {
        ALint value = 0;
        alGetSourcei(source, what, &value);
        return value;
    }
};

Stream::Stream(std::unique_ptr<State> state) : state_(std::move(state)) {}

std::unique_ptr<Stream> Stream::Open(const std::string& path, float fromSecond)
{
    if (!WakeDevice())
        return nullptr;
    auto state = std::make_unique<State>();
    state->file.reset(sf_open(path.c_str(), SFM_READ, &state->info));
    const auto firstFrame = base::Trunc<sf_count_t>(fromSecond * static_cast<float>(state->info.samplerate));
    if (!state->file || (firstFrame > 0 && sf_seek(state->file.get(), firstFrame, SEEK_SET) < 0))
        return nullptr;
    alGenSources(1, &state->source);
    alGenBuffers(BUFFERS, state->buffers.data());
    for (const ALuint buffer : state->buffers)
        state->Queue(buffer);
    return std::unique_ptr<Stream>(new Stream(std::move(state)));
}

Stream::~Stream()
{
    alDeleteSources(1, &state_->source);
    alDeleteBuffers(BUFFERS, state_->buffers.data());
}

bool Stream::Feed(float gain, float pitch)
{
    alSourcef(state_->source, AL_GAIN, gain);
    alSourcef(state_->source, AL_PITCH, pitch);
    // Asked first: a source that runs dry after this must not replay the buffers that it has just finished.
    const bool starved = state_->Query(AL_SOURCE_STATE) != AL_PLAYING;
    for (ALint played = state_->Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(state_->source, 1, &buffer);
        state_->Queue(buffer);
    }
    if (state_->Query(AL_BUFFERS_QUEUED) == 0)
        return false;
    if (starved)
        alSourcePlay(state_->source);
    return true;
}

float ClipDuration(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::optional<float> seconds = file ? OggVorbisDuration(file) : std::nullopt;
    if (!seconds)
        throw std::runtime_error("cannot read " + path);
    return *seconds;
}

void RestDevice()
{
    if (device.context && !std::exchange(device.resting, true))
        alcDevicePauseSOFT(device.handle);
}

void CloseDevice()
{
    if (device.context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(device.context);
    }
    if (device.handle)
        alcCloseDevice(device.handle);
    device = {};
}

} // namespace audio
