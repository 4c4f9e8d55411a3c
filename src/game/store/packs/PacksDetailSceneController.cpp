/*
 * Runs the page of one pack, from looking at its prizes to revealing the one that was won.
 * RefreshData fills the page from a copy of the pack, and pressing a cell tries its cosmetic on
 * the player's own look. A confirmed spin goes out through the callback given to Init. The answer
 * comes back through BuySuccess, whose sequence turns the wheel, refreshes the page and then opens
 * the prize popup. The prize is known before the wheel starts, so the wheel merely acts it out.
 */
#include "game/store/packs/PacksDetailSceneController.h"

#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StaticFunctions.h"
#include "game/app/StringUtils.h"
#include "game/content/BF_AssetServer.h"
#include "game/content/scene/SceneAssetManager.h"
#include "game/playfield/avatar/PlayerController.h"
#include "game/server/packs/PacksDatabaseSO.h"
#include "game/server/player/PlayerProfile.h"
#include "game/server/screens/ServerCall.h"
#include "game/social/customize/Fitting.h"
#include "game/store/packs/PackRules.h"
#include "game/store/shell/OfferCountdown.h"
#include "game/ui/navigation/NavigationManager.h"

namespace game {
namespace {

using CosmeticType = BFM_Enums::CosmeticType;

constexpr int kWheelSteps = 25;
constexpr float kWheelSeconds = 8;
constexpr double kSettleSeconds = 0.5;
constexpr double kEmoteRepeatSeconds = 3;
// The prize's plush is set up with this number and its emote event is raised with it, so both must
// stay the same.
constexpr std::uint8_t kPrizePlayerNumber = 2;
constexpr int kPortalSortingOffset = 15;
constexpr int kGlowSortingOffset = 12;

void Click()
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

// Searches the plain packs before the highlighted ones, and the first match wins. The pointer
// leads into response, which has to outlive it.
const PackDetail* FindPack(const PackResponse& response, int packId)
{
    for (const std::vector<PackDetail>* list : {&response.packs, &response.highLightedPacks}) {
        if (const auto found = std::ranges::find(*list, packId, &PackDetail::packId); found != list->end())
            return &*found;
    }
    return nullptr;
}

} // namespace

REGISTER_COMPONENT(PacksDetailSceneController)

void PacksDetailSceneController::Init(const PackDetail& pack, PackChanceDistribution chances,
                                      Callback<const PackDetail&> aSpinButtonCallback)
{
    mChances = std::move(chances);
    mSpinButtonCallback = std::move(aSpinButtonCallback);
    RefreshData(&pack);
}

void PacksDetailSceneController::RefreshData(const PackDetail* pack)
{
    if (!pack)
        return CentralDispatch::OnBackButtonClicked.Raise();
    mDetail = *pack;
    const PackSO* art = BF_AssetServer::Instance()->PacksDatabase->GetPackByBitPos(mDetail.packId);
    mTitle->SetText(art ? art->GetTitleText() : "");
    mSpinCostText->SetText(std::to_string(SpinCostOf(mDetail)));
    mSpinCostIcon->SetSprite(SceneAssetManager::GetSprite(CurrencyIconOf(mDetail)));
    // Cells beyond the pack's items are hidden and keep their old data, which is why
    // BuySuccessSequence skips inactive cells.
    for (std::size_t cell = 0; cell < mWheelItems.size(); ++cell) {
        mWheelItems[cell]->Object().SetActive(cell < mDetail.items.size());
        if (cell < mDetail.items.size())
            mWheelItems[cell]->SetData(mDetail.items[cell], {this, &PacksDetailSceneController::TryOn});
    }
    mAllOwnedSection->SetActive(OwnsAll(mDetail));
    mSpinSection->SetActive(!OwnsAll(mDetail));
    // Countdown may have disabled the button for the pack shown before.
    mSpinButton->SetInteractable(true);
    ShowOwnLook();

    // Stops the countdown through its own handle and leaves other sequences alone, because
    // BuySuccessSequence calls this function from within itself and has to go on.
    mCountdown.Stop();
    mTimer->SetActive(HasDeadline(mDetail));
    if (HasDeadline(mDetail))
        mCountdown = StartSequence(Countdown());
}

Sequence PacksDetailSceneController::Countdown()
{
    co_await OfferCountdown(mTimerText, mDetail.validUntil, &PackTimeLeftText);
    mSpinButton->SetInteractable(false);
    // An open confirmation must not outlast the offer.
    mPurchasePopup->SetActive(false);
}

void PacksDetailSceneController::ShowOwnLook()
{
    // Starts again from the profile, so whatever was tried on is dropped.
    mSelectedLook = ToPlayerNetworkInfo(GameManager::Instance()->playerProfile);
    mPlayer->SetAll(mSelectedLook);
}

void PacksDetailSceneController::TryOn(const PackItem& item)
{
    Click();
    if (!BF_AssetServer::Instance()->GetCosmeticFromDatabases(item.cosmeticType, item.bitPos))
        return;
    // Such types are played on the avatar instead of worn, so the look does not change.
    if (IsPlayed(item.cosmeticType))
        return CentralDispatch::OnPlayerEmote.Raise({item.cosmeticType, item.bitPos}, mSelectedLook.mPlayerNumber);
    // SetCosmetic takes the position in eight bits, so bitPos must lie within 0 to 255. The look
    // is kept between presses, so pieces of different types can be worn together.
    mSelectedLook.SetCosmetic(item.cosmeticType, std::uint8_t(item.bitPos));
    mPlayer->SetAll(mSelectedLook);
}

void PacksDetailSceneController::OnButtonSpin()
{
    mPurchaseCurrencyCost->SetText(StringUtils::UIString("SpinCost", SpinCostOf(mDetail)));
    mPurchaseCurrencyImage->SetSprite(SceneAssetManager::GetSprite(CurrencyIconOf(mDetail)));
    mPurchasePopup->SetActive(true);
    Click();
}

void PacksDetailSceneController::OnButtonClosePurchaseConfirm()
{
    mPurchasePopup->SetActive(false);
    Click();
}

void PacksDetailSceneController::OnButtonSpinYes()
{
    // The deadline is tested again at the last moment. The popup stays open here;
    // BuySuccessSequence closes it once the purchase has gone through.
    if (!HasExpired(mDetail))
        mSpinButtonCallback(mDetail);
    Click();
}

void PacksDetailSceneController::OnButtonShowInfo(bool show)
{
    mChancesPopup->SetActive(show);
    Click();
    // The texts are filled when the popup opens, since owned items change the chances of the rest.
    // An empty chance hides the whole tag, not just its text.
    for (std::size_t cell = 0; show && cell < mChancesTexts.size(); ++cell) {
        const std::string chance =
            cell < mDetail.items.size() ? ChanceText(mDetail, mDetail.items[cell], mChances.chances) : "";
        mChancesTexts[cell]->SetText(chance);
        mChancesTexts[cell]->Object().Parent()->SetActive(!chance.empty());
    }
}

bool PacksDetailSceneController::handleBackButton()
{
    // The order decides which popup goes first when several are open; one press closes one.
    if (mPurchasePopup->IsActive())
        OnButtonClosePurchaseConfirm();
    else if (mChancesPopup->IsActive())
        OnButtonShowInfo(false);
    else if (mUnlockedPopup->IsActive())
        OnButtonCloseUnlockedPopup();
    else
        return false;
    return true;
}

// Takes the answer by value, because the sequence can go on after the caller's reference has
// ended. FindPack's pointer leads into this copy.
Sequence PacksDetailSceneController::BuySuccessSequence(BuyPackResponse answer)
{
    // The transition lasts until the wheel has stopped and the prize is shown; EndTransition below
    // has to match it.
    NavigationManager::BeginTransition();
    mPurchasePopup->SetActive(false);
    mUnlockedItem = answer.awardedItem;
    spinButtonParent->active = false;

    // Picked before RefreshData puts the new ownership into the cells, so the prize just won can
    // still be among them.
    std::vector<Ref<PackWheelListItem>> candidates = mWheelItems;
    std::erase_if(candidates, [](const auto& cell) { return !cell->Object().IsActive() || cell->Data().owned; });
    if (candidates.size() > 1)
        co_await SpinWheel(candidates);

    RefreshData(FindPack(answer.packsResponse, mDetail.packId));
    Guarded("The prize's preview", [this] { RevealPrize(); });
    NavigationManager::EndTransition();
    spinButtonParent->active = true;
    spinButtonParent->CallAfter(spinButtonParent->bounceTimer, &ObjectBounce::Bounce);
}

Sequence PacksDetailSceneController::SpinWheel(std::vector<Ref<PackWheelListItem>> candidates)
{
    const auto slotOf = [](const Ref<PackWheelListItem>& cell) { return cell->Data().slot; };
    const auto match = std::ranges::find(candidates, mUnlockedItem.slot, slotOf);
    // A slot that is not among the candidates falls back to the first cell, which keeps the index
    // valid.
    const int winner = match != candidates.end() ? int(match - candidates.begin()) : 0;
    // Counts back from the winner so that step 25 lands on it. With 7 candidates and winner 3,
    // step 1 gives -21, which wraps to 0, and step 25 gives 3. The numbers can be negative, hence
    // NegativeModulus rather than %.
    const auto cellAfter = [candidates, winner](int steps) {
        return candidates[StaticFunctions::NegativeModulus(winner - kWheelSteps + steps, int(candidates.size()))];
    };

    SoundManager::PlaySoundAndForget(sounds::ui_wheel_spin);
    // Shared, because the tween's callback counts the steps and this sequence reads the count
    // afterwards.
    const auto stepsTaken = std::make_shared<int>(0);
    // One step a frame at most, so that the light skips no cell however slow the frames are.
    const auto advance = [this, stepsTaken, cellAfter](float progress) {
        if (int(progress) >= *stepsTaken && int(progress) < kWheelSteps)
            Highlight(cellAfter(++*stepsTaken));
    };
    // OutCubic starts fast and ends slowly. The last step falls due at progress 24, about 5.3 of
    // the 8 seconds in, which leaves a lagging light time to catch up.
    const Tween spin = TweenValue(*this, 0.0f, float(kWheelSteps), kWheelSeconds, advance).Ease(Ease::OutCubic);
    co_await spin;
    // If frames were too slow, the tween ends with steps still untaken; the light then jumps to
    // the winner and rests there briefly.
    if (cellAfter(*stepsTaken) != candidates[winner]) {
        Highlight(candidates[winner]);
        co_await Seconds(kSettleSeconds);
    }
    const Tween cheer = candidates[winner]->AnimateWinner();
    co_await cheer;
}

void PacksDetailSceneController::Highlight(const PackWheelListItem* cell)
{
    // Goes over the whole wheel, so the cell lit before goes dark.
    for (const Ref<PackWheelListItem>& each : mWheelItems)
        each->UpdateButtonState(each.Get() == cell);
}

void PacksDetailSceneController::RevealPrize()
{
    mUnlockedPopup->SetActive(true);
    SoundManager::PlaySoundAndForget(sounds::ui_cash_register);
    // Has to come before the early return below, or an unknown cosmetic would leave the last prize
    // on show.
    ClearPrize();
    mUnlockedHeader->SetText(StringUtils::UIString("Unlocked!"));
    const Cosmetic* cosmetic =
        BF_AssetServer::Instance()->GetCosmeticFromDatabases(mUnlockedItem.cosmeticType, mUnlockedItem.bitPos);
    mUnlockedRarityDisplay->Object().SetActive(cosmetic);
    if (!cosmetic)
        return;
    PreviewPrize(*cosmetic);
    mUnlockedRarityDisplay->SetRarity(cosmetic->Rarity);
    mInstantiatedUnlockedItemGlow =
        RarityDisplay::CreateRarityGlow(cosmetic->Rarity, mUnlockedItemGlowParent, kGlowSortingOffset);
}

void PacksDetailSceneController::ClearPrize()
{
    for (const Ref<DragUIRotate>& rotator : mRotators)
        rotator->ResetToStartRotation();
    mUnlockedImage->Object().SetActive(false);
    mUnlockedTitle->SetText("");
    Destroy(mInstantiated3DObject.Get());
    Destroy(mInstantiatedUnlockedItemGlow.Get());
    mPlayerInfo = {.mPlayerNumber = kPrizePlayerNumber};
    m3DPlayer->HideAllButPedestal();
    m3DPlayer->SetPedestal(kPrizePlayerNumber);
    // Without this, the repeating call of an earlier emote or emoji would go on over the new
    // prize.
    CancelCall(&PacksDetailSceneController::PlayEmoteEmoji);
    m3DPlayer->mPlayer->DestroyCurrentEmoji();
}

void PacksDetailSceneController::PreviewPrize(const Cosmetic& cosmetic)
{
    const Ref<BF_AssetServer> assets = BF_AssetServer::Instance();
    // The model is handed over by callback and kept, so that ClearPrize can destroy it before the
    // next prize.
    const auto keep = [this](Ref<SceneObject> model) { mInstantiated3DObject = model; };
    const auto keepPortal = [this](Ref<SceneObject> portal) {
        mInstantiated3DObject = portal;
        PortalDatabaseSO::DisableOcclusion(portal);
        StaticFunctions::AddParticleOrderInLayer(portal, kPortalSortingOffset);
    };
    switch (mUnlockedItem.cosmeticType) {
    case CosmeticType::Title:
        return mUnlockedTitle->SetText(TitleDatabaseSO::GetTitleTextByBitPos(cosmetic.BitPos));
    case CosmeticType::Skin:
    case CosmeticType::Outfit:
        // Has to come before ShowPrizePlush, which dresses the plush from mPlayerInfo.
        mPlayerInfo.SetCosmetic(mUnlockedItem.cosmeticType, std::uint8_t(cosmetic.BitPos));
        return ShowPrizePlush();
    case CosmeticType::Emote:
        ShowPrizePlush();
        return PlayEmoteEmoji();
    case CosmeticType::Emoji:
        return PlayEmoteEmoji();
    case CosmeticType::Banner:
        mUnlockedImage->Object().SetActive(!cosmetic.UIImage.empty());
        if (!cosmetic.UIImage.empty())
            assets->LoadSpriteAsync(cosmetic.UIImage, mUnlockedImage);
        return;
    case CosmeticType::Portal:
        // static_cast checks nothing at run time; it relies on the cosmetic having been looked up
        // with this same cosmeticType.
        return assets->InstantiateAsync(static_cast<const Portal&>(cosmetic).Prefab, {this, keepPortal}, mPortalParent);
    case CosmeticType::Blaster:
        return assets->InstantiateAsync(static_cast<const Blaster&>(cosmetic).Prefab, {this, keep}, mBlasterParent);
    default:
        return;
    }
}

void PacksDetailSceneController::ShowPrizePlush()
{
    m3DPlayer->ShowAll();
    m3DPlayer->mPlayer->Init(kPrizePlayerNumber);
    m3DPlayer->mPlayer->DressPlayer(mPlayerInfo);
}

void PacksDetailSceneController::PlayEmoteEmoji()
{
    if (mUnlockedItem.cosmeticType == CosmeticType::Emoji)
        m3DPlayer->mPlayer->ShowEmoji(std::uint8_t(mUnlockedItem.bitPos), mEmojiParent);
    else
        CentralDispatch::OnPlayerEmote.Raise({CosmeticType::Emote, mUnlockedItem.bitPos}, kPrizePlayerNumber);
    // Schedules itself again every 3 seconds until ClearPrize or OnButtonCloseUnlockedPopup
    // cancels the call.
    CallAfter(kEmoteRepeatSeconds, &PacksDetailSceneController::PlayEmoteEmoji);
}

void PacksDetailSceneController::OnButtonCloseUnlockedPopup()
{
    CancelCall(&PacksDetailSceneController::PlayEmoteEmoji);
    mUnlockedPopup->SetActive(false);
    Click();
}

void PacksDetailSceneController::OnButtonEquipNow()
{
    // A retry runs the whole method again and so builds the request from the profile as it is
    // then.
    const ServerCall call{.retry = {this, &PacksDetailSceneController::OnButtonEquipNow}};
    call.Send(&RestLibrary::SetCosmeticList, {this, &PacksDetailSceneController::OnEquipped},
              EquipRequest(GameManager::Instance()->playerProfile.emotes,
                           {mUnlockedItem.cosmeticType, mUnlockedItem.bitPos}));
    Click();
}

void PacksDetailSceneController::OnEquipped(const PlayerClothingResponse& answer)
{
    // The profile comes first, because ShowOwnLook reads it.
    GameManager::Instance()->UpdatePlayerProfile(answer.playerResponse);
    OnButtonCloseUnlockedPopup();
    ShowOwnLook();
}

} // namespace game
