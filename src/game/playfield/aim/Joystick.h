#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "game/Prelude.h"

namespace game {

/// An on-screen stick: its knob follows the finger as far as the edge of its own rectangle, and springs back.
class Joystick final : public Component, public PressHandler, public DragHandler {
public:
    Ref<RectTransform> mKnob;

    /// Each axis runs from -1 to 1.
    Vec2 Deflection() const { return mDeflection; }

private:
    void OnDisable() override { Deflect({}); }
    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    void OnPointerUp(const PointerEvent&) override { Deflect({}); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }
    void OnEndDrag(const PointerEvent&) override { Deflect({}); }
    void Follow(const PointerEvent& event);
    void Deflect(Vec2 deflection);

    Vec2 mDeflection{};
};
BOOST_DESCRIBE_STRUCT(Joystick, (Component), (mKnob))

} // namespace game
