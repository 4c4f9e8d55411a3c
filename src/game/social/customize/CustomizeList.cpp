/*
 * Fills the wardrobe's grid and marks the selected cosmetic. CustomizeList keeps the type, the
 * cosmetics, the selection and the press callback, and its overrides pass them to single items on
 * request. Changing the data refills items through SetData, while changing the selection needs
 * just UpdateButtonState.
 */
#include "game/social/customize/CustomizeList.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/BF_AssetServer.h"
#include "game/social/customize/CustomizeSceneController.h"
#include "game/ui/lists/GridListItemSelector.h"
#include "game/ui/lists/ListViewAdapter.h"
#include "game/ui/widgets/ButtonHighlight.h"
#include "game/ui/widgets/RarityDisplay.h"

namespace game {

REGISTER_COMPONENT(CustomizeListItem)
REGISTER_COMPONENT(CustomizeList)

void CustomizeListItem::SetData(BFM_Enums::CosmeticType type, const Cosmetic& aData,
                                OnCosmeticPressed aButtonPressCallback, int aSelectedBitPos)
{
    // Keeps the address, not a copy, so the cosmetic has to live as long as the item shows it.
    mData = &aData;
    mButtonPressCallback = std::move(aButtonPressCallback);
    Object().SetName(fmt::format("{}{}", NameOf(type), aData.BitPos));

    const bool isTitle = type == BFM_Enums::CosmeticType::Title;
    // The text and the image's visibility are set for each type, because the item may have shown
    // another type before: a title has no image, and the others have no text.
    mTitleText->SetText(isTitle ? TitleDatabaseSO::GetTitleTextByBitPos(aData.BitPos) : "");
    mImage->Object().SetActive(!isTitle);
    if (!isTitle)
        BF_AssetServer::Instance()->LoadSpriteAsync(aData.UIImage, mImage);

    mLockImage->SetActive(!aData.Owned);
    mRarityDisplay->SetRarity(aData.Rarity);
    if (CustomizeSceneController::mUsingDebugClothingOverride)
        mRarityDisplay->SetOverrideText(std::to_string(aData.BitPos));
    UpdateButtonState(aSelectedBitPos);
}

void CustomizeListItem::UpdateButtonState(int aSelectedBitPos)
{
    // An item without data is not highlighted, whatever the selection is.
    mHighlight->SetHighlight(mData && mData->BitPos == aSelectedBitPos);
}

void CustomizeList::Init(OnCosmeticPressed aButtonPressCallback)
{
    mButtonPressCallback = std::move(aButtonPressCallback);
    mListViewAdapter->setContentController(this);
    mListViewAdapter->initialize();
}

void CustomizeList::SetData(BFM_Enums::CosmeticType type, std::vector<const Cosmetic*> aData,
                            int aCurrentlySelectedBitPos)
{
    mType = type;
    mData = std::move(aData);
    mCurrentlySelectedBitPos = aCurrentlySelectedBitPos;
    // The fields are set before the refresh, because the overrides below read them when items are
    // filled.
    mListViewAdapter->refreshListInPlace();
    mListViewAdapter->GetComponent<VerticalGridListItemSelector>()->resetToFirstColumn();
}

void CustomizeList::UpdateSelected(int aCurrentlySelectedBitPos)
{
    // Stored as well as shown, so that items filled later, for example on scrolling, get the right
    // highlight.
    mCurrentlySelectedBitPos = aCurrentlySelectedBitPos;
    mListViewAdapter->updateButtonState();
}

void CustomizeList::updateListItemData(int index, SceneObject& item)
{
    // An index past the end leaves the item as it is instead of reading outside the vector.
    if (index < std::ssize(mData))
        item.GetComponent<CustomizeListItem>()->SetData(mType, *mData[index], mButtonPressCallback,
                                                        mCurrentlySelectedBitPos);
}

void CustomizeList::updateListItemButton(SceneObject& item)
{
    item.GetComponent<CustomizeListItem>()->UpdateButtonState(mCurrentlySelectedBitPos);
}

} // namespace game
