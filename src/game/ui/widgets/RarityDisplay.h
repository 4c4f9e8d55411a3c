#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"

namespace game {

/// A rarity's name and badge.
class RarityDisplay final : public Component {
public:
    Ref<Text> mText;
    Ref<Image> mImage;

    void SetRarity(BFM_Enums::CosmeticRarity aRarity);
    void SetOverrideText(std::string text) { mText->SetText(std::move(text)); }

    /// The rarity's sparkle, in canvas units. Empty when the scene's `SceneAssetManager` lacks it.
    static Ref<SceneObject> CreateRarityGlow(BFM_Enums::CosmeticRarity aRarity, SceneObject* aParent,
                                             int aParticleSortAdd = 0);
};
BOOST_DESCRIBE_STRUCT(RarityDisplay, (Component), (mText, mImage))

} // namespace game
