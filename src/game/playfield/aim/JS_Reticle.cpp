/*
 * Steps the reticle while the stick is deflected, computing in screen pixels and clamping there
 * before the position goes back to the object's own space.
 */
#include "game/playfield/aim/JS_Reticle.h"

#include "engine/device/Display.h"
#include "game/playfield/targets/TargetManager.h"

namespace game {

REGISTER_COMPONENT(JS_Reticle)

void JS_Reticle::InitReticle()
{
    if (TargetManager::Instance)
        TargetManager::Instance->MoveRecticleToPos(Vec3(Display::Get().Size() * 0.5f, 0));
}

void JS_Reticle::OnUpdate()
{
    const Vec2 stick = _joyStick->Deflection();
    if (stick == Vec2(0))
        return;
    const Vec3 from = mUICam ? mUICam->WorldToScreen(Object().Position()) : Object().Position();
    // Keeps the position half a reticle from each border: with a width of 100, x stays at least 50
    // pixels from either side.
    const Vec2 margin = Vec2(rtWd, rtHt) * 0.5f;
    const Vec2 moved = Vec2(from) + Vec2(StepFor(stick.x), StepFor(stick.y));
    const Vec3 to(glm::clamp(moved, margin, Display::Get().Size() - margin), from.z);
    Object().SetPosition(mUICam ? mUICam->ScreenToWorld(to) : to);
}

float JS_Reticle::StepFor(float deflection) const
{
    // The step does not grow with the deflection: with the defaults, 0.5 gives 1 and 0.2 gives 0.
    return std::abs(deflection) > mvePt ? glm::sign(deflection) * speed : 0;
}

} // namespace game
