/*
 * Keeps time for one voice per clip by working out its position from a marked point, the real-time
 * clock and the pitch, so playing and seeking behave the same with no device. A Source is an index
 * into a list of voices that only grows. Once output is enabled, starting a voice also opens a
 * stream, and Update feeds the open streams each frame until they run out.
 */
#include "platform/audio.h"

#include "platform/audio_output.h"
#include "platform/clocks.h"
#include "platform/resources.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace audio {
namespace {

constexpr double SILENCE_BEFORE_REST = 2;

bool outputEnabled = false;
float masterVolume = 1;
double lastHeardAt = 0;

struct Voice {
    std::string name;
    std::string path;
    float duration = 0;
    float volume = 1;
    float pitch = 1;
    int playCount = 0;
    bool started = false;
    float markPosition = 0; ///< where in the clip it was at `markTime`
    double markTime = 0;
    std::unique_ptr<Stream> stream;

    // Marked at 2 seconds with pitch 1.5, a voice is at 2 + 4 * 1.5 = 8 seconds four seconds
    // later.
    float Position() const { return markPosition + static_cast<float>(clocks::RealTime() - markTime) * pitch; }
    // Nothing clears the started flag at the end of a clip; passing the duration is what ends it.
    bool IsPlaying() const { return started && Position() < duration; }

    void Mark(float position)
    {
        markPosition = position;
        markTime = clocks::RealTime();
    }

    void PlayFrom(float position);

    void Stop()
    {
        started = false;
        stream.reset();
    }
};

// A deque, because adding at its end leaves the voices where they are and the pointers in sounding
// stay valid. A vector would move them as it grew.
std::deque<Voice> voices;
/// The voices that were given a stream since the last frame or still had one then; only they are fed.
std::vector<Voice*> sounding;

void Voice::PlayFrom(float position)
{
    started = true;
    Mark(position);
    stream = outputEnabled ? Stream::Open(path, position) : nullptr;
    // A voice restarted before the next Update is still listed; a second entry would feed its
    // stream twice a frame.
    if (stream && std::ranges::find(sounding, this) == sounding.end())
        sounding.push_back(this);
}

Voice& VoiceAt(int index)
{
    if (index < 0)
        throw std::logic_error("an empty sound handle was used");
    return voices.at(static_cast<std::size_t>(index));
}

} // namespace

Source Source::Load(std::string_view name)
{
    if (const auto known = std::ranges::find(voices, name, &Voice::name); known != voices.end())
        return Source(static_cast<int>(known - voices.begin()));
    const std::string path = resources::Path("sounds/" + std::string(name) + ".ogg");
    if (!std::filesystem::exists(path))
        throw std::runtime_error("cannot read " + path);
    // Reading the length now makes a missing or damaged clip stop the start, not a frame long after; it comes from
    // the container, which is quicker than starting a decoder for every clip.
    const float duration = ClipDuration(path);
    if (duration <= 0)
        throw std::runtime_error(path + " holds no sound");
    voices.push_back({.name = std::string(name), .path = path, .duration = duration});
    return Source(static_cast<int>(voices.size()) - 1);
}

const std::string& Source::Name() const
{
    return VoiceAt(index_).name;
}

void Source::Play() const
{
    VoiceAt(index_).PlayFrom(0);
    ++VoiceAt(index_).playCount;
}

void Source::Stop() const
{
    VoiceAt(index_).Stop();
}

bool Source::IsPlaying() const
{
    return VoiceAt(index_).IsPlaying();
}

int Source::PlayCount() const
{
    return VoiceAt(index_).playCount;
}

float Source::Position() const
{
    return IsPlaying() ? VoiceAt(index_).Position() : 0;
}

void Source::SetPosition(float seconds) const
{
    // A silent voice ignores the call. Going through PlayFrom and not Play keeps a seek out of the
    // play count.
    if (IsPlaying())
        VoiceAt(index_).PlayFrom(std::max(seconds, 0.f));
}

void Source::SetVolume(float volume) const
{
    VoiceAt(index_).volume = volume;
}

float Source::Pitch() const
{
    return VoiceAt(index_).pitch;
}

void Source::SetPitch(float pitch) const
{
    Voice& voice = VoiceAt(index_);
    // The position is fixed at the old pitch first. Otherwise four seconds played at pitch 1 would
    // count as eight once the pitch became 2.
    voice.Mark(voice.Position());
    voice.pitch = pitch;
}

float MasterVolume()
{
    return masterVolume;
}

void SetMasterVolume(float volume)
{
    masterVolume = volume;
}

void EnableOutput()
{
    outputEnabled = true;
}

void Update()
{
    if (!outputEnabled)
        return;
    // A voice that was stopped has no stream and leaves the list here, as does one whose stream
    // has run out.
    std::erase_if(sounding, [](Voice* voice) {
        if (voice->stream && voice->stream->Feed(std::clamp(voice->volume * masterVolume, 0.f, 1.f), voice->pitch)) {
            lastHeardAt = clocks::RealTime();
            return false;
        }
        voice->stream.reset();
        return true;
    });
    if (clocks::RealTime() - lastHeardAt > SILENCE_BEFORE_REST)
        RestDevice();
}

void StopAll()
{
    for (Voice& voice : voices)
        voice.Stop();
    RestDevice();
}

void CloseOutput()
{
    // Drops every stream first, which closing the device requires.
    StopAll();
    CloseDevice();
    outputEnabled = false;
}

} // namespace audio
