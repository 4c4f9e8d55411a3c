/*
 * Picks one material at random for the renderer on the same object, at start from the shared
 * generator or earlier from a seeded one that a caller passes in.
 */
#include "game/playfield/scenery/RandomMaterialPicker.h"

#include "engine/render/Renderer.h"
#include "game/app/BF_Logger.h"

namespace game {

REGISTER_COMPONENT(RandomMaterialPicker)

void RandomMaterialPicker::OnStart()
{
    if (!mSeeded)
        SetRandom();
}

void RandomMaterialPicker::SetRandom(Random* seeded)
{
    // Raised before the checks below, so a seeded call keeps OnStart from drawing again even if it
    // changed nothing.
    mSeeded |= seeded != nullptr;
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    if (!renderer) {
        BF_Logger::LogError("RandomObjectPicker - No renderer found");
    } else if (mMaterialSlot != 0) {
        BF_Logger::LogError("RandomObjectPicker - invalid material slot");
    } else if (!mMaterials.empty()) {
        if (const Asset<Material>& material = (seeded ? *seeded : Random::Shared()).Pick(mMaterials))
            renderer->mMaterial = material;
    }
}

} // namespace game
