#pragma once

#include "game/app/SoundNames.h"

namespace game {

/// The game's one door to sound effects, audio events and music. A name that has no sound plays nothing. The code
/// gives the names that SoundNames.h declares, and content its own, which the packer checks as it reads them; a bare
/// text does not compile.
class SoundManager {
public:
    static constexpr float OTHER_CLIENT_VOLUME_PERCENT = 0.25f;

    // A bare text would escape the packer's look-up.
    template <class... Rest>
    static bool PlaySoundAndForget(const char*, Rest&&...) = delete;
    template <class... Rest>
    static bool PlaySoundAndForgetNetworked(const char*, Rest&&...) = delete;
    template <class... Rest>
    static bool PlaySound3DFollowTransformAndForget(const char*, Rest&&...) = delete;
    template <class... Rest>
    static bool PlaySound3DAtTransformAndForget(const char*, Rest&&...) = delete;
    template <class... Rest>
    static void FireCustomEvent(const char*, Rest&&...) = delete;
    static void StopAllOfSound(const char*) = delete;
    static void TriggerPlaylistClip(const char*) = delete;
    static bool IsSongPlaying(std::string_view, const char*) = delete;

    /// True when it played. A volume of 1 is full.
    static bool PlaySoundAndForget(std::string_view sType, float volumePercentage = 1);
    /// Other players' sounds are quieter than the local player's own.
    static bool PlaySoundAndForgetNetworked(std::string_view sType, bool aIsOwnerOfSound);

    /// `timeToSchedulePlay` is a moment on the clock of `Time::Real`; `delaySoundTime` counts from it, or from now.
    static bool PlaySound3DFollowTransformAndForget(std::string_view sType, SceneObject* sourceTrans,
                                                    float volumePercentage = 1, std::optional<float> pitch = {},
                                                    float delaySoundTime = 0, std::string_view variationName = {},
                                                    std::optional<double> timeToSchedulePlay = {});
    static bool PlaySound3DAtTransformAndForget(std::string_view sType, SceneObject* sourceTrans,
                                                float volumePercentage = 1, std::optional<float> pitch = {},
                                                float delaySoundTime = 0, std::string_view variationName = {},
                                                std::optional<double> timeToSchedulePlay = {});
    static void FadeOutAllSoundsOfTransform(SceneObject* sourceTrans, float fadeTime);
    static void StopAllOfSound(std::string_view sType);

    /// Fires an audio event now, or after `timeToSchedulePlay` game seconds. The default origin is `GameManager`.
    /// An event fires once a frame; `logDupe` warns of a second try.
    static void FireCustomEvent(std::string_view customEventName, SceneObject* originObject = nullptr,
                                std::optional<float> timeToSchedulePlay = {}, bool logDupe = false);

    static void TriggerPlaylistClip(std::string_view clipName);
    static void StartPlaylist(std::string_view playlistName);
    static bool IsSongPlaying(std::string_view playlistControllerName, std::string_view songName);

    static void StopEverything();
    static void PauseEverything();
    static void UnPauseEverything();

    /// Whether the effects are muted; nothing until it has been set.
    static std::optional<bool> MixerMuted();
    static void SetMixerMuted(bool muted);
    static std::optional<bool> MusicMuted();
    static void SetMusicMuted(bool muted);
};

} // namespace game
