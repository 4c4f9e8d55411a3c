/*
 * Switches objects on and off by graphics level, along with the component's own enabling, or by
 * chance.
 */
#include "game/ui/widgets/ObjectSwitches.h"

#include "game/app/CentralDispatch.h"
#include "game/app/display/QualityManager.h"

namespace game {
namespace {

void Switch(SceneObject* object, bool on)
{
    // `OnDisable` can run while the other object is being torn down as well.
    if (object && !object->IsBeingDestroyed())
        object->SetActive(on);
}

} // namespace

REGISTER_COMPONENT(QualityEnabler)
REGISTER_COMPONENT(EnableDisableOther)
REGISTER_COMPONENT(EnableDisableOtherMulti)
REGISTER_COMPONENT(EnableObjectWithRandom)

void QualityEnabler::OnStart()
{
    CentralDispatch::OnQualityChange.Add(this, &QualityEnabler::Apply);
    // Subscribing alone would leave the object as it was until the next change of quality.
    Apply(QualityManager::GetQuality());
}

void QualityEnabler::Apply(BFM_Enums::QualityType quality)
{
    // An empty list means off at every level.
    const bool on = std::ranges::count(mEnableOnQualities, quality) > 0;
    if (mUseThisComponentInstead)
        mUseThisComponentInstead->SetEnabled(on);
    else
        Object().SetActive(on);
}

void EnableDisableOther::OnEnable()
{
    Switch(mOtherObject, true);
}

void EnableDisableOther::OnDisable()
{
    Switch(mOtherObject, false);
}

void EnableDisableOtherMulti::OnEnable()
{
    for (SceneObject* other : mOtherObjects)
        Switch(other, true);
}

void EnableDisableOtherMulti::OnDisable()
{
    for (SceneObject* other : mOtherObjects)
        Switch(other, false);
}

// With a chance of 25, a roll up to 25 activates the object and a higher one deactivates it, so
// calling this again can undo an earlier result.
void EnableObjectWithRandom::EnableRandom()
{
    Object().SetActive(Random::Shared().Range(0.0f, 100.0f) <= mRandomChanceToEnable);
}

} // namespace game
