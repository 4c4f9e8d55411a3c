/*
 * Fills one milestone cell and plays its unlock. SetData copies the challenge and picks the
 * milestone, and the other methods read those, so it has to run before DoUnlock. ShowTexts runs on
 * enabling and on a change of language as well, possibly before there is any data. DoUnlock chains
 * tweens that end in PayCurrency, which adds a currency reward to the local profile.
 */
#include "game/social/challenges/ChallengeListObj.h"

#include "engine/content/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "game/app/GameManager.h"
#include "game/app/StringUtils.h"
#include "game/content/BF_AssetServer.h"
#include "game/content/scene/SceneAssetManager.h"
#include "game/store/wallet/CurrencyCounts.h"
#include "game/ui/widgets/RarityDisplay.h"

namespace game {
namespace {

constexpr int kUnlockSortingOrder = 1000;
constexpr float kFillSeconds = 0.3f;
constexpr float kPopScale = 1.5f;
constexpr float kHalfPopSeconds = 0.2f;
constexpr Vec3 kTowardsCamera{0, 0, -100};

struct Currency {
    CurrencyCounts::CurrencyType type;
    const SpriteInCode* sprite;
    // Points to the balance inside PlayerResponse, so that PayCurrency can add to the right one
    // without a case for each currency.
    std::int64_t PlayerResponse::*balance;
};

/// Null for a reward that is no known currency.
const Currency* CurrencyOf(const ChallengeMilestone& milestone)
{
    static const Currency kCurrencies[] = {
        {CurrencyCounts::CurrencyType::Soft, &sprites::challenges_coin, &PlayerResponse::sc},
        {CurrencyCounts::CurrencyType::Hard, &sprites::challenges_diamond, &PlayerResponse::hc},
        {CurrencyCounts::CurrencyType::Star, &sprites::general_wallet_star, &PlayerResponse::stars},
    };
    // A cosmetic's productSeq can equal a currency's number and be found here too. The test of
    // productType in the return turns such a match down.
    const auto found =
        std::ranges::find(kCurrencies, CurrencyCounts::CurrencyType(milestone.productSeq), &Currency::type);
    return milestone.productType == BFM_Enums::ProductType::CURRENCY && found != std::end(kCurrencies) ? found
                                                                                                       : nullptr;
}

} // namespace

REGISTER_COMPONENT(ChallengeListObj)

void ChallengeListObj::OnEnable()
{
    World::Current().Get<Localization>().OnLocaleChanged.Add(this, &ChallengeListObj::OnLocaleChanged);
    ShowTexts();
}

void ChallengeListObj::OnDisable()
{
    World::Current().Get<Localization>().OnLocaleChanged.Remove(this, &ChallengeListObj::OnLocaleChanged);
}

void ChallengeListObj::SetData(const ChallengeListObjData& data)
{
    myChallenge = data.aChallenge;
    // Throws if awardIndex lies outside the challenge's milestones.
    myMilestone = myChallenge.milestones.at(data.awardIndex);

    checkbox->SetActive(false);
    // A reached but unclaimed milestone shows no bar. DoUnlock brings it back empty and fills it.
    progressFillBar->Object().SetActive(myMilestone->status != MilestoneStatus::Reached);
    // The casts keep the fraction: 30 of 40 gives 0.75, where integers would give 0. The max
    // avoids a division by zero when the target is 0.
    progressFillBar->SetFillAmount(float(myChallenge.currentAmt) / float(std::max(myMilestone->targetAmt, 1)));
    // Has to follow the lines above, since ShowFinished turns the checkbox back on and sets the
    // fill to 1.
    if (myMilestone->status == MilestoneStatus::Claimed)
        ShowFinished();

    const Currency* currency = CurrencyOf(*myMilestone);
    currencyTab->SetActive(currency != nullptr);
    if (currency) {
        currencyImage->SetSprite(SceneAssetManager::GetSprite(*currency->sprite));
        currencyText->SetText(std::to_string(myMilestone->productAmt));
    }
    ShowTexts();
}

void ChallengeListObj::ShowTexts()
{
    // The cell can be enabled, or the language changed, before SetData has supplied a milestone.
    if (!myMilestone)
        return;
    descriptionText->SetText(StringUtils::UIString(myChallenge.localizedKey, myMilestone->targetAmt));
    ShowCosmetic();
}

void ChallengeListObj::ShowCosmetic()
{
    // The number means a cosmetic type only if productType is COSMETIC. For other products the
    // item stays null and the method returns before using it.
    const auto type = BFM_Enums::CosmeticType(myMilestone->productSeq);
    const Cosmetic* item = myMilestone->productType == BFM_Enums::ProductType::COSMETIC
                               ? BF_AssetServer::Instance()->GetCosmeticFromDatabases(type, myMilestone->rewardIndex)
                               : nullptr;
    cosmeticTab->SetActive(item != nullptr);
    if (!item)
        return;
    cosmeticRarity->SetRarity(item->Rarity);
    cosmeticTypeText->SetKey(fmt::format("CosmeticType{}", int(type)));
    const bool isTitle = type == BFM_Enums::CosmeticType::Title;
    // Other types get an empty text, which clears a title left by earlier data.
    cosmeticName->SetText(isTitle ? TitleDatabaseSO::GetTitleTextByBitPos(item->BitPos) : "");
}

void ChallengeListObj::ShowFinished()
{
    progressFillBar->Object().SetActive(true);
    progressFillBar->SetSprite(finishedProgressSprite);
    progressFillBar->SetFillAmount(1);
    checkbox->SetActive(true);
}

void ChallengeListObj::DoUnlock()
{
    // Ends an unlock that is still running on this cell, so that two chains don't scale it at
    // once.
    CompleteTweens(this);
    // A canvas of its own lifts the growing cell over its neighbours and out of the list's mask.
    const Ref<Canvas> onTop = Object().AddComponent<Canvas>();
    onTop->SetSortingOrder(kUnlockSortingOrder);
    checkbox->SetActive(true);
    progressFillBar->Object().SetActive(true);
    progressFillBar->SetFillAmount(0);

    // The steps run one after another: 0.3 s of filling, 0.2 s of growing and 0.2 s of shrinking,
    // 0.7 s together. The finished look is put on when the cell is largest, and the reward is paid
    // last.
    TweenChain(*this)
        .Append(TweenFill(*progressFillBar, 1, kFillSeconds))
        .Append(TweenScale(Object(), kPopScale, kHalfPopSeconds))
        .AppendCallback(this, &ChallengeListObj::ShowFinished)
        .Append(TweenScale(Object(), 1, kHalfPopSeconds))
        .AppendCallback(this, [this, onTop] {
            // Each run adds its own canvas, so each run removes it. Left in place, it would keep
            // the cell above its neighbours.
            DestroyComponent(onTop);
            PayCurrency();
        });
}

void ChallengeListObj::PayCurrency()
{
    // A cosmetic or an unknown currency ends here without touching the profile.
    const Currency* currency = CurrencyOf(*myMilestone);
    if (!currency)
        return;
    CurrencyCounts::StreamEffect(currency->type, Object().Position() + kTowardsCamera);
    GameManager::Instance()->playerProfile.*currency->balance += myMilestone->productAmt;
    CurrencyCounts::TickupNow();
}

} // namespace game
