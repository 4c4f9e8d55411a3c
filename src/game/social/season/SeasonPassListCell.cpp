/*
 * Fills one tier's cell and picks the hint it gives the player. The cell shows either its endless
 * section or its normal one, where each side's award goes to its own list item, which hides its
 * panel when there is no award. The pulse and the shake keep themselves going with delayed calls,
 * so a refill has to cancel those first.
 */
#include "game/social/season/SeasonPassListCell.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/core/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/social/season/AwardPicture.h"

namespace game {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 5;
constexpr float kShakeIntervalSeconds = 2.5f;

// The steps last 0.725 seconds together, leaving about 1.8 seconds of rest in each interval of
// 2.5. A longer shake would be cut short by the next one.
constexpr struct {
    float degrees;
    float seconds;
} kShake[] = {{45, 0.2f}, {-50, 0.2f}, {30, 0.15f}, {-20, 0.1f}, {0, 0.075f}};

} // namespace

REGISTER_COMPONENT(SeasonPassListItem)
REGISTER_COMPONENT(SeasonPassListCell)

void SeasonPassListItem::SetData(const std::optional<SeasonPassDisplaySection>& aData)
{
    mMainPanel->SetActive(aData.has_value());
    if (!aData)
        return;
    // Both pictures go off first, so one left from an earlier award of another type can't stay
    // beside the new one.
    mImage->Object().SetActive(false);
    mBannerImage->Object().SetActive(false);
    Image& image = aData->type == SeasonPassAwardType::Banner ? *mBannerImage : *mImage;
    ShowAwardPicture(aData->type, aData->bitPosition, image, *mTitleText);
    if (mTitlePicture)
        mTitlePicture->SetActive(aData->type == SeasonPassAwardType::Title);
    if (mAmountText) {
        const bool counted =
            aData->type == SeasonPassAwardType::SoftCurrency || aData->type == SeasonPassAwardType::HardCurrency;
        mAmountText->Object().SetActive(counted && aData->qty > 0);
        mAmountText->SetText(Format("{0:n0}", aData->qty));
    }
}

void SeasonPassListCell::SetData(const SeasonPassAwardDisplayCell& aData, OnTierPressed aItemPressCallback)
{
    // Comes before the early returns, or a cell refilled as endless, locked or fully claimed would
    // go on moving.
    CancelCalls();
    mData = aData;
    mItemPressCallback = std::move(aItemPressCallback);

    const bool endless = mData.tierNumber == SeasonPassAwardDisplayCell::kEndless;
    mNormalSection->SetActive(!endless);
    mEndlessSection->SetActive(endless);
    mCostSection->SetActive(mData.StarCost() > 0);
    mCostText->SetText(std::to_string(mData.StarCost()));
    mCheckmarkImage->SetActive(false);
    if (endless)
        return;

    mFree->SetData(mData.freeDisplay);
    mPremium->SetData(mData.premiumDisplay);
    // The parent is the spot on the map, since the layout controller instantiates the cell beneath
    // it.
    mHighlight->SetActive(Object().Parent()->LocalScale().x > 1);

    // With two awards, no claim shakes, one pulses and two show the checkmark; with a single
    // award, one claim is enough for the checkmark. A tier without awards leaves early, as 0 of 0
    // would otherwise count as complete.
    const int sides = int(mData.freeDisplay.has_value()) + int(mData.premiumDisplay.has_value());
    const int numberClaimed = mData.ClaimedCount();
    if (!mData.unlocked || sides == 0)
        return;
    if (numberClaimed == sides)
        mCheckmarkImage->SetActive(true);
    else if (numberClaimed > 0)
        PulseObject();
    else
        ShakeObject();
}

void SeasonPassListCell::PulseObject()
{
    CompleteTweens(mPulseTweenTarget);
    TweenChain(*mPulseTweenTarget)
        .Append(TweenScale(*mPulseTweenTarget, kPulseScale, kPulseSeconds / 2))
        .Append(TweenScale(*mPulseTweenTarget, 1, kPulseSeconds / 2));
    // The delay equals the length of both halves together, so the next pulse starts as this one
    // ends.
    CallAfter(kPulseSeconds, &SeasonPassListCell::PulseObject);
}

void SeasonPassListCell::ShakeObject()
{
    CompleteTweens(Object());
    TweenChain shake(Object());
    for (const auto& [degrees, seconds] : kShake)
        shake.Append(TweenRotate(Object(), {0, 0, degrees}, seconds));
    CallAfter(kShakeIntervalSeconds, &SeasonPassListCell::ShakeObject);
}

} // namespace game
