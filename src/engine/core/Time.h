#pragma once

#include "engine/core/Clock.h"

namespace engine {

/// The frame's view of the clock. Game time is scaled and stands still within a frame.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    /// A longer frame counts as this long in game time, so that a hitch does not make the world leap.
    static constexpr float kLongestFrame = 1.0f / 3.0f;

    /// Game seconds that this frame covers; `kFixedStep` inside a fixed step.
    static float Delta() { return sState.delta; }
    static float UnscaledDelta() { return sState.unscaledDelta; }
    /// Game seconds since the start.
    static double Now() { return sState.now; }
    /// `Real()` as it was when this frame began.
    static double UnscaledNow() { return sState.unscaledNow; }
    static std::int64_t Frame() { return sState.frame; }
    static float Scale() { return sState.scale; }
    /// Takes effect with the next frame. 0 stops game time.
    static void SetScale(float scale) { sState.scale = scale; }

    static double Real() { return Source().RealSeconds(); }
    static DateTime Utc() { return Source().Utc(); }
    static DateTime Local() { return ToLocal(Utc()); }
    static DateTime ToLocal(DateTime utc) { return utc + Source().ZoneOffset(utc); }

    /// Starts over on the given clock, or with none on the system's.
    static void Reset(const Clock* clock);
    static void BeginFrame();
    /// Enters the next fixed step that is due, or returns false and restores the frame's delta.
    static bool NextFixedStep();

private:
    struct State {
        float delta = 0;
        float frameDelta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        double now = 0;
        double unscaledNow = 0;
        std::int64_t fixedSteps = 0;
        std::int64_t frame = 0;
    };

    static const Clock& Source();

    static State sState;
};

} // namespace engine
