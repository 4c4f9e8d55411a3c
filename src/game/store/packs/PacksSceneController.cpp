/*
 * Shows the store's packs as two lists and slides between them and the page of one pack. Load gets
 * the packs from the cache or the server, and Show spreads them over the lists. A pressed card
 * opens the page, and a confirmed spin comes back here to be bought. OnBought then renews the
 * cache, the lists and the page from one answer.
 */
#include "game/store/packs/PacksSceneController.h"

#include "engine/device/Display.h"
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/SoundManager.h"
#include "game/server/packs/PacksDatabaseSO.h"
#include "game/server/player/PlayerProfile.h"
#include "game/server/screens/ServerCall.h"
#include "game/store/analytics/AnalyticsManager.h"
#include "game/ui/navigation/NavigationManager.h"

namespace game {
namespace {

constexpr float kOutOfViewX = 9001;
constexpr float kNarrowAspect = 1.5f;

void MoveOutOfView(SceneObject* panel)
{
    RectTransform::Of(*panel).SetAnchoredPosition({kOutOfViewX, 0});
}

// Both slides give this to the page that leaves and not to the one that enters, so a transition is
// ended once.
void OnPageSlidOff(SceneObject* page)
{
    NavigationManager::EndTransition();
    MoveOutOfView(page);
}

} // namespace

REGISTER_COMPONENT(PacksSceneController)

void PacksSceneController::OnCreate()
{
    mNormalItemList->Init({this, &PacksSceneController::OnCallbackItemPush});
    mFeaturedItemList->Init({this, &PacksSceneController::OnCallbackItemPush});
}

void PacksSceneController::OnEnable()
{
    mMainPanel->SetHorizontalOffset();
    MoveOutOfView(&mDetailPanel->mSliderPanel->Object());
    mShowingDetail = false;
    // A cached list comes at once, and its cards need the rest of the tab to be running.
    CallAfter(0, &PacksSceneController::Load);
}

void PacksSceneController::Load()
{
    const auto show = [this](const PackResponse& response) {
        // OnEnable set the panel aside; it moves into place when there is something to show.
        mMainPanel->SetNoOffset();
        Show(response);
    };
    const ServerCall call{.retry = {this, &PacksSceneController::Load}, .popup = {.playSound = false}};
    call.SendUnlessCached({ServerCacheDataType::PACKS_SUMMARY}, &RestLibrary::GetPackList, {this, show});
}

void PacksSceneController::Show(const PackResponse& response)
{
    mPackResponse = response;
    // Packs with an hcCost go first and both groups keep their order: costs 0, 5, 0, 7 become 5,
    // 7, 0, 0.
    std::ranges::stable_partition(mPackResponse.packs, [](const PackDetail& pack) { return pack.hcCost != 0; });
    mNormalItemList->SetData(mPackResponse.packs);

    const int featured = int(response.highLightedPacks.size());
    const int mostColumns = Display::Get().Aspect() < kNarrowAspect ? 3 : 2;
    mTimedPanel->SetActive(featured > 0);
    // Five packs at an aspect of 1.33 give 3 columns and at 1.78 they give 2. No packs give 1, so
    // the constraint never drops to zero.
    mFeaturedGridList->SetConstraint(mFeaturedGridList->mConstraint, std::clamp(featured, 1, mostColumns));
    mFeaturedItemList->SetData(response.highLightedPacks);
}

void PacksSceneController::OnCallbackItemPush(const PackDetail& pack)
{
    NavigationManager::BeginTransition();
    const auto& all = mPackResponse.chanceDistributions;
    const auto chances =
        std::ranges::find(all, pack.chanceDistributionId, &PackChanceDistribution::chanceDistributionId);
    // A pack whose distribution is not listed gets an empty one.
    mDetailPanel->Init(pack, chances != all.end() ? *chances : PackChanceDistribution{},
                       {this, &PacksSceneController::OnCallbackBuyPack});
    mDetailPanel->mSliderPanel->SlideOnRight();
    mMainPanel->SlideOffLeft(&OnPageSlidOff);
    mShowingDetail = true;
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void PacksSceneController::OnCallbackBuyPack(const PackDetail& pack)
{
    if (!HasEnoughCurrency(GameManager::Instance()->playerProfile, pack.scCost, pack.hcCost))
        return;
    // The lambdas copy pack, because they may run after the reference is gone. A retry also tests
    // the currency again.
    const ServerCall call{.retry = {this, [this, pack] { OnCallbackBuyPack(pack); }}, .popup = {.playSound = false}};
    call.Send(&RestLibrary::BuyPack, {this, [this, pack](const BuyPackResponse& answer) { OnBought(pack, answer); }},
              MakePackRequest(pack));
}

void PacksSceneController::OnBought(const PackDetail& pack, const BuyPackResponse& answer)
{
    // The answer holds the new pack list, so it replaces the cached one; the other two entries are
    // dropped, so old values are not read from them after the purchase.
    ServerDataCacheManager::UpdateCacheEntry(ServerCacheDataType::PACKS_SUMMARY, answer.packsResponse);
    ServerDataCacheManager::RemoveCacheEntry(ServerCacheDataType::COSMETIC_SUMMARY);
    ServerDataCacheManager::RemoveCacheEntry(ServerCacheDataType::PROFILE_SUMMARY);
    GameManager::Instance()->HandlePlayerResponse(answer.playerResponse);
    Show(answer.packsResponse);
    // Comes after HandlePlayerResponse, because the sequence reads the player's profile for the
    // look.
    mDetailPanel->BuySuccess(answer);
    AnalyticsManager::PurchasePack(pack);
}

bool PacksSceneController::HandleBackButton()
{
    // An open popup takes the press first; false tells the caller that nothing here used it.
    if (mDetailPanel->handleBackButton())
        return true;
    if (!mShowingDetail)
        return false;
    NavigationManager::BeginTransition();
    mDetailPanel->mSliderPanel->SlideOffRight(&OnPageSlidOff);
    mMainPanel->SlideOnLeft();
    mShowingDetail = false;
    return true;
}

void PacksSceneController::OnButtonLoadMenu(std::string menuName)
{
    // The transition is tested first, so a press refused for it leaves mClosingScene as it was and
    // a later one can still work. Once exchange has set the flag, further presses do nothing.
    if (NavigationManager::IsInTransition(false) || std::exchange(mClosingScene, true))
        return;
    CentralDispatch::OnMenuButtonClicked.Raise({NavigationNodeType::MenuPanel, std::move(menuName)});
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

} // namespace game
