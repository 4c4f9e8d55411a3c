/*
 * Turns the game's sound requests into calls on the engine's `AudioSystem`, which holds the
 * playing, paused and muted state; nothing is kept here. Positioned sounds go through one helper
 * that insists on a source object, and their start times become plain delays. Audio events are the
 * exception to simple forwarding: a delayed one is queued on the scheduler and then comes back
 * through the same method to be fired.
 */
#include "game/app/SoundManager.h"

#include "engine/media/AudioSystem.h"
#include "game/app/GameManager.h"

namespace game {
namespace {

// Turns a moment on the `Time::Real` clock into a delay. At 100.0, a moment of 102.5 gives 2.5,
// while 99.0 or no moment at all gives 0.
double SecondsUntil(std::optional<double> realTime)
{
    return realTime ? std::max(*realTime - Time::Real(), 0.0) : 0;
}

// Without a source it returns false before reaching the audio system, so a positioned sound is not
// played as one that has no place.
bool PlayFrom(std::string_view name, const PlayOptions& options)
{
    return options.source && AudioSystem::Get().Play(name, options);
}

} // namespace

bool SoundManager::PlaySoundAndForget(std::string_view sType, float volumePercentage)
{
    return AudioSystem::Get().Play(sType, {.volume = volumePercentage});
}

bool SoundManager::PlaySoundAndForgetNetworked(std::string_view sType, bool aIsOwnerOfSound)
{
    return PlaySoundAndForget(sType, aIsOwnerOfSound ? 1 : OTHER_CLIENT_VOLUME_PERCENT);
}

bool SoundManager::PlaySound3DFollowTransformAndForget(std::string_view sType, SceneObject* sourceTrans,
                                                       float volumePercentage, std::optional<float> pitch,
                                                       float delaySoundTime, std::string_view variationName,
                                                       std::optional<double> timeToSchedulePlay)
{
    // The moment is clamped before the delay is added. With a delay of 0.5, a moment 2 seconds
    // ahead gives 2.5, and one 3 seconds past gives 0.5 rather than -2.5.
    return PlayFrom(sType, {.volume = volumePercentage,
                            .pitch = pitch,
                            .delaySeconds = SecondsUntil(timeToSchedulePlay) + delaySoundTime,
                            .variation = std::string(variationName),
                            .source = sourceTrans,
                            .follow = true});
}

bool SoundManager::PlaySound3DAtTransformAndForget(std::string_view sType, SceneObject* sourceTrans,
                                                   float volumePercentage, std::optional<float> pitch,
                                                   float delaySoundTime, std::string_view variationName,
                                                   std::optional<double> timeToSchedulePlay)
{
    // Differs from the following variant only in leaving `follow` at its default.
    return PlayFrom(sType, {.volume = volumePercentage,
                            .pitch = pitch,
                            .delaySeconds = SecondsUntil(timeToSchedulePlay) + delaySoundTime,
                            .variation = std::string(variationName),
                            .source = sourceTrans});
}

void SoundManager::FadeOutAllSoundsOfTransform(SceneObject* sourceTrans, float fadeTime)
{
    if (sourceTrans)
        AudioSystem::Get().StopSoundsOf(*sourceTrans, fadeTime);
}

void SoundManager::StopAllOfSound(std::string_view sType)
{
    AudioSystem::Get().StopSound(sType);
}

void SoundManager::FireCustomEvent(std::string_view customEventName, SceneObject* originObject,
                                   std::optional<float> timeToSchedulePlay, bool logDupe)
{
    const Ref<GameManager> session = GameManager::Instance();
    // Here the time is a span from now, not a moment as in the 3D methods. The test is for
    // presence, so a span of 0 also goes through the scheduler.
    if (timeToSchedulePlay) {
        // The name is copied because the caller's view may be gone when the call runs. Passing no
        // time makes that second call fire at once instead of queueing again.
        auto fire = [name = std::string(customEventName), origin = Ref(originObject), logDupe] {
            FireCustomEvent(name, origin, std::nullopt, logDupe);
        };
        Scheduler::Current().CallAfter(*timeToSchedulePlay, {session.Get(), std::move(fire)});
        return;
    }

    if (!originObject && session)
        originObject = &session->Object();
    // `FireEvent` must stay on the left of `&&`: with the operands swapped, an event would not
    // fire at all unless `logDupe` was set.
    if (!AudioSystem::Get().FireEvent(customEventName, originObject) && logDupe)
        Log::Warning("the audio event '{}' has already fired in this frame", customEventName);
}

void SoundManager::TriggerPlaylistClip(std::string_view clipName)
{
    AudioSystem::Get().PlaySong(clipName);
}

void SoundManager::StartPlaylist(std::string_view playlistName)
{
    AudioSystem::Get().StartPlaylist(playlistName);
}

bool SoundManager::IsSongPlaying(std::string_view playlistControllerName, std::string_view songName)
{
    AudioSystem& audio = AudioSystem::Get();
    // An empty name is refused first, or it would match an empty current song.
    return !songName.empty() && audio.CurrentSong() == songName &&
           audio.PlaylistControllerName() == playlistControllerName;
}

void SoundManager::StopEverything()
{
    AudioSystem::Get().StopAll();
}

void SoundManager::PauseEverything()
{
    AudioSystem::Get().SetPaused(true);
}

void SoundManager::UnPauseEverything()
{
    AudioSystem::Get().SetPaused(false);
}

// The result has three states. Used directly as a condition it tells whether a value was set, not
// whether the effects are muted, so callers must look at the value inside.
std::optional<bool> SoundManager::MixerMuted()
{
    return AudioSystem::Get().EffectsMuted();
}

void SoundManager::SetMixerMuted(bool muted)
{
    AudioSystem::Get().SetEffectsMuted(muted);
}

std::optional<bool> SoundManager::MusicMuted()
{
    return AudioSystem::Get().MusicMuted();
}

void SoundManager::SetMusicMuted(bool muted)
{
    AudioSystem::Get().SetMusicMuted(muted);
}

} // namespace game
