/*
 * Plays a user's part against a canvas: gestures become events posted to the shared `Input`, and a
 * frame is run after each, so that the world has stepped over it when the call returns.
 */
#include "support/UiTest.h"

namespace engine {

using Kind = InputEvent::Kind;

Ref<SceneObject> UiTest::Show(const std::string& children)
{
    // Only the first line gains the two spaces, so further lines of `children` must bring their
    // own.
    const Ref<SceneObject> canvas = Spawn("Canvas: {}\nchildren:\n  " + children);
    Step();
    return canvas;
}

void UiTest::Send(Kind kind, Vec2 position)
{
    Input::Get().Post({kind, position, {}, {}});
    Step();
}

void UiTest::Tap(Vec2 pixel)
{
    Send(Kind::PointerDown, pixel);
    Send(Kind::PointerUp, pixel);
}

void UiTest::Drag(Vec2 from, Vec2 to, int frames)
{
    Send(Kind::PointerDown, from);
    // With 4 frames the moves land at 0.25, 0.5, 0.75 and 1 of the way; with 0 none is sent.
    for (int frame = 1; frame <= frames; ++frame)
        Send(Kind::PointerMove, Lerp(from, to, float(frame) / float(frames)));
    Send(Kind::PointerUp, to);
}

void UiTest::Type(std::string text, Kind kind)
{
    Input::Get().Post({kind, {}, {}, std::move(text)});
    Step();
}

void UiTest::Press(Key key)
{
    Input::Get().Post({Kind::Key, {}, key, {}});
    Step();
}

::testing::AssertionResult IsAt(const Rect& actual, const Rect& expected)
{
    // The four differences count together: two of 0.04 make 0.057 and fail.
    if (glm::distance(Vec4(actual.min, actual.size), Vec4(expected.min, expected.size)) < 0.05f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fmt::format("it is at ({}, {}) and measures {} x {}", actual.min.x,
                                                        actual.min.y, actual.size.x, actual.size.y);
}

} // namespace engine
