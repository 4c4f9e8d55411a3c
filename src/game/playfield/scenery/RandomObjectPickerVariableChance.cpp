/*
 * Draws one object by weight, then either activates it and hides the others, or replaces the
 * previous instance with a new child copy.
 */
#include "game/playfield/scenery/RandomObjectPickerVariableChance.h"

namespace game {

REGISTER_COMPONENT(RandomObjectPickerVariableChance)

void RandomObjectPickerVariableChance::OnCreate()
{
    if (!mSeeded)
        SetRandom();
}

void RandomObjectPickerVariableChance::SetRandom(Random* seeded)
{
    mSeeded |= seeded != nullptr;
    const Ref<SceneObject> pick = GetRandomObject(seeded);
    if (mIsTemplate) {
        Destroy(mPickedObject);
        mPickedObject = pick ? Instantiate(pick.Get(), &Object()) : nullptr;
        return;
    }
    for (const ObjectChance& candidate : mObjectChances) {
        if (candidate.mGO)
            candidate.mGO->SetActive(candidate.mGO.Get() == pick.Get());
    }
}

Ref<SceneObject> RandomObjectPickerVariableChance::GetRandomObject(Random* seeded) const
{
    // Weights need not add up to 1: with weights 1 and 3, a draw of 2.5 leaves 1.5 after the first
    // and -1.5 after the second, so the second wins.
    float total = 0;
    for (const ObjectChance& candidate : mObjectChances)
        total += candidate.mChance;
    float left = (seeded ? *seeded : Random::Shared()).Range(0.0f, total);
    for (const ObjectChance& candidate : mObjectChances) {
        left -= candidate.mChance;
        if (left <= 0)
            return candidate.mGO;
    }
    // Reached with an empty list, or when rounding leaves a small remainder; SetRandom then shows
    // nothing.
    return nullptr;
}

} // namespace game
