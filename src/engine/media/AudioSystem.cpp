/*
 * Turns names into sounds, and events into calls on voices and songs. `FireEvent` looks a name up
 * in the mixer setup and has `Run` carry out each action in turn, while a sound's name without an
 * event goes to `Play`. `Setup` and `FindSound` load assets on first use and keep them. The mute
 * switches are read from the preferences at construction and saved whenever they are set.
 */
#include "engine/media/AudioSystem.h"

#include "engine/content/NamesInCode.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr std::size_t kRequestsKept = 256;
constexpr std::string_view kEffectsMutedKey = "audio.effectsMuted";
constexpr std::string_view kMusicMutedKey = "audio.musicMuted";

// Nothing means that the switch was never stored, which differs from a stored 0.
std::optional<bool> ReadSwitch(World& world, std::string_view key)
{
    const Preferences& preferences = world.Get<Preferences>();
    return preferences.Has(key) ? std::optional(preferences.GetInt(key) != 0) : std::nullopt;
}

void StoreSwitch(World& world, std::string_view key, bool value)
{
    world.Get<Preferences>().SetInt(key, value);
    world.Get<Preferences>().Save();
}

/// What each kind of name must be for the packer, as `Play`, `PlaySong` and `FireEvent` look it up.
[[maybe_unused]] const bool kNameChecks =
    RegisterNameCheck("sound",
                      [](World& world, const std::string& name) { return world.Get<AudioSystem>().IsSound(name); }) &&
    RegisterNameCheck("song",
                      [](World& world, const std::string& name) { return world.Get<AudioSystem>().IsSong(name); }) &&
    RegisterNameCheck("audio event",
                      [](World& world, const std::string& name) { return world.Get<AudioSystem>().Knows(name); });

} // namespace

// `mCaughtUpAt` starts at the present, or the first `CatchUp` would count all the time before it.
AudioSystem::AudioSystem(World& world)
    : mWorld(world),
      mCaughtUpAt(Time::Real()),
      mEffectsMuted(ReadSwitch(world, kEffectsMutedKey)),
      mMusicMuted(ReadSwitch(world, kMusicMutedKey))
{
    world.On(FramePhase::Effects).Add(this, &AudioSystem::Update);
    world.Get<Application>().OnPause.Add(this, [this](bool paused) { Hold(mSuspended, paused); });
}

AudioSystem& AudioSystem::Get()
{
    return World::Current().Get<AudioSystem>();
}

void AudioSystem::OpenDevice()
{
    try {
        // When opening throws, `UseDriver` is not reached, so the earlier driver and its voices
        // stay as they were.
        UseDriver(AudioDriver::OpenDevice());
    } catch (const std::runtime_error& error) {
        Log::Warning("playing without sound: {}", error.what());
    }
}

void AudioSystem::UseDriver(std::unique_ptr<AudioDriver> driver)
{
    // Only the old driver knows the voices, so they are stopped while it is still there.
    StopAll();
    mDriver = std::move(driver);
}

bool AudioSystem::Knows(std::string_view name)
{
    return IsSound(name) || Setup().events.contains(name);
}

bool AudioSystem::IsSound(std::string_view name) const
{
    return IsSong(name) || mWorld.Assets().Has(Sound::EffectKey(name));
}

bool AudioSystem::IsSong(std::string_view name) const
{
    return mWorld.Assets().Has(Sound::SongKey(name));
}

bool AudioSystem::FireEvent(std::string_view name, const SceneObject* origin)
{
    const auto [fired, first] = mFiredInFrame.try_emplace(std::string(name), Time::Frame());
    // Each name keeps the frame in which it last fired. Fired twice in frame 10, the exchange
    // gives 10 back and the call ends before anything is recorded; in frame 12 it gives 10, stores
    // 12 and goes on.
    if (!first && std::exchange(fired->second, Time::Frame()) == Time::Frame())
        return false;

    Record(
        {AudioRequest::Kind::Event, std::string(name), 1, origin ? std::optional(origin->Position()) : std::nullopt});
    if (const auto event = Setup().events.find(name); event != Setup().events.end()) {
        for (const AudioAction& action : event->second)
            Run(action);
    } else if (Knows(name)) {
        Play(name);
    } else {
        WarnOnce("audio event", name);
    }
    return true;
}

// Stops come before starts, so an action can stop a sound and play it again without losing the new
// voice. `finishSong` comes last, so it also applies to a song that the same action starts.
void AudioSystem::Run(const AudioAction& action)
{
    if (!action.stop.empty())
        StopSound(action.stop, action.seconds);
    if (!action.play.empty())
        Play(action.play, {.volume = action.volume});
    if (action.stopSong)
        StopSong(action.seconds);
    if (!action.song.empty())
        PlaySong(action.song);
    if (action.finishSong)
        FinishSong();

    // Without this, time since the last update would count towards the new bus fades.
    CatchUp();
    for (const std::string& bus : action.buses)
        mBuses[bus].FadeTo(action.volume, action.seconds);
}

void AudioSystem::SetPaused(bool paused)
{
    Hold(mPaused, paused);
}

void AudioSystem::SetEffectsMuted(bool muted)
{
    mEffectsMuted = muted;
    StoreSwitch(mWorld, kEffectsMutedKey, muted);
}

void AudioSystem::SetMusicMuted(bool muted)
{
    mMusicMuted = muted;
    StoreSwitch(mWorld, kMusicMutedKey, muted);
}

// Looks again on each call until the asset is there, and gives an empty setup until then.
const MixerSetup& AudioSystem::Setup()
{
    static const MixerSetup none;
    if (!mSetup && mWorld.Assets().Has(MixerSetup::kKey))
        mSetup = mWorld.Assets().Load<MixerSetup>(MixerSetup::kKey);
    return mSetup ? *mSetup : none;
}

Asset<Sound> AudioSystem::FindSound(std::string_view name)
{
    if (const auto known = mSounds.find(name); known != mSounds.end())
        return known->second;

    // A miss is not remembered, since the sound may yet be downloaded.
    for (const std::string& key : {Sound::EffectKey(name), Sound::SongKey(name)}) {
        if (mWorld.Assets().Has(key)) {
            // The entry is made before loading, so a load that throws leaves it null, and later
            // calls get that null without another try.
            Asset<Sound>& sound = mSounds[std::string(name)];
            Guarded("loading a sound", [&] { sound = mWorld.Assets().Load<Sound>(key); });
            return sound;
        }
    }
    WarnOnce("sound", name);
    return nullptr;
}

// Names are remembered without their kind, so a name that was missed as a playlist does not warn
// again as a sound.
void AudioSystem::WarnOnce(std::string_view kind, std::string_view name)
{
    if (!name.empty() && mWarned.emplace(name).second)
        Log::Warning("there is no {} named '{}'", kind, name);
}

void AudioSystem::Record(AudioRequest request)
{
    if (mRequests.size() == kRequestsKept)
        mRequests.pop_front();
    mRequests.push_back(std::move(request));
}

} // namespace engine
