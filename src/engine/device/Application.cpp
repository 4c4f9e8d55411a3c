/*
 * Drives the program frame by frame and holds its paused and quitting state. Run repeats RunFrame
 * and sleeps until the next frame is due; a pause changes only what a frame does, so the loop goes
 * on.
 */
#include "engine/device/Application.h"

#include "engine/core/Log.h"
#include "engine/device/Display.h"
#include "engine/scene/World.h"

#include <thread>

namespace engine {

Application& Application::Get()
{
    return World::Current().Get<Application>();
}

void Application::SetFolders(std::filesystem::path data, std::filesystem::path cache)
{
    // Absolute paths keep their meaning if the working directory changes later.
    mDataFolder = std::filesystem::absolute(data);
    mCacheFolder = std::filesystem::absolute(cache);
    std::filesystem::create_directories(mDataFolder);
    std::filesystem::create_directories(mCacheFolder);
}

double Application::FrameSeconds() const
{
    return 1.0 / (mTargetFrameRate > 0 ? mTargetFrameRate : mWorld.Get<Display>().RefreshRate());
}

void Application::Run()
{
    using Steady = std::chrono::steady_clock;
    for (Steady::time_point due = Steady::now(); !mQuitting; std::this_thread::sleep_until(due)) {
        RunFrame();
        const auto frame = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(FrameSeconds()));
        // Counting from the last due time evens out small delays. After a long frame the present
        // wins, so missed frames are not made up in a burst: at 60 per second, a 50 ms frame is
        // followed by one other at once.
        due = std::max(due + frame, Steady::now());
    }
}

void Application::RunFrame()
{
    if (mPaused)
        mWorld.Get<Display>().PumpEvents();
    else
        mWorld.Step();
}

void Application::SetPaused(bool paused)
{
    if (std::exchange(mPaused, paused) != paused)
        Guarded("a pause handler", [&] { OnPause.Raise(paused); });
}

void Application::Quit()
{
    if (!std::exchange(mQuitting, true))
        Guarded("a quit handler", [&] { OnQuit.Raise(); });
}

} // namespace engine
