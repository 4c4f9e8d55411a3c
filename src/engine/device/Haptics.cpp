/*
 * Keeps the end time of one vibration and raises events as it starts and stops; `mEndsAt` is empty
 * while nothing plays. The effects phase of each frame checks whether the time is up.
 */
#include "engine/device/Haptics.h"

#include "engine/core/Time.h"

namespace engine {

namespace {

float SecondsOf(HapticPreset preset)
{
    switch (preset) {
    case HapticPreset::Warning:
        return 0.3f;
    case HapticPreset::MediumImpact:
        return 0.08f;
    case HapticPreset::SoftImpact:
    case HapticPreset::HeavyImpact:
        break;
    }
    return 0.16f;
}

} // namespace

Haptics::Haptics(World& world)
{
    world.On(FramePhase::Effects).Add(this, &Haptics::StopWhenDue);
}

void Haptics::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    if (!enabled)
        Stop();
}

void Haptics::PlayPreset(HapticPreset preset)
{
    Start(SecondsOf(preset));
}

void Haptics::PlayConstant(float amplitude, float, float seconds)
{
    if (amplitude > 0)
        Start(seconds);
}

void Haptics::Start(float seconds)
{
    if (!mEnabled)
        return;
    // Listeners hear the old vibration stop before the new one starts.
    Stop();
    mEndsAt = Time::UnscaledNow() + seconds;
    OnPlaybackStarted.Raise();
}

void Haptics::Stop()
{
    // Cleared before the event, so `IsPlaying` is already false for listeners, and stopping twice
    // raises nothing more.
    if (std::exchange(mEndsAt, std::nullopt))
        OnPlaybackStopped.Raise();
}

void Haptics::StopWhenDue()
{
    if (mEndsAt && Time::UnscaledNow() >= *mEndsAt)
        Stop();
}

} // namespace engine
