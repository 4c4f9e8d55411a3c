/*
 * Keeps a list of voices and brings the driver in step with it. `CatchUp` moves ages and faders
 * on; `Apply` then removes what is over, starts what is due and sends changed levels. Adding,
 * fading and holding voices call `CatchUp` first, so that time already past counts under the old
 * state. `Play` and the stopping methods also end in `Apply`, so they take effect before the next
 * update.
 */
#include "engine/media/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

/// The device runs a buffer behind the game, so a voice is kept this long past its end.
constexpr double kLatencySeconds = 0.05;
/// Long enough not to click.
constexpr float kCutOffSeconds = 0.03f;
constexpr float kLowestPitch = 0.1f;
/// A positional sound is at full level up to this far away, and at half twice as far.
constexpr float kFullLevelDistance = 15;
/// Even a sound at one's side reaches the other ear.
constexpr float kWidestPan = 0.7f;

const SoundVariation& ChooseVariation(const Sound& sound, std::string_view name)
{
    const auto named = std::ranges::find(sound.variations, name, &SoundVariation::name);
    return named != sound.variations.end() ? *named : Random::Shared().Pick(sound.variations);
}

// A sound 60 away gets 15 / 60, a quarter of the level. Pan uses the direction alone, so distance
// does not change it. Without a camera, the position is taken as if heard from the origin.
AudioDriver::Level LevelAt(const Vec3& position)
{
    const Ref<Camera> camera = Camera::Main();
    const Vec3 heard = camera ? camera->Object().InverseTransformPoint(position) : position;
    return {kFullLevelDistance / std::max(glm::length(heard), kFullLevelDistance), Normalized(heard).x * kWidestPan};
}

} // namespace

void AudioSystem::Fader::FadeTo(float newTarget, float seconds)
{
    target = newTarget;
    if (seconds > 0)
        perSecond = std::abs(target - level) / seconds;
    else
        level = target;
}

VoiceId AudioSystem::Play(std::string_view name, const PlayOptions& options)
{
    const std::optional<Vec3> position = options.source ? std::optional(options.source->Position()) : std::nullopt;
    Record({AudioRequest::Kind::Sound, std::string(name), options.volume, position});
    const Asset<Sound> sound = FindSound(name);
    if (!sound || mPaused)
        return 0;

    MakeRoomFor(*sound);
    Voice& voice = AddVoice(sound, options);
    voice.position = position;
    // The id is copied because `Apply` erases from `mVoices`, which can move the voice that the
    // reference names.
    const VoiceId id = voice.id;
    Apply();
    return id;
}

// The id comes from the shared counter but gets no entry in `mVoices`, so `Stop`, `IsPlaying` and
// the mute switches do not reach this voice.
VoiceId AudioSystem::PlayDirect(std::vector<StereoFrame> frames, float volume)
{
    mDriver->StartFrames(++mLastVoice, std::move(frames), {.gain = volume});
    return mLastVoice;
}

// A voice that waits out its delay still counts, or `FollowSong` would skip a song that has yet to
// start.
bool AudioSystem::IsPlaying(VoiceId voice) const
{
    return std::ranges::find(mVoices, voice, &Voice::id) != mVoices.end();
}

void AudioSystem::SetVolume(VoiceId voice, float volume)
{
    if (Voice* found = FindVoice(voice))
        found->volume = volume;
}

void AudioSystem::Stop(VoiceId voice, float fadeSeconds)
{
    Fade([voice](const Voice& other) { return other.id == voice; }, fadeSeconds);
}

void AudioSystem::StopSound(std::string_view name, float fadeSeconds)
{
    Fade([name](const Voice& voice) { return voice.sound->AssetName() == name; }, fadeSeconds);
}

void AudioSystem::StopSoundsOf(const SceneObject& source, float fadeSeconds)
{
    Fade([&source](const Voice& voice) { return voice.source == &source; }, fadeSeconds);
}

void AudioSystem::StopAll()
{
    StopSong(0);
    Fade([](const Voice&) { return true; }, 0);
}

AudioSystem::Voice& AudioSystem::AddVoice(Asset<Sound> sound, const PlayOptions& options)
{
    CatchUp();
    const float spread = Random::Shared().Range(-sound->pitchSpread, sound->pitchSpread);

    Voice& voice = mVoices.emplace_back();
    voice.id = ++mLastVoice;
    voice.variation = &ChooseVariation(*sound, options.variation);
    voice.playback.pitch = std::max(options.pitch.value_or(1 + spread), kLowestPitch);
    voice.playback.loop = options.loop || sound->loop;
    voice.volume = options.volume;
    voice.age = -options.delaySeconds;
    // A variation of 2 seconds at pitch 2 gets 1.05 seconds, latency included.
    voice.life = voice.playback.loop ? std::numeric_limits<double>::infinity()
                                     : voice.variation->seconds / voice.playback.pitch + kLatencySeconds;
    voice.source = options.source;
    voice.follow = options.follow;
    voice.sound = std::move(sound);
    return voice;
}

AudioSystem::Voice* AudioSystem::FindVoice(VoiceId id)
{
    const auto found = std::ranges::find(mVoices, id, &Voice::id);
    return found == mVoices.end() ? nullptr : &*found;
}

// The first match is the oldest, since voices are appended and erasing keeps their order. Voices
// already stopping are passed over, so that quick repeats do not cut the same one again. At the
// limit there is a match, because `Sound::Load` demands at least one voice.
void AudioSystem::MakeRoomFor(const Sound& sound)
{
    const auto plays = [&sound](const Voice& voice) { return voice.sound.get() == &sound && !voice.IsStopping(); };
    if (std::ranges::count_if(mVoices, plays) >= sound.voices)
        Stop(std::ranges::find_if(mVoices, plays)->id, kCutOffSeconds);
}

void AudioSystem::Fade(const std::function<bool(const Voice&)>& chosen, float seconds)
{
    CatchUp();
    for (Voice& voice : mVoices) {
        // Faders stand still while held, so a fade could not finish. Such voices, and those not
        // yet started, drop to 0 at once for `Apply` to remove.
        if (chosen(voice))
            voice.fade.FadeTo(0, voice.started && !IsHeld() ? seconds : 0);
    }
    Apply();
}

void AudioSystem::Update()
{
    CatchUp();
    Apply();
    // This comes last, as a song is known to be over only once `Apply` has removed its voice.
    FollowSong();
}

void AudioSystem::CatchUp()
{
    const double now = Time::Real();
    // The clock is moved on even while held, so a pause of 10 seconds is skipped and not added to
    // the ages afterwards.
    const auto seconds = float(now - std::exchange(mCaughtUpAt, now));
    if (IsHeld())
        return;
    for (auto& [name, bus] : mBuses)
        bus.Advance(seconds);
    for (Voice& voice : mVoices) {
        voice.fade.Advance(seconds);
        voice.age += seconds;
    }
}

void AudioSystem::Apply()
{
    std::erase_if(mVoices, [this](const Voice& voice) {
        const bool over = voice.fade.level == 0 || (voice.started && voice.age >= voice.life);
        if (over && voice.started)
            mDriver->Stop(voice.id);
        return over;
    });

    for (Voice& voice : mVoices) {
        if (voice.follow && voice.source)
            voice.position = voice.source->Position();
        const AudioDriver::Level level = LevelOf(voice);
        const bool changed = std::exchange(voice.level, level) != level;
        if (voice.started && changed) {
            mDriver->SetLevel(voice.id, level);
        } else if (!voice.started && voice.age >= 0 && !IsHeld()) {
            voice.started = true;
            // A voice found due at age 0.01 goes back to 0, so that it still gets its full life.
            voice.age = 0;
            Guarded("starting a sound",
                    [&] { mDriver->Start(voice.id, *voice.sound, *voice.variation, voice.playback, level); });
        }
    }
}

AudioDriver::Level AudioSystem::LevelOf(const Voice& voice)
{
    const std::string& bus = voice.sound->bus;
    // Muting changes only the level, so the voice goes on ageing and ends on time. A switch that
    // was never set counts as off.
    if ((bus == MixerSetup::kMusicBus ? mMusicMuted : mEffectsMuted).value_or(false))
        return {};

    AudioDriver::Level level = voice.position ? LevelAt(*voice.position) : AudioDriver::Level{1, 0};
    // The factors multiply: a sound at 0.8, a voice at 0.5, no fade, a bus turned to 0.5 and a
    // usual level of 0.5 give 0.1. A bus not yet in `mBuses` is added at 1.
    level.gain *= voice.sound->volume * voice.volume * voice.fade.level * mBuses[bus].level;
    if (const auto usual = Setup().buses.find(bus); usual != Setup().buses.end())
        level.gain *= usual->second;
    return level;
}

// `reason` is one of the two flags behind `IsHeld`, so clearing one leaves the voices paused while
// the other stands. Voices not yet started are unknown to the driver and are left to `Apply`.
void AudioSystem::Hold(bool& reason, bool held)
{
    CatchUp();
    reason = held;
    for (const Voice& voice : mVoices) {
        if (voice.started)
            mDriver->SetPaused(voice.id, IsHeld());
    }
}

} // namespace engine
