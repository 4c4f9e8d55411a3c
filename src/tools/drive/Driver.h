#pragma once

#include "engine/scene/World.h"

#include <chrono>
#include <mutex>

namespace tools {

using namespace engine;

/// Runs the game's frames for a script, on a clock that may be faster than real time.
class Driver {
public:
    /// As fast as the machine allows, in frames of equal length, slowing to real time while a server is answering.
    static constexpr double kFullSpeed = 0;

    Driver();
    ~Driver();

    World& GetWorld() { return mWorld; }
    ManualClock& Clock() { return mClock; }

    /// A multiple of real time, or `kFullSpeed`. Players that must keep in step run at the same multiple.
    void SetSpeed(double speed);
    static void Resize(double width, double height);
    /// Holds the frames of game time at this rate, whatever the game asks for; 0 leaves it to the game.
    void SetFrameRate(double framesPerSecond) { mFrameRate = framesPerSecond; }

    void RunFrame();
    /// A frame while the script has nothing to say, which at full speed passes in real time.
    void RunIdleFrame();
    /// Runs frames until the condition holds, and says whether it did within that many seconds of the clock.
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    void RunFor(double seconds);

    /// Draws a frame and saves it. Throws when nothing is drawn or the file cannot be written.
    void SaveShot(const std::filesystem::path& file);
    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

private:
    using WallClock = std::chrono::steady_clock;

    double FrameSeconds();
    void RunPacedFrame(double speed);

    ManualClock mClock;
    World mWorld;
    double mSpeed = 1;
    double mFrameRate = 0;
    WallClock::time_point mLastFrame = WallClock::now();
    std::mutex mErrorsMutex;
    std::vector<std::string> mErrors;
};

} // namespace tools
