#pragma once

#include "engine/media/Sound.h"

namespace engine {

/// Names one playing of a sound. 0 is none, and a number is never used twice.
using VoiceId = std::uint32_t;
/// The left and the right sample of one moment, at `Sound::kSampleRate`.
using StereoFrame = std::array<std::int16_t, 2>;

/// The loudspeaker's end of `AudioSystem`, which decides what sounds, for how long and how loud. This base class is the
/// driver of a game that runs unheard.
class AudioDriver {
public:
    struct Playback {
        float pitch = 1;
        bool loop = false;
        /// Decoded as it plays. There is one stream, so it replaces the one before.
        bool streamed = false;
    };
    struct Level {
        float gain = 0;
        /// From -1 (left) to 1.
        float pan = 0;

        bool operator==(const Level&) const = default;
    };

    virtual ~AudioDriver() = default;

    /// The default output device. Throws `std::runtime_error` when there is none.
    static std::unique_ptr<AudioDriver> OpenDevice();

    virtual void Start(VoiceId, const Sound&, const SoundVariation&, Playback, Level) {}
    virtual void StartFrames(VoiceId, std::vector<StereoFrame>, Level) {}
    virtual void SetLevel(VoiceId, Level) {}
    virtual void SetPaused(VoiceId, bool) {}
    virtual void Stop(VoiceId) {}
};

} // namespace engine
