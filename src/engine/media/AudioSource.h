#pragma once

#include "engine/media/AudioDriver.h"
#include "engine/scene/Component.h"

namespace engine {

/// A sound or a song that belongs to an object, and stops when that is disabled.
class AudioSource final : public Component {
public:
    SoundName mClip;
    float mVolume = 1;
    bool mLoop = false;
    bool mPlayOnEnable = false;
    /// Heard from where the object is, rather than from everywhere.
    bool mPositional = false;

    /// From the beginning, also when it is playing.
    void Play();
    void Stop();
    bool IsPlaying() const;
    void SetVolume(float volume);

    void OnFieldsChanged() override { SetVolume(mVolume); }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    VoiceId mVoice = 0;
};
BOOST_DESCRIBE_STRUCT(AudioSource, (Component), (mClip, mVolume, mLoop, mPlayOnEnable, mPositional, Play, Stop))

} // namespace engine
