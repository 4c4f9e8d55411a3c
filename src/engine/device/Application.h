#pragma once

#include "engine/core/Event.h"

#include <filesystem>

namespace engine {

class World;

/// The running program: its folders, its frame rate, and being paused and ended.
class Application final : public Tracked {
public:
    explicit Application(World& world) : mWorld(world) {}
    static Application& Get();

    /// What must be kept: preferences, logs, unfinished purchases.
    const std::filesystem::path& DataFolder() const { return mDataFolder; }
    /// What can be downloaded again.
    const std::filesystem::path& CacheFolder() const { return mCacheFolder; }
    /// Makes both folders. Before anything that stores files is made.
    void SetFolders(std::filesystem::path data, std::filesystem::path cache);

    /// A script is at the controls, so nothing may reach out of the program, such as to the desktop's browser.
    bool IsScripted() const { return mScripted; }
    void SetScripted(bool scripted) { mScripted = scripted; }

    /// 0 or less is the display's own rate.
    void SetTargetFrameRate(int framesPerSecond) { mTargetFrameRate = framesPerSecond; }
    double FrameSeconds() const;

    /// Runs frames at the target rate until `Quit`.
    void Run();
    /// One frame; while paused, only the window's events.
    void RunFrame();

    /// Minimising the window pauses the game, as leaving an app does on a phone. Losing focus does not.
    void SetPaused(bool paused);
    bool IsPaused() const { return mPaused; }
    /// Ends the program after this frame.
    void Quit();
    bool IsQuitting() const { return mQuitting; }

    Event<bool> OnPause;
    Event<bool> OnFocus;
    Event<> OnQuit;
    Event<> OnLowMemory;

private:
    World& mWorld;
    std::filesystem::path mDataFolder;
    std::filesystem::path mCacheFolder;
    int mTargetFrameRate = 0;
    bool mScripted = false;
    bool mPaused = false;
    bool mQuitting = false;
};

} // namespace engine
