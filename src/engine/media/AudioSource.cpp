/*
 * Ties the component to at most one voice of AudioSystem, held in mVoice, where 0 means none.
 */
#include "engine/media/AudioSource.h"

#include "engine/media/AudioSystem.h"
#include "engine/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(AudioSource)

void AudioSource::Play()
{
    // Stopping comes before the check, so Play on a disabled component still silences what it had
    // started.
    Stop();
    if (!IsActiveAndEnabled())
        return;
    SceneObject* source = mPositional ? &Object() : nullptr;
    mVoice = AudioSystem::Get().Play(mClip, {.volume = mVolume, .loop = mLoop, .source = source, .follow = true});
}

void AudioSource::Stop()
{
    if (mVoice)
        AudioSystem::Get().Stop(std::exchange(mVoice, 0));
}

bool AudioSource::IsPlaying() const
{
    return AudioSystem::Get().IsPlaying(mVoice);
}

void AudioSource::SetVolume(float volume)
{
    // Kept for the next Play as well as applied to the current voice.
    mVolume = volume;
    AudioSystem::Get().SetVolume(mVoice, volume);
}

void AudioSource::OnEnable()
{
    if (mPlayOnEnable)
        Play();
}

} // namespace engine
