// The speakers. They only follow the voices of audio.h, which keep their own time.
#pragma once

#include <memory>
#include <string>

namespace audio {

/// One clip being streamed to the device.
class Stream {
public:
    /// Null when there is no device or the clip cannot be read.
    static std::unique_ptr<Stream> Open(const std::string& path, float fromSecond);
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream();

    /// Refills what has been played. False once the clip has been heard to its end.
    bool Feed(float gain, float pitch);

private:
    struct State;
    explicit Stream(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

/// The clip's length in seconds. Throws when it cannot be read.
float ClipDuration(const std::string& path);

/// Stops the device's mixer until the next stream opens.
void RestDevice();
/// All streams must be gone.
void CloseDevice();

} // namespace audio
