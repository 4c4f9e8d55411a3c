/*
 * Turns script words into pointer, wheel, text and key events for the game. The handlers pass
 * their events through `Send`, which posts one and runs frames until the queue is empty, so a
 * command normally returns only after the game has had its input. Tapping and scrolling resolve a
 * `Target` against the live screen first, while press, move and release work on bare positions and
 * leave the pointer as it is for the next command.
 */
#include "engine/core/Strings.h"
#include "engine/device/Application.h"
#include "engine/device/Display.h"
#include "engine/ui/Ui.h"
#include "tools/drive/Command.h"
#include "tools/drive/Pointer.h"
#include "tools/drive/Target.h"

namespace tools {

using Kind = InputEvent::Kind;

// The frames run here are what consume the event. A paused application ends the loop at once, so
// an event posted then may still be queued on return.
void Send(Driver& driver, InputEvent event)
{
    Input::Get().Post(std::move(event));
    while (Input::Get().HasQueuedEvents() && !Application::Get().IsPaused())
        driver.RunFrame();
}

// The press is sent and drained before the release is posted, so the two do not share a frame.
void TapAt(Driver& driver, Vec2 pixel)
{
    Send(driver, {Kind::PointerDown, pixel});
    Send(driver, {Kind::PointerUp, pixel});
}

namespace {

/// How long a person waits for a button to slide in, or for the screen to take input again.
constexpr double kTapPatienceSeconds = 10;
constexpr float kStillPixels = 1.5f;
constexpr int kMostWheelNotches = 400;

// A script counts y from the top, pixels count it from the bottom: in a window of 1000 by 500,
// "0.25 0.2" becomes (250, 400).
Vec2 ReadPixel(Arguments& arguments)
{
    const float x = float(arguments.Number());
    const float y = float(arguments.Number());
    return Vec2(x, 1 - y) * Display::Get().Size();
}

// Tells the two failures apart: no visible match, or a front match whose middle gives the tap to
// something else, which the message names.
[[noreturn]] void ThrowUntappable(const Target& target)
{
    const std::vector<Target::Match> visible = target.Visible();
    if (visible.empty())
        throw std::runtime_error(fmt::format("{} is not visible", target.Written()));
    const Ref<SceneObject> receiver = UiProbe(World::Current()).TapReceiver(visible.front().rect.Center());
    throw std::runtime_error(fmt::format("{} is covered or disabled; a tap there reaches {}", target.Written(),
                                         receiver ? receiver->Path() : "nothing"));
}

Value Tap(Driver& driver, Arguments& arguments)
{
    const Target target(arguments.Rest());
    std::optional<Target::Match> match;
    // The exchange stores this check's match and hands back the previous one, so it takes two
    // sightings in a row. A button that went from x 300 to 310 is still moving; from 310 to 311 it
    // stands still. Losing the match starts the comparison over.
    const auto standsStill = [&] {
        const std::optional<Target::Match> before = std::exchange(match, target.Tappable());
        return match && before && glm::distance(match->rect.Center(), before->rect.Center()) < kStillPixels;
    };
    // A target that is tappable but still moving when the time is up gets its tap anyway, where it
    // was last seen. Only a missing match is an error.
    if (!driver.RunUntil(standsStill, kTapPatienceSeconds) && !match)
        ThrowUntappable(target);
    TapAt(driver, match->rect.Center());
    return {};
}

Value Press(Driver& driver, Arguments& arguments)
{
    Send(driver, {Kind::PointerDown, ReadPixel(arguments)});
    return {};
}

Value Move(Driver& driver, Arguments& arguments)
{
    Send(driver, {Kind::PointerMove, ReadPixel(arguments)});
    return {};
}

Value Release(Driver& driver, Arguments&)
{
    Send(driver, {Kind::PointerUp, Input::Get().PointerPosition()});
    return {};
}

Value Drag(Driver& driver, Arguments& arguments)
{
    constexpr int kSteps = 10;
    const Vec2 from = ReadPixel(arguments);
    const Vec2 to = ReadPixel(arguments);
    Send(driver, {Kind::PointerDown, from});
    // Steps run from 1 to 10, so the last move lands exactly on the end before the pointer lifts.
    // From x 100 to 300, step 5 is at 200.
    for (int step = 1; step <= kSteps; ++step)
        Send(driver, {Kind::PointerMove, Lerp(from, to, float(step) / kSteps)});
    Send(driver, {Kind::PointerUp, to});
    return {};
}

Value ScrollTo(Driver& driver, Arguments& arguments)
{
    const Target list(arguments.Word());
    const Target wanted(arguments.Rest());
    const std::vector<Target::Match> lists = list.Visible();
    if (lists.empty())
        ThrowUntappable(list);
    // A wheel event is posted without a position, so the pointer has to be over the list
    // beforehand.
    Send(driver, {Kind::PointerMove, lists.front().rect.Center()});
    // Far enough for a tap on its middle: a person does not stop while the edge of the list still cuts it.
    for (const float direction : {-1.0f, 1.0f}) {
        // Goes up to 400 notches one way, then up to 400 back, and sends none if the target is
        // tappable already. The frames after each notch let the list move before the next check.
        for (int notch = 0; notch < kMostWheelNotches && !wanted.Tappable(); ++notch) {
            Send(driver, {Kind::Wheel, {0, direction}});
            driver.RunFor(0.05);
        }
    }
    if (!wanted.Tappable())
        ThrowUntappable(wanted);
    return {};
}

Value Type(Driver& driver, Arguments& arguments)
{
    Send(driver, {.kind = Kind::Text, .text = arguments.Rest()});
    return {};
}

Value PressKey(Driver& driver, Arguments& arguments)
{
    const std::string wanted = arguments.Word();
    for (const auto& [name, key] : kEnumerators<Key>) {
        if (ToUpper(name) == ToUpper(wanted)) {
            Send(driver, {.kind = Kind::Key, .key = Key(key)});
            return {};
        }
    }
    throw std::runtime_error(fmt::format("unknown key '{}'", wanted));
}

const CommandSet kCommands{
    {"tap", "TARGET: taps it, once it stands still and nothing covers it", &Tap},
    {"press", "X Y: puts the pointer down", &Press},
    {"move", "X Y: moves the pointer", &Move},
    {"release", ": lifts the pointer", &Release},
    {"drag", "X Y X Y: a swipe", &Drag},
    {"scroll", "LIST TARGET: turns the wheel over the list until a tap reaches the target", &ScrollTo},
    {"type", "TEXT: types into the selected field", &Type},
    {"key", "escape|enter|backspace|selectall|paste|...: presses a key", &PressKey},
};

} // namespace
} // namespace tools
