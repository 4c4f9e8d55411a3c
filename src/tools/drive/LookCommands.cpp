/*
 * Answers a script's questions about what is on screen, without sending any input. A command
 * either resolves a `Target` or lists the elements of a `UiProbe`, and packs what it finds into a
 * `Value`. Only the two waiting commands run frames; the others describe the moment they are
 * called. Rectangles and points are given as fractions of the window with y from the top, the same
 * way the input commands read positions.
 */
#include "engine/device/Display.h"
#include "tools/drive/Command.h"
#include "tools/drive/Target.h"

namespace tools {
namespace {

constexpr double kUsualPatienceSeconds = 60;

Value AwaitVisibility(Driver& driver, Arguments& arguments, bool visible)
{
    // The target is a single word here, because a number of seconds may follow it. Commands
    // without such a number take the rest of the line.
    const Target target(arguments.Word());
    const double seconds = arguments.NumberOr(kUsualPatienceSeconds);
    // One test serves both directions: with `visible` true it holds once there is a match, with
    // false once there is none. The target is resolved anew at each check, so objects created
    // while waiting count.
    if (!driver.RunUntil([&] { return target.Visible().empty() != visible; }, seconds)) {
        throw std::runtime_error(
            fmt::format("{} is {} visible after {} s", target.Written(), visible ? "not" : "still", seconds));
    }
    return {};
}

Value Await(Driver& driver, Arguments& arguments)
{
    return AwaitVisibility(driver, arguments, true);
}

Value Gone(Driver& driver, Arguments& arguments)
{
    return AwaitVisibility(driver, arguments, false);
}

Value IsVisible(Driver&, Arguments& arguments)
{
    return !Target(arguments.Rest()).Visible().empty();
}

Value Count(Driver&, Arguments& arguments)
{
    return int(Target(arguments.Rest()).Visible().size());
}

Value TextOf(Driver& driver, Arguments& arguments)
{
    const Target target(arguments.Rest());
    const std::vector<UiElement> elements = UiProbe(driver.GetWorld()).Elements();
    // Matches are tried front first, and the first element that lies within one gives its text, so
    // naming a panel or button finds the label inside it.
    for (const Target::Match& match : target.Visible()) {
        for (const UiElement& element : elements) {
            if (element.object->IsWithin(*match.object))
                return element.text;
        }
    }
    throw std::runtime_error(fmt::format("{} shows no text", target.Written()));
}

/// As a script gives positions: left, top, width and height, from 0 to 1.
Value ScriptRect(const Rect& pixels)
{
    const Vec2 window = Display::Get().Size();
    // The top edge is the highest pixel y, so it is flipped. In a window of 1000 by 500, a
    // rectangle at (100, 50) sized 200 by 100 gives 0.1, 0.7, 0.2, 0.2.
    const Vec4 rect(pixels.min.x / window.x, 1 - pixels.Max().y / window.y, pixels.size / window);
    // Rounds to three decimals, so 0.12345 is given as 0.123.
    return ToValue(glm::round(rect * 1000.0f) / 1000.0f);
}

Value Box(Driver&, Arguments& arguments)
{
    const Target target(arguments.Rest());
    const std::vector<Target::Match> matches = target.Visible();
    // A match in the 3D scene carries a rectangle of size zero. It counts as visible elsewhere but
    // has no box to report.
    if (matches.empty() || matches.front().rect.size == Vec2(0))
        throw std::runtime_error(fmt::format("{} is not on screen", target.Written()));
    return ScriptRect(matches.front().rect);
}

Value Boxes(Driver&, Arguments& arguments)
{
    Value boxes = Value::List();
    for (const Target::Match& match : Target(arguments.Rest()).Visible()) {
        if (match.rect.size == Vec2(0))
            continue;
        Value box;
        box.Set("path", match.object->Path());
        box.Set("rect", ScriptRect(match.rect));
        boxes.Append(std::move(box));
    }
    return boxes;
}

Value Dump(Driver& driver, Arguments&)
{
    Value items = Value::List();
    for (const UiElement& element : UiProbe(driver.GetWorld()).Elements()) {
        Value item;
        item.Set("name", element.object->Name());
        item.Set("path", element.object->Path());
        item.Set("kind", NameOf(element.kind));
        item.Set("text", element.text);
        item.Set("rect", ScriptRect(element.rect));
        // Optional keys: a plain text has no "enabled", and "truncated" appears only when true, so
        // a reader must take its absence as false.
        if (element.kind != UiKind::Text)
            item.Set("enabled", element.interactable);
        if (element.truncated)
            item.Set("truncated", true);
        items.Append(std::move(item));
    }
    return items;
}

Value Tappable(Driver& driver, Arguments&)
{
    const UiProbe probe(driver.GetWorld());
    Value controls = Value::List();
    for (const UiElement& element : probe.Elements()) {
        // Only the middle is tested, so a control that is covered there is left out even if its
        // edges are free.
        if (element.kind == UiKind::Text || !probe.TapReaches(element.rect.Center(), *element.object))
            continue;
        const Vec2 middle = element.rect.Center() / Display::Get().Size();
        Value control;
        control.Set("path", element.object->Path());
        control.Set("kind", NameOf(element.kind));
        control.Set("x", ToValue(middle.x));
        // Flipped so that the pair can be handed straight to `press`: pixel y 100 in a window 500
        // high is given as 0.8, which `ReadPixel` turns back into 100.
        control.Set("y", ToValue(1 - middle.y));
        controls.Append(std::move(control));
    }
    return controls;
}

const CommandSet kCommands{
    {"await", "TARGET [SECONDS]: runs frames until it is visible", &Await},
    {"gone", "TARGET [SECONDS]: runs frames until it no longer is", &Gone},
    {"visible", "TARGET: whether it is visible now", &IsVisible},
    {"count", "TARGET: how many of it are visible", &Count},
    {"text", "TARGET: the first text that it shows", &TextOf},
    {"box",
     "TARGET: the rectangle of the frontmost that is on screen, such as a panel that is neither text nor control",
     &Box},
    {"boxes", "TARGET: the paths and rectangles of all of it that is on screen, front first", &Boxes},
    {"dump", ": the visible texts and controls", &Dump},
    {"tappable", ": the controls that a tap would reach now, and their middles", &Tappable},
};

} // namespace
} // namespace tools
