#include "platform/audio_output.h"

#include "base/numeric.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <array>
#include <stdexcept>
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
    SF_INFO info{};
    if (!ClipFile(sf_open(path.c_str(), SFM_READ, &info), sf_close))
        throw std::runtime_error("cannot read " + path);
    return base::Divide(static_cast<float>(info.frames), static_cast<float>(info.samplerate));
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
