// Sound. Without an output device everything here still keeps time, in silence.
#pragma once

#include <string>
#include <string_view>

namespace audio {

/// One voice that plays one clip. Cheap to copy; using an empty one throws.
class Source {
public:
    Source() = default;
    /// The voice of `assets/sounds/<name>.ogg`, the same one for the same name. Throws when the file is missing.
    static Source Load(std::string_view name);

    explicit operator bool() const { return index_ >= 0; }
    bool operator==(const Source&) const = default;
    const std::string& Name() const;

    /// Plays from the start, also when it is playing already.
    void Play() const;
    void Stop() const;
    bool IsPlaying() const;
    /// How often it has been started in this run.
    int PlayCount() const;

    /// Seconds into the clip; 0 when silent. Set it after `Play`.
    float Position() const;
    void SetPosition(float seconds) const;
    void SetVolume(float volume) const;
    /// 1 is the clip's own speed.
    float Pitch() const;
    void SetPitch(float pitch) const;

private:
    explicit Source(int index) : index_(index) {}

    int index_ = -1;
};

float MasterVolume();
void SetMasterVolume(float volume);

/// Lets sounds reach the speakers. The device is opened by the first sound; finding none is no error.
void EnableOutput();
/// Feeds playing music and lets an idle device sleep. Called once a frame.
void Update();
void StopAll();
void CloseOutput();

} // namespace audio
