/*
 * Runs the game frame by frame on a clock that only the driver advances. At full speed a frame
 * adds a fixed step without sleeping; at other speeds it sleeps and the clock follows scaled wall
 * time. RunUntil, RunFor and SaveShot all step through RunFrame, while logged errors gather until
 * TakeErrors empties the list.
 */
#include "tools/drive/Driver.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Display.h"
#include "engine/net/HttpClient.h"

#include <thread>

namespace tools {
namespace {

constexpr int kLargestSide = 8192;
constexpr std::size_t kMostErrorsKept = 100;
/// A stall of the machine is not the game's: beyond this, it is not multiplied by the speed.
constexpr double kLongestHurriedSeconds = 0.25;

} // namespace

Driver::Driver() : mClock(SystemClock().Utc()), mWorld(&mClock)
{
    Application::Get().SetScripted(true);
    // Every line still reaches standard error. Only errors are kept, and once 100 are waiting,
    // further ones are dropped from the list.
    Log::Redirect([this](Severity severity, std::string_view text) {
        Log::WriteToStandardError(severity, text);
        const std::lock_guard lock(mErrorsMutex);
        if (severity == Severity::Error && mErrors.size() < kMostErrorsKept)
            mErrors.emplace_back(text);
    });
}

Driver::~Driver()
{
    // The redirection captured this, so it has to end before the members are destroyed.
    Log::Redirect(nullptr);
}

void Driver::SetSpeed(double speed)
{
    mSpeed = speed;
    // Nobody could follow frames that hurry by off screen, so only those that are saved get drawn.
    Display::Get().SkipDrawing(speed != 1 && !Display::IsAvailable());
}

void Driver::Resize(double width, double height)
{
    // Checked before the casts cut off fractions: 1.9 becomes 1, but 0.9 is refused instead of
    // becoming 0.
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide)
        throw std::runtime_error(fmt::format("a window's sides run from 1 to {} pixels", kLargestSide));
    Display::Get().Resize(int(width), int(height));
}

double Driver::FrameSeconds()
{
    return mFrameRate > 0 ? 1 / mFrameRate : Application::Get().FrameSeconds();
}

void Driver::RunFrame()
{
    if (mSpeed != kFullSpeed) {
        RunPacedFrame(mSpeed);
        return;
    }
    // Without this wait, unpaced frames could use up many seconds of game time before a real
    // answer arrives.
    if (HttpClient& http = mWorld.Get<HttpClient>(); http.InFlight() > 0)
        http.WaitForAnswer(FrameSeconds());
    mClock.Advance(FrameSeconds());
    Application::Get().RunFrame();
    // Lets a paced frame that follows measure from this one.
    mLastFrame = WallClock::now();
}

void Driver::RunIdleFrame()
{
    RunPacedFrame(mSpeed == kFullSpeed ? 1 : mSpeed);
}

void Driver::RunPacedFrame(double speed)
{
    std::this_thread::sleep_until(mLastFrame + std::chrono::duration<double>(FrameSeconds() / speed));
    const WallClock::time_point now = WallClock::now();
    const double elapsed = std::chrono::duration<double>(now - std::exchange(mLastFrame, now)).count();
    // At speed 10, a frame of 0.01 seconds advances the clock by 0.1. One of 0.1 seconds is held
    // to 0.25 instead of 1, and a stall of 2 seconds counts as 2, not 20.
    mClock.Advance(std::min(elapsed * speed, std::max(elapsed, kLongestHurriedSeconds)));
    Application::Get().RunFrame();
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds)
{
    const double end = mClock.RealSeconds() + seconds;
    // The condition comes before the time limit, so one that is already true costs no frame, and
    // the last frame's effect is still seen.
    while (!condition()) {
        if (mClock.RealSeconds() >= end || Application::Get().IsQuitting())
            return false;
        RunFrame();
    }
    return true;
}

void Driver::RunFor(double seconds)
{
    RunUntil([] { return false; }, seconds);
}

void Driver::SaveShot(const std::filesystem::path& file)
{
    Display& display = Display::Get();
    if (!display.CanDraw())
        throw std::runtime_error("nothing is drawn with --headless");
    display.SkipDrawing(false);
    // One frame first, for the passes that build on the frame before.
    RunFrame();
    // Shared with the callback, so the flag outlives this method if the callback does.
    const auto saved = std::make_shared<bool>(false);
    display.Capture(std::filesystem::absolute(file), Unowned([saved](bool success) { *saved = success; }));
    RunFrame();
    // Sets the skipping of frames again, which was lifted above, and does so before a failure can
    // throw.
    SetSpeed(mSpeed);
    if (!*saved)
        throw std::runtime_error(fmt::format("cannot save {}", file.string()));
}

std::vector<std::string> Driver::TakeErrors()
{
    const std::lock_guard lock(mErrorsMutex);
    return std::exchange(mErrors, {});
}

} // namespace tools
