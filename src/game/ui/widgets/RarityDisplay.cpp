/*
 * Finds a rarity's badge and sparkle in one table, then either fills the label and image or
 * creates a glow. The glow is made by a static method and needs no display.
 */
#include "game/ui/widgets/RarityDisplay.h"

#include "game/app/StaticFunctions.h"
#include "game/app/StringUtils.h"
#include "game/content/scene/SceneAssetManager.h"

namespace game {
namespace {

struct RarityLook {
    std::string_view badge;
    std::string_view sparkle;
};

// The rarity is the index, so the rows must follow the enumeration. A negative value would convert
// to a huge one, so the single comparison covers both ends; beyond them both names are empty.
RarityLook LookOf(BFM_Enums::CosmeticRarity rarity)
{
    static const RarityLook kLooks[] = {{sprites::pb_asset_badge_common, "ItemSparkleGreen"},
                                        {sprites::pb_asset_badge_rare, "ItemSparkleBlue"},
                                        {sprites::pb_asset_badge_epic, "ItemSparklePurple"},
                                        {sprites::pb_asset_badge_legendary, "ItemSparkleYellow"}};
    return std::size_t(rarity) < std::size(kLooks) ? kLooks[std::size_t(rarity)] : RarityLook{};
}

} // namespace

REGISTER_COMPONENT(RarityDisplay)

void RarityDisplay::SetRarity(BFM_Enums::CosmeticRarity aRarity)
{
    // The rarity's name doubles as the string key.
    mText->SetText(StringUtils::UIString(NameOf(aRarity)));
    mImage->SetSprite(SceneAssetManager::GetSprite(LookOf(aRarity).badge));
}

Ref<SceneObject> RarityDisplay::CreateRarityGlow(BFM_Enums::CosmeticRarity aRarity, SceneObject* aParent,
                                                 int aParticleSortAdd)
{
    const Ref<SceneObject> sparkle = SceneAssetManager::GetPrefab(LookOf(aRarity).sparkle);
    if (!sparkle)
        return nullptr;
    const Ref<SceneObject> glow = Instantiate(sparkle, aParent);
    // Shifted on the new instance, so the prefab keeps its own order and repeated calls do not add
    // up.
    StaticFunctions::AddParticleOrderInLayer(glow, aParticleSortAdd);
    return glow;
}

} // namespace game
