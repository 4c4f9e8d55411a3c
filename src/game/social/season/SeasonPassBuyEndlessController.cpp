/*
 * Runs the endless tier's prize wheel. Show copies the prizes into mItems and builds one child for
 * each in the same order, so a single index addresses both the data and the object on screen.
 * BuySequence looks up the server's prize in that list, waits for Spin to bring the light to it,
 * then offers the claim button and hands over the player's new profile. Nothing is drawn by lot
 * here: the answer has fixed the prize before the light moves. Show has to run first, since the
 * sequence works on the lists it fills.
 */
#include "game/social/season/SeasonPassBuyEndlessController.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/GameManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StaticFunctions.h"
#include "game/app/StringUtils.h"
#include "game/content/catalogues/CosmeticCatalogues.h"
#include "game/social/season/AwardPicture.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"
#include "game/ui/widgets/ButtonHighlight.h"

namespace game {
namespace {

// Counts the places the light visits, the prize included, so it starts 14 places before the prize.
constexpr int timesToSwap = 15;
constexpr float kSpinSeconds = 8;
constexpr float kPrizeScale = 1.1f;
constexpr float kPrizePulseSeconds = 1;

// Kinds without a case build their key from the enum's number, so renumbering SeasonPassAwardType
// changes which text is looked up.
std::string KindKey(SeasonPassAwardType type)
{
    switch (type) {
    case SeasonPassAwardType::HardCurrency:
        return "CurrencyHard";
    case SeasonPassAwardType::SoftCurrency:
        return "CurrencySoft";
    case SeasonPassAwardType::Title:
        return "StarSurpriseOnlyTitle";
    default:
        return fmt::format("CosmeticType{}", int(type));
    }
}

} // namespace

REGISTER_COMPONENT(SeasonPassEndlessItem)
REGISTER_COMPONENT(SeasonPassBuyEndlessController)

int IndexOfPrize(const std::vector<SeasonPassEndlessItemData>& items, const SeasonPassClaimEndlessResponse& prize)
{
    const auto won = std::ranges::find_if(items, [&prize](const SeasonPassEndlessItemData& item) {
        return item.awardType == prize.awardedItemType && item.qty == prize.awardedItemQty &&
               (item.awardType == SeasonPassAwardType::Title || item.bitPos == prize.awardedItemBitPos);
    });
    // An empty list also gives 0, which is no valid index there, so BuySequence checks mItems
    // before it uses the result.
    return won != items.end() ? int(won - items.begin()) : 0;
}

std::string DescribeChances(const std::vector<SeasonPassEndlessItemData>& items)
{
    std::string text = StringUtils::UIString("SeasonPassStarSurpriseBody") + "\n";
    for (const SeasonPassEndlessItemData& item : items) {
        // The amount is left out when it is zero, and chance is a fraction of one: an amount of 50
        // with a chance of 0.125 gives "50 ", the kind's name in capitals and "12.50%".
        text += item.qty > 0 ? fmt::format("\n{} ", item.qty) : "\n";
        text += Format("{0}: {1:F2}%", ToUpper(StringUtils::UIString(KindKey(item.awardType))), item.chance * 100);
    }
    return text + "\n\n" + StringUtils::UIString("SeasonPassStarSurpriseBody2");
}

void SeasonPassEndlessItem::SetData(const SeasonPassEndlessItemData& aData)
{
    mData = aData;
    ShowAwardPicture(aData.awardType, aData.bitPos, *mImage, *mTitleText);
    if (mTitlePicture)
        mTitlePicture->SetActive(aData.awardType == SeasonPassAwardType::Title);
    mQuantityText->SetText(std::to_string(aData.qty));
    mQuantityText->Object().SetActive(aData.qty > 0);
    SetHightlight(false);
}

void SeasonPassEndlessItem::UpdateTitleText(int aTitleBitPos)
{
    // Other kinds ignore the call, so BuySequence can make it for whichever item won.
    if (mData.awardType == SeasonPassAwardType::Title)
        mTitleText->SetText(TitleDatabaseSO::GetTitleTextByBitPos(aTitleBitPos));
}

void SeasonPassEndlessItem::SetHightlight(bool aHightlighted)
{
    mHighlight->SetHighlight(aHightlighted);
}

void SeasonPassBuyEndlessController::Show(const SeasonPassEndlessTierData& aEndlessData, Callback<> aBuyCallback,
                                          bool aUnlocked)
{
    mBuyCallback = std::move(aBuyCallback);
    mItems = aEndlessData.endlessItems;
    Object().SetActive(true);
    mBuyButton->SetActive(aUnlocked && !mItems.empty());
    mClaimButton->SetActive(false);

    // The old children go before the new ones are made under the same parent, and the list is
    // emptied with them, so Show can be called again for other data.
    StaticFunctions::SafeDestroyAllChildren(mEndlessItemsParent);
    mEndlessItems.clear();
    for (const SeasonPassEndlessItemData& item : mItems)
        mEndlessItems.emplace_back(Instantiate(mItemTemplate, mEndlessItemsParent.Get()))->SetData(item);
}

// The prize is taken by value because the coroutine outlives the call that starts it, and a
// reference could dangle during the spin.
Sequence SeasonPassBuyEndlessController::BuySequence(SeasonPassClaimEndlessResponse prize)
{
    NavigationManager::IsInTransition(true);
    mBuyButton->SetActive(false);
    SoundManager::PlaySoundAndForget(sounds::ui_wheel_spin);
    // Without items the wheel is skipped, but the steps below still run, so the transition ends
    // and the profile arrives either way.
    if (!mItems.empty()) {
        const int wonIndex = IndexOfPrize(mItems, prize);
        co_await Spin(wonIndex);

        SeasonPassEndlessItem& won = *mEndlessItems[wonIndex];
        won.Object().SetName("Won");
        won.UpdateTitleText(prize.awardedItemBitPos);
        TweenScale(won.Object(), kPrizeScale, kPrizePulseSeconds).Loops(Tween::kForever, TweenLoop::Yoyo);
        StreamAward(prize.awardedItemType, won.Object().Position());
    }
    mClaimButton->SetActive(true);
    NavigationManager::EndTransition();
    GameManager::Instance()->HandlePlayerResponse(prize.playerResponse);
}

Sequence SeasonPassBuyEndlessController::Spin(int wonIndex)
{
    // The light is placed by the steps that are left, so it ends on the prize at any frame rate.
    const auto light = [this, wonIndex](float progress) {
        // With the prize at index 2 of 6, progress 0 leaves 14 steps, and 2 - 14 = -12 wraps to 0.
        // From progress 14 on no steps are left; the max covers the final value 15, which would
        // otherwise run one past the prize. The easing slows the light down, so it reaches the
        // prize after about 4.8 of the 8 seconds and rests there.
        const int stepsLeft = std::max(timesToSwap - 1 - int(progress), 0);
        HighlightItem(StaticFunctions::NegativeModulus(wonIndex - stepsLeft, int(mItems.size())));
    };
    const Tween spin = TweenValue(*this, 0, timesToSwap, kSpinSeconds, light).Ease(Ease::OutCubic);
    co_await spin;
}

void SeasonPassBuyEndlessController::HighlightItem(int index)
{
    // Setting every item each time turns the previous one off without having to remember it.
    for (const Ref<SeasonPassEndlessItem>& item : mEndlessItems)
        item->SetHightlight(item == mEndlessItems[index]);
}

void SeasonPassBuyEndlessController::OnButtonClaim()
{
    // No request is sent here, as the prize came with the answer to the purchase; the press only
    // plays its sound and closes the panel.
    SoundManager::PlaySoundAndForget(sounds::ui_cash_register);
    OnButtonClose();
}

void SeasonPassBuyEndlessController::OnButtonInfo()
{
    ModalManager::ShowInfoPopup(StringUtils::UIString("SeasonPassStarSurprise"), DescribeChances(mItems));
}

void SeasonPassBuyEndlessController::OnButtonClose()
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    Hide();
}

} // namespace game
