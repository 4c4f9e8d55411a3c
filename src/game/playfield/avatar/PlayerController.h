#pragma once

#include "game/online/records/Seats.h"
#include "game/server/player/PlayerAppearance.h"
#include "protocol/BFM_Enums.h"

namespace engine {
struct AnimationClip;
struct AnimatorController;
class ClipOverrides;
class LoadedAsset;
} // namespace engine

namespace protocol {
struct PlayerEmoteData;
struct PlayerResponse;
} // namespace protocol

namespace game {

class AnimatorSynced;
struct CosmeticPlayerOutfit;
struct CosmeticPlayerSkin;
struct NetworkPlayerInfo;
struct WeaponSO;

/// One player's plush, wherever it is shown: the base rig, with the player's cosmetics bound to its bones. It stands on
/// its object's origin and looks along z. The rig exists from the first dressing on; the cosmetics arrive later, and
/// of two requests for the same thing the later one wins.
class PlayerController final : public Component {
public:
    static constexpr int kEmojiSortingOrder = 50;

    /// "controller_plushie" in a match, else "controller_plushie_menuScreen" or "controller_plushie_resultsScreen".
    Asset<AnimatorController> mAnimatorControllerToUse;

    /// Turns the plush, and leaves its portal as it is.
    Ref<SceneObject> mPlayerRotObj;
    Ref<SceneObject> mGunParent;
    Ref<SceneObject> mGunParentDualWield;
    Ref<SceneObject> mPortalParent;
    /// Where its emojis show when no other place is asked for. When unset, the rig's anchor above the head; a screen
    /// that draws cards over the plush sets a place of its own, on a layer in front of them.
    OptionalRef<SceneObject> mEmojiPlace;
    /// Raised once, when the first dressing has finished.
    Event<> mOnInitialLoadFinished;

    /// Dresses the plush as that seat, when a session has it.
    void Init(std::uint8_t aPlayerNumber);

    /// Loads the skin and the outfit, unless both are as before. The blaster and the portal are only remembered.
    void DressPlayer(const PlayerAppearance& aNewLook);
    void DressPlayer(const NetworkPlayerInfo& aPlayerInfo);
    void DressPlayer(const PlayerResponse& aPlayer);
    void DressPlayer(std::uint8_t aSkin, std::uint8_t aOutfit, std::uint8_t aBlaster, std::uint8_t aPortal);
    /// Does nothing during a dressing, which ends by showing the plush.
    void Show(bool aShow = true);
    Ref<SceneObject> GetInstantiatedType(BFM_Enums::CosmeticType aType) const;
    /// Whether the skin of the latest dressing takes the place of this type.
    bool SkinBlocks(BFM_Enums::CosmeticType aType) const;

    /// These two come after a dressing.
    void EquipMenuBlaster(std::uint8_t aBitPos);
    /// The portal must be that of the latest dressing.
    void EquipMenuPortal(std::uint8_t aBitPos);

    void EquipGun(BFM_Enums::WeaponType aType, SceneObject* aInstantiatedGun, int aBlasterBitPos);
    void UnequipGun(SceneObject* aGun);
    void ShootAnimation(Asset<WeaponSO> aWeapon);
    void SlimePlayer();

    void SetAnimationTrigger(const std::string& aTriggerName);
    void SetAnimationBool(const std::string& aName, bool aValue);
    void AddAccessory(int aIndex);
    /// Also cancels one that is still loading.
    void RemoveAccessory(int aIndex);

    void ShowEmoji(std::uint8_t aBitPos, SceneObject* aOverrideParent = nullptr,
                   int aOverrideSortingOrder = kEmojiSortingOrder);
    void DestroyCurrentEmoji();
    void PlayEmote(std::uint8_t aBitPos, Callback<Asset<AnimationClip>> aOnStarted = {});

    /// Makes the cosmetic's "skel_" objects follow the rig's bones of the same names.
    void HookUpConstraintsToRig(SceneObject& aNewCosmetic, bool aAndHookUpMissingMaskObject = true);
    /// Makes the cosmetic's animator, if it has one, follow the rig's.
    void AddAnimatorSync(SceneObject& aCosmetic);

private:
    using CosmeticType = BFM_Enums::CosmeticType;

    static constexpr std::size_t kTypeCount = std::size_t(CosmeticType::NUM_TYPES);

    /// Tells the latest of several requests for one thing from those that it has overtaken.
    using Ticket = int;

    struct Accessory {
        Ticket ticket = 0;
        /// Empty while it loads.
        Ref<SceneObject> object;
    };

    void OnEnable() override;
    void OnDisable() override;

    void CreateRig();
    void DressPiece(CosmeticType type, const std::string& model, const std::string& material = {});
    void WearPiece(CosmeticType type, const std::vector<LoadedAsset>& modelAndMaterial);
    void OnPieceDone();
    void UpdateOutfitHideFlags();
    void UpdateOutfitMaterials();

    Ticket NewRequest(CosmeticType type) { return mLatestRequests[std::size_t(type)] = ++mLastTicket; }
    bool IsLatest(CosmeticType type, Ticket ticket) const { return mLatestRequests[std::size_t(type)] == ticket; }
    void ReplacePiece(CosmeticType type, SceneObject* piece);
    void Attach(SceneObject& cosmetic, bool masked = true);
    void Discard(SceneObject* cosmetic);
    void LoadMenuPiece(CosmeticType type, const std::string& model, std::uint8_t bitPos);

    void LoadGunClip(const std::string& slot, const std::string& key, Ticket ticket);
    Sequence Shoot(Asset<WeaponSO> weapon);
    void OnPlayerEmote(const PlayerEmoteData& aEmote, std::uint8_t aPlayerNumber);

    std::uint8_t mPlayerNumber = kNoSeat;
    std::optional<PlayerAppearance> mAppearance;
    /// The catalogue's entries for that appearance.
    const CosmeticPlayerSkin* mSkin = nullptr;
    const CosmeticPlayerOutfit* mOutfit = nullptr;
    std::vector<CosmeticType> mCurrentSkinBlocksOtherTypes;

    Ref<SceneObject> mInstantiatedRig;
    Ref<AnimatorSynced> mAnimator;
    Asset<AnimatorController> mUsingAnimController;
    std::shared_ptr<ClipOverrides> mAnimatorOverrideController;
    Ref<SceneObject> mEmojiParent;

    std::array<Ref<SceneObject>, kTypeCount> mInstantiatedCosmeticTypes;
    std::map<int, Accessory> mInstantiatedAccessories;
    Ref<SceneObject> mInstantiatedEmoji;

    Ticket mLastTicket = 0;
    std::array<Ticket, kTypeCount> mLatestRequests{};
    int mPiecesLoading = 0;
    bool mInitialLoadFinished = false;
    std::optional<std::uint8_t> mLastMenuPortal;
    std::optional<std::uint8_t> mLastMenuBlaster;
    SequenceHandle mShootSequence;
};
BOOST_DESCRIBE_STRUCT(PlayerController, (Component), (mAnimatorControllerToUse, mEmojiPlace))

} // namespace game
