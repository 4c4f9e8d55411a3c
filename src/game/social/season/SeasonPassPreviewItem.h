#pragma once

#include "game/app/SpriteNames.h"
#include "game/social/season/SeasonPassRows.h"
#include "protocol/records/Cosmetics.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

class DragUIRotate;
class PlayerUIController;
class RarityDisplay;

/// One half of the reward preview: an award, shown as suits its kind, and the button that claims or equips it.
class SeasonPassPreviewItem final : public Component {
public:
    Ref<Image> m2DImage;
    Ref<Text> m2DQuantity;
    Ref<Image> mBannerImage;
    Ref<Text> mTitleText;
    Ref<PlayerUIController> m3DPlayer;
    Ref<SceneObject> mEmojiParent;
    Ref<SceneObject> mBlasterParent;
    Ref<SceneObject> mPortalParent;
    Ref<SceneObject> mUnlockedItemGlowParent;
    /// It has a text, and a child "BG".
    Ref<Button> mClaimButton;
    std::vector<Ref<DragUIRotate>> mRotators;
    Ref<RarityDisplay> mRarityDisplay;

    /// Without an award, the half is hidden.
    void Init(const std::optional<SeasonPassDisplaySection>& aData, Callback<bool> aClaimCallback, bool aUnlocked,
              std::uint8_t aPlayerNumber, bool premiumOwned, Callback<> buyPremiumCallback);
    void SwitchToEquipNow();
    /// Ends whatever plays or loads.
    void Hide();

    void OnButtonClaim();
    void OnButtonPurchasePremium();
    void OnButtonEquipNow();
    void OnButton3DClicked();

private:
    /// With no action, the button only says its text.
    void SetButton(const char* textKey, void (SeasonPassPreviewItem::*action)() = nullptr);
    void ShowAward(std::uint8_t playerNumber);
    void ShowPlush(std::uint8_t playerNumber);
    void ShowModel(const std::string& key, SceneObject& parent);
    void ShowAmount(const SpriteInCode& spriteName, std::string quantity);
    void PlayEmoteEmoji();
    void SetCosmeticListSuccess(const PlayerClothingResponse& answer);

    SeasonPassDisplaySection mData;
    Callback<bool> mClaimCallback;
    Callback<> mPurchasePremiumCallback;
    Ref<SceneObject> mInstantiated3DObject;
    Ref<SceneObject> mInstantiatedUnlockedItemGlow;
    /// Counts the previews, so that what an earlier one asked for is dropped when it arrives.
    int mPreviewNumber = 0;
};
BOOST_DESCRIBE_STRUCT(SeasonPassPreviewItem, (Component),
                      (m2DImage, m2DQuantity, mBannerImage, mTitleText, m3DPlayer, mEmojiParent, mBlasterParent,
                       mPortalParent, mUnlockedItemGlowParent, mClaimButton, mRotators, mRarityDisplay,
                       OnButton3DClicked))

} // namespace game
