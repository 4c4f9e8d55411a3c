#pragma once

#include "engine/render/Material.h"
#include "game/Prelude.h"

namespace game {

/// Gives the renderer beside it one of several materials.
class RandomMaterialPicker final : public Component {
public:
    /// A renderer has one slot.
    int mMaterialSlot = 0;
    std::vector<Asset<Material>> mMaterials;

    /// Draws one value. A pick with a seeded generator, which all peers share, stands when the picker starts later.
    void SetRandom(Random* seeded = nullptr);

private:
    void OnStart() override;

    bool mSeeded = false;
};
BOOST_DESCRIBE_STRUCT(RandomMaterialPicker, (Component), (mMaterialSlot, mMaterials))

} // namespace game
