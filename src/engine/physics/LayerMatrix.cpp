/*
 * Switches off, or on again, the contacts between each named layer and the layers in its mask.
 * `SetLayersMeet` works both ways, so listing a pair under one name is enough.
 */
#include "engine/physics/LayerMatrix.h"

#include "engine/physics/Physics.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {

REGISTER_COMPONENT(LayerMatrix)

void LayerMatrix::SetPairsMeet(bool meet)
{
    Physics& physics = Object().GetWorld().Get<Physics>();
    for (const auto& [name, others] : mIgnore) {
        for (Layer other; other.index < Layer::kCount; ++other.index) {
            if (others.Contains(other))
                physics.SetLayersMeet(Layer::Named(name), other, meet);
        }
    }
}

} // namespace engine
