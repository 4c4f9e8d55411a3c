/*
 * Previews a single award and runs the button beneath it. Init clears the previous award through
 * Hide, sets the button and lets ShowAward pick a dressed player, a 3D model, a picture or a text
 * by type. Models and emote clips arrive later, so each request remembers mPreviewNumber, which
 * Hide raises, and an arrival with an older number is not used. After a claim, SwitchToEquipNow
 * turns the button into one that equips a cosmetic, and the server's answer then leaves it as an
 * inert label.
 */
#include "game/social/season/SeasonPassPreviewItem.h"

#include "engine/animation/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/GameManager.h"
#include "game/app/SoundManager.h"
#include "game/content/BF_AssetServer.h"
#include "game/content/scene/SceneAssetManager.h"
#include "game/online/records/NetworkPlayerInfo.h"
#include "game/playfield/avatar/PlayerController.h"
#include "game/server/screens/ServerCall.h"
#include "game/social/customize/Fitting.h"
#include "game/social/season/AwardPicture.h"
#include "game/social/widgets/PlayerUIController.h"
#include "game/ui/widgets/DragUIRotate.h"
#include "game/ui/widgets/RarityDisplay.h"

namespace game {
namespace {

constexpr float kEmojiRepeatSeconds = 3;
constexpr float kEmotePauseSeconds = 1;

} // namespace

REGISTER_COMPONENT(SeasonPassPreviewItem)

void SeasonPassPreviewItem::Init(const std::optional<SeasonPassDisplaySection>& aData, Callback<bool> aClaimCallback,
                                 bool aUnlocked, std::uint8_t aPlayerNumber, bool premiumOwned,
                                 Callback<> buyPremiumCallback)
{
    // Runs even when there is no new award, so the old model, glow and pending replays go in that
    // case too.
    Hide();
    Object().SetActive(aData.has_value());
    if (!aData)
        return;
    mData = *aData;
    mClaimCallback = std::move(aClaimCallback);
    mPurchasePremiumCallback = std::move(buyPremiumCallback);

    mClaimButton->Object().SetActive(aUnlocked);
    // The pass is checked before the claimed flag, so a premium award without the pass offers the
    // purchase whatever that flag says.
    if (mData.isPremium && !premiumOwned)
        SetButton("PurchasePremiumPass", &SeasonPassPreviewItem::OnButtonPurchasePremium);
    else if (mData.claimed)
        SetButton("Claimed");
    else
        SetButton("Claim", &SeasonPassPreviewItem::OnButtonClaim);

    for (const Ref<DragUIRotate>& rotator : mRotators)
        rotator->ResetToStartRotation();
    m2DImage->Object().SetActive(false);
    mBannerImage->Object().SetActive(false);
    m2DQuantity->SetText("");
    mTitleText->SetText("");
    m3DPlayer->ShowAll(false, true);

    const Cosmetic* cosmetic = CosmeticOfAward(mData.type, mData.bitPosition);
    mRarityDisplay->Object().SetActive(cosmetic != nullptr);
    if (cosmetic)
        mRarityDisplay->SetRarity(cosmetic->Rarity);
    // A cosmetic type is shown only if its bit position finds an entry. Types for which
    // CosmeticTypeOf gives nothing have no entry to find and are shown regardless.
    if (cosmetic || !CosmeticTypeOf(mData.type))
        ShowAward(aPlayerNumber);
}

void SeasonPassPreviewItem::Hide()
{
    // Makes every load still under way out of date, so its callback can tell that the award it was
    // meant for is gone.
    ++mPreviewNumber;
    CancelCalls();
    m3DPlayer->mPlayer->DestroyCurrentEmoji();
    // The members are emptied as their objects are destroyed, so calling Hide again, as Init does
    // after the controller's Hide, doesn't destroy the same object twice.
    Destroy(std::exchange(mInstantiated3DObject, nullptr).Get());
    Destroy(std::exchange(mInstantiatedUnlockedItemGlow, nullptr).Get());
    // A plush that is still being dressed would show itself beside the next award.
    m3DPlayer->mPlayer->Object().SetActive(false);
}

// A null action gives a plain label: no background, no interaction and no listener.
void SeasonPassPreviewItem::SetButton(const char* textKey, void (SeasonPassPreviewItem::*action)())
{
    SceneObject& button = mClaimButton->Object();
    // Inactive children are searched too, because Init hides the button of a locked tier before it
    // sets the text.
    button.GetComponentInChildren<Text>(Search::IncludeInactive)->SetKey(textKey);
    button.FindChild("BG")->SetActive(action != nullptr);
    mClaimButton->SetInteractable(action != nullptr);
    // Without this the claim handler would stay on when the button turns into the equip button,
    // and one press would run both.
    mClaimButton->mOnClick.Clear();
    if (action)
        mClaimButton->mOnClick.Add(this, action);
}

void SeasonPassPreviewItem::ShowAward(std::uint8_t playerNumber)
{
    BF_AssetServer& assets = *BF_AssetServer::Instance();
    const int bitPos = mData.bitPosition;
    // Empty for an amount of zero, so no "0" appears under the picture. A discount tests for that
    // before adding its signs: 20 gives "-20%", and zero gives nothing instead of "-%".
    const std::string quantity = mData.qty > 0 ? fmt::format("{}", mData.qty) : "";
    switch (mData.type) {
    case SeasonPassAwardType::Skin:
    case SeasonPassAwardType::Outfit:
        return ShowPlush(playerNumber);
    case SeasonPassAwardType::Emoji:
        return PlayEmoteEmoji();
    case SeasonPassAwardType::Emote:
        // The plush has to come first, since Hide left the player object inactive and the emote
        // plays on it. An emoji is shown without the plush.
        ShowPlush(playerNumber);
        return PlayEmoteEmoji();
    case SeasonPassAwardType::Banner:
        mBannerImage->Object().SetActive(true);
        return assets.LoadSpriteAsync(assets.BannerDatabase->GetBannerByBitPos(bitPos)->UIImage, mBannerImage);
    case SeasonPassAwardType::Title:
        return mTitleText->SetText(TitleDatabaseSO::GetTitleTextByBitPos(bitPos));
    case SeasonPassAwardType::Portal:
        return ShowModel(assets.PortalDatabase->GetPortalByBitPos(bitPos)->Prefab, *mPortalParent);
    case SeasonPassAwardType::Blaster:
        return ShowModel(assets.BlasterDatabase->GetBlasterByBitPos(bitPos)->Prefab, *mBlasterParent);
    case SeasonPassAwardType::SoftCurrency:
        return ShowAmount(sprites::battlepass_claimreward_coin, quantity);
    case SeasonPassAwardType::PackDiscount:
        return ShowAmount(sprites::pack_placeholder, quantity.empty() ? "" : fmt::format("-{}%", quantity));
    case SeasonPassAwardType::HardCurrency:
        return ShowAmount(sprites::battlepass_claimreward_diamond, quantity);
    }
}

void SeasonPassPreviewItem::ShowPlush(std::uint8_t playerNumber)
{
    NetworkPlayerInfo look{.mPlayerNumber = playerNumber};
    // Only the previewed cosmetic is set on an otherwise fresh look. The type must be a cosmetic
    // one, as the optional is dereferenced, and the bit position has to fit in eight bits.
    look.SetCosmetic(*CosmeticTypeOf(mData.type), std::uint8_t(mData.bitPosition));
    PlayerController& plush = *m3DPlayer->mPlayer;
    plush.Object().SetActive(true);
    plush.Init(playerNumber);
    plush.Show(true);
    plush.DressPlayer(look);
}

void SeasonPassPreviewItem::ShowModel(const std::string& key, SceneObject& parent)
{
    // The number is copied when the model is requested and compared when it arrives. A model
    // requested under 4 that arrives after Hide has made it 5 is destroyed at once; otherwise it
    // is kept in the member for Hide to destroy later.
    const auto keep = [this, asker = mPreviewNumber](Ref<SceneObject> model) {
        if (asker != mPreviewNumber)
            return Destroy(*model);
        mInstantiated3DObject = model;
        PortalDatabaseSO::DisableOcclusion(model);
    };
    BF_AssetServer::Instance()->InstantiateAsync(key, {this, keep}, &parent);
}

void SeasonPassPreviewItem::ShowAmount(const SpriteInCode& spriteName, std::string quantity)
{
    m2DImage->Object().SetActive(true);
    m2DImage->SetSprite(SceneAssetManager::GetSprite(spriteName));
    m2DQuantity->SetText(std::move(quantity));
}

void SeasonPassPreviewItem::PlayEmoteEmoji()
{
    // A press on the plush can come while a replay is waiting; dropping that one lets the wait
    // start over from this play.
    CancelCalls();
    const auto bitPos = std::uint8_t(mData.bitPosition);
    if (mData.type == SeasonPassAwardType::Emoji) {
        m3DPlayer->mPlayer->ShowEmoji(bitPos, mEmojiParent, 0);
        return CallAfter(kEmojiRepeatSeconds, &SeasonPassPreviewItem::PlayEmoteEmoji);
    }
    // An emote's length is known only once its clip is there, so the replay is scheduled from the
    // callback: a clip of 2.5 seconds plays again 3.5 seconds after it arrives. An emoji uses a
    // fixed interval instead.
    const auto repeat = [this, asker = mPreviewNumber](Asset<AnimationClip> clip) {
        if (asker == mPreviewNumber)
            CallAfter(clip->length + kEmotePauseSeconds, &SeasonPassPreviewItem::PlayEmoteEmoji);
    };
    m3DPlayer->mPlayer->PlayEmote(bitPos, {this, repeat});
}

void SeasonPassPreviewItem::OnButton3DClicked()
{
    if (mData.type != SeasonPassAwardType::Emote)
        return;
    PlayEmoteEmoji();
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void SeasonPassPreviewItem::OnButtonClaim()
{
    mClaimCallback(mData.isPremium);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void SeasonPassPreviewItem::OnButtonPurchasePremium()
{
    // The preview controller's callback hides this preview before it returns, so later lines can't
    // count on the award still being shown.
    mPurchasePremiumCallback();
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void SeasonPassPreviewItem::SwitchToEquipNow()
{
    const Cosmetic* cosmetic = CosmeticOfAward(mData.type, mData.bitPosition);
    // An award with no catalogue entry, such as a currency, can't be equipped, so its button goes
    // straight to the final label.
    if (!cosmetic)
        return SetButton("Claimed");
    SetButton("EquipNow", &SeasonPassPreviewItem::OnButtonEquipNow);
    // Kept in a member so that Hide can remove the glow together with the award.
    mInstantiatedUnlockedItemGlow = RarityDisplay::CreateRarityGlow(cosmetic->Rarity, mUnlockedItemGlowParent, 0);
}

void SeasonPassPreviewItem::OnButtonEquipNow()
{
    // A retry enters this method again and so builds the request from the profile as it is then.
    // The type can be dereferenced because SwitchToEquipNow offers this button only when it has
    // found a cosmetic.
    ServerCall{.retry = {this, &SeasonPassPreviewItem::OnButtonEquipNow}, .popup = {.playSound = false}}.Send(
        &RestLibrary::SetCosmeticList, {this, &SeasonPassPreviewItem::SetCosmeticListSuccess},
        EquipRequest(GameManager::Instance()->playerProfile.emotes, {*CosmeticTypeOf(mData.type), mData.bitPosition}));
}

void SeasonPassPreviewItem::SetCosmeticListSuccess(const PlayerClothingResponse& answer)
{
    // The profile is updated before the button goes inert, and its emotes are what the next equip
    // request is built from.
    GameManager::Instance()->UpdatePlayerProfile(answer.playerResponse);
    SetButton("Claimed");
}

} // namespace game
