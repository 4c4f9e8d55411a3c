/*
 * Declares the pack page: the parts it shows, the button handlers, and the state of the current
 * pack and prize. Init comes first, and BuySuccess follows when a spin has been answered. Two
 * looks are kept apart, the player's own on mPlayer and the prize's on m3DPlayer.
 */
#pragma once

#include "engine/ui/Button.h"
#include "game/social/widgets/PlayerUIController.h"
#include "game/store/packs/PackWheelListItem.h"
#include "game/ui/menus/MenuPanelAnimationController.h"
#include "game/ui/widgets/DragUIRotate.h"
#include "game/ui/widgets/ObjectBounce.h"

namespace protocol {
struct PlayerClothingResponse;
}

namespace game {

struct Cosmetic;

/// One pack's page: its wheel, which stops on the prize that the server drew, and that prize's popup.
class PacksDetailSceneController final : public Component {
public:
    Ref<MenuPanelAnimationController> mSliderPanel;
    Ref<PlayerUIController> mPlayer;
    Ref<Text> mTitle;
    Ref<SceneObject> mTimer;
    Ref<Text> mTimerText;
    Ref<Text> mSpinCostText;
    Ref<Image> mSpinCostIcon;
    Ref<SceneObject> mSpinSection;
    Ref<SceneObject> mAllOwnedSection;
    Ref<ObjectBounce> spinButtonParent;
    Ref<Button> mSpinButton;
    // The cell at an index shows the pack's item at that index; items beyond the last cell are not
    // shown.
    std::vector<Ref<PackWheelListItem>> mWheelItems;

    Ref<SceneObject> mChancesPopup;
    /// One for each wheel cell, each on a tag of its own.
    std::vector<Ref<Text>> mChancesTexts;
    Ref<SceneObject> mPurchasePopup;
    Ref<Text> mPurchaseCurrencyCost;
    Ref<Image> mPurchaseCurrencyImage;

    Ref<SceneObject> mUnlockedPopup;
    Ref<Image> mUnlockedImage;
    Ref<Text> mUnlockedTitle;
    Ref<Text> mUnlockedHeader;
    Ref<RarityDisplay> mUnlockedRarityDisplay;
    Ref<PlayerUIController> m3DPlayer;
    Ref<SceneObject> mEmojiParent;
    Ref<SceneObject> mBlasterParent;
    Ref<SceneObject> mPortalParent;
    Ref<SceneObject> mUnlockedItemGlowParent;
    std::vector<Ref<DragUIRotate>> mRotators;

    void Init(const PackDetail& pack, PackChanceDistribution chances, Callback<const PackDetail&> aSpinButtonCallback);
    /// Without a pack the page is left.
    void RefreshData(const PackDetail* pack);
    // The sequence takes its own copy, so answer need not outlive this call.
    void BuySuccess(const BuyPackResponse& answer) { StartSequence(BuySuccessSequence(answer)); }
    /// Whether there was a popup to close.
    bool handleBackButton();

    void OnButtonSpin();
    void OnButtonClosePurchaseConfirm();
    void OnButtonSpinYes();
    void OnButtonShowInfo(bool show);
    void OnButtonCloseUnlockedPopup();
    void OnButtonEquipNow();

private:
    Sequence Countdown();
    void TryOn(const PackItem& item);
    void ShowOwnLook();

    Sequence BuySuccessSequence(BuyPackResponse answer);
    Sequence SpinWheel(std::vector<Ref<PackWheelListItem>> candidates);
    void Highlight(const PackWheelListItem* cell);
    void RevealPrize();
    void ClearPrize();
    void PreviewPrize(const Cosmetic& cosmetic);
    void ShowPrizePlush();
    void PlayEmoteEmoji();
    void OnEquipped(const PlayerClothingResponse& answer);

    // A copy of the pack, replaced by RefreshData; its packId finds the pack again in the answer
    // to a purchase.
    PackDetail mDetail;
    // Its chances are indexed by an item's slot minus 1, not by the item's place in the pack.
    PackChanceDistribution mChances;
    Callback<const PackDetail&> mSpinButtonCallback;
    // Kept so that the countdown can be stopped without ending the purchase sequence.
    SequenceHandle mCountdown;
    // What mPlayer wears: the profile's look plus what was tried on.
    NetworkPlayerInfo mSelectedLook;
    // Set from the answer before the wheel turns; the wheel's target, the popup and the equip
    // request all come from it.
    PackItem mUnlockedItem;
    NetworkPlayerInfo mPlayerInfo;
    // The portal or blaster on show, held so that ClearPrize can destroy it.
    Ref<SceneObject> mInstantiated3DObject;
    Ref<SceneObject> mInstantiatedUnlockedItemGlow;
};
BOOST_DESCRIBE_STRUCT(PacksDetailSceneController, (Component),
                      (mSliderPanel, mPlayer, mTitle, mTimer, mTimerText, mSpinCostText, mSpinCostIcon, mSpinSection,
                       mAllOwnedSection, spinButtonParent, mSpinButton, mWheelItems, mChancesPopup, mChancesTexts,
                       mPurchasePopup, mPurchaseCurrencyCost, mPurchaseCurrencyImage, mUnlockedPopup, mUnlockedImage,
                       mUnlockedTitle, mUnlockedHeader, mUnlockedRarityDisplay, m3DPlayer, mEmojiParent, mBlasterParent,
                       mPortalParent, mUnlockedItemGlowParent, mRotators, OnButtonSpin, OnButtonClosePurchaseConfirm,
                       OnButtonSpinYes, OnButtonShowInfo, OnButtonCloseUnlockedPopup, OnButtonEquipNow))

} // namespace game
