/*
 * Shows a prize as a title text or a picture with its rarity, and builds the animation that cheers
 * the winning cell.
 */
#include "game/store/packs/PackWheelListItem.h"

#include "engine/animation/ObjectTweens.h"
#include "game/app/StringUtils.h"
#include "game/content/BF_AssetServer.h"

namespace game {
namespace {

constexpr float kSwellSeconds = 0.2f;
constexpr float kPauseSeconds = 0.4f;

} // namespace

REGISTER_COMPONENT(PackWheelListItem)

void PackWheelListItem::SetData(const PackItem& item, Callback<const PackItem&> callback)
{
    mData = item;
    mPressCallback = std::move(callback);
    const Ref<BF_AssetServer> assets = BF_AssetServer::Instance();
    // The lookup may find nothing; the cell then shows no picture, title or rarity, but still its
    // type and whether it is owned.
    const Cosmetic* cosmetic = assets->GetCosmeticFromDatabases(item.cosmeticType, item.bitPos);
    const bool isTitle = cosmetic && item.cosmeticType == BFM_Enums::CosmeticType::Title;
    const bool hasPicture = cosmetic && !isTitle && !cosmetic->UIImage.empty();

    mTitleText->SetText(isTitle ? TitleDatabaseSO::GetTitleTextByBitPos(item.bitPos) : "");
    mImage->Object().SetActive(hasPicture);
    if (hasPicture)
        assets->LoadSpriteAsync(cosmetic->UIImage, mImage);
    mItemTypeText->SetText(StringUtils::UIString(NameOf(item.cosmeticType)));
    mOwned->SetActive(item.owned);
    mRarityDisplay->Object().SetActive(cosmetic);
    if (cosmetic)
        mRarityDisplay->SetRarity(cosmetic->Rarity);
    UpdateButtonState(false);
}

Tween PackWheelListItem::AnimateWinner()
{
    // The part in view swells more than the cell: the picture if it is shown, else the title.
    SceneObject& face = mImage->Object().IsActive() ? mImage->Object() : mTitleText->Object();
    // Finishes tweens still running on this cell, so that two do not set its scale at once.
    CompleteTweens(Object());
    // Joined tweens run beside the one before: 0.2 seconds up, 0.2 down and a pause of 0.4 make
    // 0.8 in all.
    return TweenChain(Object())
        .Append(TweenScale(Object(), 1.5f, kSwellSeconds))
        .Join(TweenScale(face, 1.75f, kSwellSeconds))
        .Append(TweenScale(Object(), 1, kSwellSeconds))
        .Join(TweenScale(face, 1, kSwellSeconds))
        .AppendInterval(kPauseSeconds);
}

} // namespace game
