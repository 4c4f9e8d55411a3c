#pragma once

#include "engine/scene/World.h"

namespace engine {

enum class HapticPreset { Warning, SoftImpact, MediumImpact, HeavyImpact };

/// The phone's vibration. A desktop has no motor, so this only goes through a vibration's states, in real time.
class Haptics final : public Tracked {
public:
    explicit Haptics(World& world);
    static Haptics& Get() { return World::Current().Get<Haptics>(); }

    bool IsEnabled() const { return mEnabled; }
    /// Switching it off ends the vibration.
    void SetEnabled(bool enabled);

    /// Whether the motor can vary its strength and pitch.
    bool MeetsAdvancedRequirements() const { return mAdvanced; }

    /// A new vibration takes the place of the one that is playing.
    void PlayPreset(HapticPreset preset);
    /// Amplitude and frequency run from 0 to 1.
    void PlayConstant(float amplitude, float frequency, float seconds);
    bool IsPlaying() const { return mEndsAt.has_value(); }

    Event<> OnPlaybackStarted;
    Event<> OnPlaybackStopped;

private:
    void Start(float seconds);
    void Stop();
    void StopWhenDue();

    bool mEnabled = true;
    bool mAdvanced = false;
    std::optional<double> mEndsAt;
};

} // namespace engine
