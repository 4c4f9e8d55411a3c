#pragma once

#include "engine/media/AudioDriver.h"
#include "engine/media/MixerSetup.h"

#include <deque>
#include <set>

namespace engine {

struct PlayOptions {
    float volume = 1;
    /// In place of the sound's own spread; 2 is twice as fast and an octave up.
    std::optional<float> pitch;
    double delaySeconds = 0;
    /// Empty for one at random.
    std::string variation;
    /// Loops even if the sound does not by itself.
    bool loop = false;
    /// Makes the sound positional, as heard from the main camera.
    Ref<SceneObject> source;
    /// Whether it moves with the source, or stays where that was.
    bool follow = false;
};

/// Something that the game asked to hear, whether or not there is such a sound.
struct AudioRequest {
    enum class Kind { Sound, Song, Event };

    Kind kind;
    std::string name;
    float volume = 1;
    std::optional<Vec3> position;
};

/// Plays sounds, songs and audio events by name, in real time. It behaves the same with and without a device. A name
/// that has no sound gets one warning.
class AudioSystem final : public Tracked {
public:
    explicit AudioSystem(World& world);
    static AudioSystem& Get();

    /// Until this is called, or when it finds no device, nothing is heard.
    void OpenDevice();
    void UseDriver(std::unique_ptr<AudioDriver> driver);
    /// Whether the name is a sound, a song or an event.
    bool Knows(std::string_view name);
    /// Whether `Play` finds a sound of that name; a song is one too.
    bool IsSound(std::string_view name) const;
    bool IsSong(std::string_view name) const;

    /// Gives 0 when it did not play, as while everything is paused.
    VoiceId Play(std::string_view name, const PlayOptions& options = {});
    bool IsPlaying(VoiceId voice) const;
    void SetVolume(VoiceId voice, float volume);
    void Stop(VoiceId voice, float fadeSeconds = 0);
    void StopSound(std::string_view name, float fadeSeconds = 0);
    void StopSoundsOf(const SceneObject& source, float fadeSeconds = 0);

    /// Plays samples straight on the device, whatever is muted or paused. The caller stops the voice, also once it is
    /// over.
    VoiceId PlayDirect(std::vector<StereoFrame> frames, float volume);
    void SetDirectPaused(VoiceId voice, bool paused) { mDriver->SetPaused(voice, paused); }
    void StopDirect(VoiceId voice) { mDriver->Stop(voice); }

    /// Runs the event's actions or, when there is no such event, plays the sound of that name. Gives false, and does
    /// nothing, when it has already fired in this frame.
    bool FireEvent(std::string_view name, const SceneObject* origin);

    /// Fades the current song out, and then starts this one from its beginning.
    void PlaySong(std::string_view name);
    /// Plays its songs one after another, round and round; a song that loops goes on until the game changes it.
    void StartPlaylist(std::string_view name);
    void StopSong(float fadeSeconds);
    /// Lets the song play to its end, and then leaves silence.
    void FinishSong();
    /// The song that plays or is about to; empty when there is none.
    const std::string& CurrentSong() const { return mSong; }
    const std::string& PlaylistControllerName() { return Setup().playlistController; }

    void StopAll();
    void SetPaused(bool paused);
    /// The two switches are kept in the preferences, and read as nothing until they are first set.
    std::optional<bool> EffectsMuted() const { return mEffectsMuted; }
    std::optional<bool> MusicMuted() const { return mMusicMuted; }
    void SetEffectsMuted(bool muted);
    void SetMusicMuted(bool muted);

    /// The last few hundred, oldest first.
    const std::deque<AudioRequest>& Requests() const { return mRequests; }

private:
    /// A level on its way to another.
    struct Fader {
        float level = 1;
        float target = 1;
        float perSecond = 0;

        void FadeTo(float newTarget, float seconds);
        void Advance(float seconds) { level = MoveTowards(level, target, perSecond * seconds); }
    };

    struct Voice {
        VoiceId id = 0;
        Asset<Sound> sound;
        const SoundVariation* variation = nullptr;
        AudioDriver::Playback playback;
        float volume = 1;
        Fader fade;
        /// Negative while it waits to start.
        double age = 0;
        /// The age at which it is over; infinite for a loop.
        double life = 0;
        bool started = false;
        Ref<SceneObject> source;
        bool follow = false;
        std::optional<Vec3> position;
        AudioDriver::Level level;

        bool IsStopping() const { return fade.target == 0; }
    };

    const MixerSetup& Setup();
    /// Null, after one warning, when neither key is an asset.
    Asset<Sound> FindSound(std::string_view name);
    void WarnOnce(std::string_view kind, std::string_view name);
    void Record(AudioRequest request);
    void Run(const AudioAction& action);

    Voice& AddVoice(Asset<Sound> sound, const PlayOptions& options);
    Voice* FindVoice(VoiceId id);
    void MakeRoomFor(const Sound& sound);
    void Fade(const std::function<bool(const Voice&)>& chosen, float seconds);
    void SwitchSong(std::string_view name);
    void PlayNextSong();
    /// Goes on in the playlist once the song is over.
    void FollowSong();

    void Update();
    /// Moves every voice and fader on to this moment.
    void CatchUp();
    /// Tells the driver what has changed.
    void Apply();
    AudioDriver::Level LevelOf(const Voice& voice);
    bool IsHeld() const { return mPaused || mSuspended; }
    void Hold(bool& reason, bool held);

    World& mWorld;
    std::unique_ptr<AudioDriver> mDriver = std::make_unique<AudioDriver>();
    Asset<MixerSetup> mSetup;
    std::map<std::string, Asset<Sound>, std::less<>> mSounds;
    std::set<std::string, std::less<>> mWarned;
    std::deque<AudioRequest> mRequests;
    std::map<std::string, std::int64_t, std::less<>> mFiredInFrame;

    /// Oldest first.
    std::vector<Voice> mVoices;
    VoiceId mLastVoice = 0;
    std::map<std::string, Fader, std::less<>> mBuses;
    double mCaughtUpAt;

    std::string mSong;
    VoiceId mSongVoice = 0;
    /// The songs to come, the next one first.
    std::deque<std::string> mPlaylist;

    bool mPaused = false;
    /// The application is in the background.
    bool mSuspended = false;
    std::optional<bool> mEffectsMuted;
    std::optional<bool> mMusicMuted;
};

} // namespace engine
