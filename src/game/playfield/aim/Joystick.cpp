/*
 * Turns the pointer's place on the pad into a deflection, and places the knob from that same value
 * so that the two agree.
 */
#include "game/playfield/aim/Joystick.h"

namespace game {

REGISTER_COMPONENT(Joystick)

void Joystick::Follow(const PointerEvent& event)
{
    const Ref<RectTransform> pad = GetComponent<RectTransform>();
    const Vec2 deflection = (pad->ScreenToLocal(event.position) - pad->LocalRect().Center()) / (pad->Size() * 0.5f);
    // Shortens only vectors longer than 1: (3, 4) becomes (0.6, 0.8), and (0.3, 0.4) stays.
    Deflect(deflection / std::max(glm::length(deflection), 1.0f));
}

void Joystick::Deflect(Vec2 deflection)
{
    mDeflection = deflection;
    mKnob->SetAnchoredPosition(deflection * GetComponent<RectTransform>()->Size() * 0.5f);
}

} // namespace game
