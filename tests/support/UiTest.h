#pragma once

#include "engine/device/Display.h"
#include "engine/device/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiProbe.h"
#include "support/WorldTest.h"

namespace engine {

/// A world with a window of 1280 x 720, worked through the real input path.
class UiTest : public WorldTest {
protected:
    /// Spawns a canvas with the given map of children, and lays it out.
    Ref<SceneObject> Show(const std::string& children);

    template <class T>
    T& Find(std::string_view path)
    {
        return *world.Find(path, Search::IncludeInactive)->GetComponent<T>();
    }
    Rect RectOf(std::string_view path) { return Find<RectTransform>(path).ScreenRect(); }

    /// Each of these runs the frames that it takes.
    void Send(InputEvent::Kind kind, Vec2 position);
    void Tap(Vec2 pixel);
    void Tap(std::string_view path) { Tap(RectOf(path).Center()); }
    /// Moves in equal steps of one frame each, and lets go at once.
    void Drag(Vec2 from, Vec2 to, int frames);
    void Type(std::string text, InputEvent::Kind kind = InputEvent::Kind::Text);
    void Press(Key key);

    UiProbe probe{world};
};

/// The lower left corner and the size, to within a twentieth of a pixel.
::testing::AssertionResult IsAt(const Rect& actual, const Rect& expected);

} // namespace engine
