#pragma once

#include "game/online/records/NetworkPlayerInfo.h"
#include "game/social/customize/Fitting.h"
#include "game/ui/navigation/IBackButtonOverride.h"

namespace engine {
class RectTransform;
}

namespace game {

class ButtonHighlight;
class CustomizeList;
class EmoteSelector;
class NicknameDialog;
class PlayerUIController;

/// The panel where the player dresses the plush. Anything may be tried on; leaving saves what is owned.
class CustomizeSceneController final : public Component, public IBackButtonOverride {
public:
    /// A developer is trying things on, so that new profiles keep the cosmetics of the old one.
    static inline bool mUsingDebugClothingOverride = false;

    Ref<PlayerUIController> mPlayer;
    /// In the order of the cosmetic types.
    std::array<Ref<ButtonHighlight>, std::size_t(BFM_Enums::CosmeticType::NUM_TYPES)> mCosmeticTypeTabs;
    Ref<CustomizeList> mOwnedList;
    Ref<SceneObject> mEquipEmoteButton;
    Ref<EmoteSelector> mEmoteSelector;
    Ref<RectTransform> mMainPanel;
    Ref<SceneObject> mNotCompatibleWarning;
    Ref<SceneObject> mDebugButton;
    Ref<NicknameDialog> mNicknameDialog;

    void OnButtonCosmeticType(int aType);
    /// The choice is kept, but the grid shows every rarity.
    void OnButtonRarity(int aType);
    void OnButtonEquipEmote();
    void OnButtonEquipEmoteCancel();
    void OnButtonSave();
    void OnButtonGoToShop();
    /// These three leave without saving.
    void OnButtonLoadSeasonPass();
    void OnButtonLoadPacks();
    void OnButtonLoadSales();
    void OnButtonChangeName();
    void OnButtonDebug();
    bool handleBackButton() override;

    static void DebugUnlockItem(const Cosmetic& item);

private:
    void OnStart() override;
    void Load();
    void InitWithSummary(const PlayerClothingResponse& summary);
    void InitSelectionsFromPlayerProfile();
    void PlayerSetAllToCurrentSelections();
    void SetCosmeticType(BFM_Enums::CosmeticType type);
    void RefreshList();
    void OnCallbackItemPush(const Cosmetic& item);
    void SwapToEmotePicker(bool picking);
    void OnCallbackEmoteSelectorChange(int index, const PlayerEmoteData& pressed);
    void OnNicknameChanged(const std::string& name);

    bool HasSavableChanges() const;
    void SetCosmeticListSuccess(const PlayerClothingResponse& answer);
    void SaveLocally();
    void Leave();
    void GoToShop();

    Fitting mFitting;
    NetworkPlayerInfo mSelectedLook;
    BFM_Enums::CosmeticType mSelectedCosmeticType = BFM_Enums::CosmeticType::NUM_TYPES;
    BFM_Enums::CosmeticRarity mSelectedRarity = BFM_Enums::CosmeticRarity::NUM_TYPES;
    bool mGoingToShop = false;
    bool mClosingScene = false;
};
BOOST_DESCRIBE_STRUCT(CustomizeSceneController, (Component),
                      (mPlayer, mCosmeticTypeTabs, mOwnedList, mEquipEmoteButton, mEmoteSelector, mMainPanel,
                       mNotCompatibleWarning, mDebugButton, mNicknameDialog, OnButtonCosmeticType, OnButtonRarity,
                       OnButtonEquipEmote, OnButtonEquipEmoteCancel, OnButtonSave, OnButtonGoToShop,
                       OnButtonLoadSeasonPass, OnButtonLoadPacks, OnButtonLoadSales, OnButtonChangeName, OnButtonDebug))

} // namespace game
