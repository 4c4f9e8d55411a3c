/*
 * Controls the program around the game: its clock and speed, pauses, window and exit, along with
 * screenshots and records such as logged errors. Most of the work is handed to the `Driver` or the
 * `Application`. Commands that change the state of the app or window run a frame afterwards, so
 * the game has met the change before the script goes on.
 */
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/Display.h"
#include "engine/device/LinkOpener.h"
#include "engine/render/RenderSystem.h"
#include "tools/drive/Command.h"

namespace tools {
namespace {

/// `wait` gives up on game time that stands still, after this much more than it was asked for.
constexpr double kStoppedClockSeconds = 1;

Value WaitSeconds(Driver& driver, Arguments& arguments)
{
    const double seconds = arguments.Number();
    const double end = Time::Now() + seconds;
    // Game time may stand still, and then `end` is never reached. Clock time spent in paused or
    // zero-scale frames is added up instead, so "wait 5" gives up after 6 such seconds. The sum is
    // not reset when time moves again.
    double stopped = 0;
    while (Time::Now() < end && stopped < seconds + kStoppedClockSeconds && !Application::Get().IsQuitting()) {
        const double before = driver.Clock().RealSeconds();
        driver.RunFrame();
        if (Time::Scale() == 0 || Application::Get().IsPaused())
            stopped += driver.Clock().RealSeconds() - before;
    }
    return {};
}

Value Shot(Driver& driver, Arguments& arguments)
{
    driver.SaveShot(arguments.Rest());
    return {};
}

Value Drawn(Driver&, Arguments&)
{
    return ToValue(RenderSystem::Current().Stats());
}

Value Speed(Driver& driver, Arguments& arguments)
{
    // Zero has to be refused as a number because it is the value of `kFullSpeed`, which a script
    // asks for as "max".
    const std::string speed = arguments.Word();
    if (speed == "max")
        driver.SetSpeed(Driver::kFullSpeed);
    else if (const double multiple = Value::Scalar(speed).AsReal(); multiple > 0)
        driver.SetSpeed(multiple);
    else
        throw std::runtime_error("a speed is above 0");
    return {};
}

Value FrameRate(Driver& driver, Arguments& arguments)
{
    driver.SetFrameRate(arguments.Number());
    return {};
}

Value Away(Driver& driver, Arguments& arguments)
{
    const double seconds = arguments.Number();
    const double clockChange = arguments.NumberOr(0);
    // The order matters: the clock jumps while the app is paused, so the game sees the time as
    // spent away when it resumes. "away 60 3600" advances the clock by 60 seconds and then shifts
    // the date by another 3600.
    Application::Get().SetPaused(true);
    driver.Clock().Advance(seconds);
    driver.Clock().SetUtc(driver.Clock().Utc().AddSeconds(clockChange));
    Application::Get().SetPaused(false);
    driver.RunFrame();
    return {};
}

Value Resize(Driver& driver, Arguments& arguments)
{
    // Width is read in its own statement because C++ does not fix the order in which a call's
    // arguments are evaluated, and the two numbers could be swapped.
    const double width = arguments.Number();
    Driver::Resize(width, arguments.Number());
    driver.RunFrame();
    return {};
}

Value Clipboard(Driver&, Arguments&)
{
    return Display::Get().Clipboard();
}

Value Errors(Driver& driver, Arguments&)
{
    return ToValue(driver.TakeErrors());
}

Value Links(Driver&, Arguments&)
{
    return ToValue(LinkOpener::Get().Opened());
}

Value Quit(Driver&, Arguments&)
{
    // The answer to this command is still printed; the script loops notice the request before they
    // take another line.
    Application::Get().Quit();
    return {};
}

const CommandSet kCommands{
    {"wait", "SECONDS: lets game time pass", &WaitSeconds},
    {"shot", "FILE: saves a PNG", &Shot},
    {"drawn", ": the draws and triangles of the last frame that was drawn, such as a shot's", &Drawn},
    {"speed", "N|max: as --speed", &Speed},
    {"fps", "N: fixes the frame rate", &FrameRate},
    {"away", "SECONDS [CHANGE]: leaves the app for that long, moving the date by CHANGE seconds more", &Away},
    {"resize", "WIDTH HEIGHT: resizes the window", &Resize},
    {"clipboard", ": what was copied", &Clipboard},
    {"links", ": the addresses that would have opened in the browser", &Links},
    {"errors", ": the errors logged since it was last asked", &Errors},
    {"quit", ": a clean exit", &Quit},
};

} // namespace
} // namespace tools
