/*
 * Shows the player's three currency counts and animates their gains. A profile update reaches
 * ShowProfile, which passes the amounts through UpdateCounts to one Counter per currency. A caller
 * that wants the next gain counted up arms a flag through the static functions, and the next
 * UpdateCounts spends it for all three counters together. Those functions work through the shared
 * current reference, which OnEnable sets. The wallet's own buttons open the store or the season
 * pass, or go back when the player came from there.
 */
#include "game/store/wallet/CurrencyCounts.h"

#include "engine/core/TextFormat.h"
#include "engine/ui/Text.h"
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/SoundManager.h"
#include "game/content/scene/SceneAssetManager.h"
#include "game/social/season/SeasonPassSceneController.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/widgets/ObjectStreamEffect.h"

namespace game {
namespace {

constexpr const char* kStorePanel = "Store";
constexpr const char* kSeasonPassPanel = "SeasonPass";

bool CameFrom(const char* panel)
{
    return NavigationManager::getBackLocation().SameNode({NavigationNodeType::MenuPanel, panel});
}

} // namespace

REGISTER_COMPONENT(CurrencyCounts)

void CurrencyCounts::OnEnable()
{
    current = this;
    if (const Ref<GameManager> session = GameManager::Instance()) {
        session->PlayerProfileUpdated.Add(this, &CurrencyCounts::ShowProfile);
        // Updates raised while this was disabled were missed, so the profile is read here without
        // waiting for the next one.
        ShowProfile();
    }
}

void CurrencyCounts::OnDisable()
{
    if (const Ref<GameManager> session = GameManager::Instance())
        session->PlayerProfileUpdated.RemoveAll(this);
}

void CurrencyCounts::StreamAndTickupNextUpdate(CurrencyType type, Vec3 start)
{
    TickupNextUpdate();
    StreamEffect(type, start);
}

void CurrencyCounts::TickupNextUpdate()
{
    if (current)
        current->mAnimateTickupNextUpdate = true;
}

void CurrencyCounts::StreamEffect(CurrencyType type, Vec3 start)
{
    if (!current)
        return;
    const auto play = [start](const SpriteInCode& sprite, const SceneObject& end) {
        current->mStreamEffect->UpdateStreamedObjectsImage(SceneAssetManager::GetSprite(sprite));
        current->mStreamEffect->Play(start, end.Position());
    };
    if (type == CurrencyType::Soft)
        play(sprites::general_coin, *current->mSoftCurrencyStreamEnd);
    else if (type == CurrencyType::Hard)
        play(sprites::general_diamond, *current->mHardCurrencyStreamEnd);
    else
        play(sprites::general_wallet_star, *current->mStarsCurrencyStreamEnd);
    SoundManager::PlaySoundAndForget(sounds::ui_idlecoin);
}

void CurrencyCounts::TickupNow(std::int64_t sc, std::int64_t hc, std::int64_t stars)
{
    if (!current)
        return;
    const PlayerResponse& profile = GameManager::Instance()->playerProfile;
    // The flag armed here is spent by the UpdateCounts call right after it, so nothing is left
    // over for the next profile update.
    TickupNextUpdate();
    current->UpdateCounts(sc == kFromProfile ? profile.sc : sc, hc == kFromProfile ? profile.hc : hc,
                          stars == kFromProfile ? profile.stars : stars);
}

void CurrencyCounts::SetCurrencyTexts(std::int64_t sc, std::int64_t hc, std::int64_t stars)
{
    if (!current)
        return;
    // A pending count-up is set aside and put back, so these texts jump while the next profile
    // update still animates.
    const bool armed = std::exchange(current->mAnimateTickupNextUpdate, false);
    current->UpdateCounts(sc, hc, stars);
    current->mAnimateTickupNextUpdate = armed;
}

void CurrencyCounts::ShowProfile()
{
    const PlayerResponse& profile = GameManager::Instance()->playerProfile;
    UpdateCounts(profile.sc, profile.hc, profile.stars);
}

void CurrencyCounts::UpdateCounts(std::int64_t sc, std::int64_t hc, std::int64_t stars)
{
    const bool countUp = std::exchange(mAnimateTickupNextUpdate, false);
    Update(mCoins, *mSoftCurrency, sc, countUp);
    Update(mGems, *mHardCurrency, hc, countUp);
    Update(mStars, *mStarsCurrency, stars, countUp);
}

void CurrencyCounts::Update(Counter& counter, Text& text, std::int64_t value, bool countUp)
{
    // A repeated update with the same goal must not disturb a running count; without countUp it
    // would kill the tween and jump to the end.
    if (counter.count.IsRunning() && value == counter.goal)
        return;
    counter.count.Kill();
    counter.goal = value;
    const auto show = [&counter, &text](std::int64_t amount) {
        counter.shown = amount;
        text.SetText(Format("{0:n0}", amount));
    };
    // Losses and unchanged amounts are written at once; only gains count up.
    if (!countUp || value <= counter.shown)
        return show(value);
    // The share is tweened and not the amount, which a float could not hold exactly.
    const auto showShare = [show, from = counter.shown, value](float share) {
        // From 100 to 350, a share of 0.5 shows 100 + 125 = 225. A count cut short leaves its
        // shown amount as the start of the next.
        show(from + std::llround(double(value - from) * share));
    };
    counter.count = TweenValue(*this, 0.0f, 1.0f, DEFAULT_TICKUP_DURATION, showShare).Delay(DEFAULT_TICKUP_DELAY);
}

// OpenPanel sets mLoadingMenu when it starts a change of panel, so a second press is refused after
// that.
bool CurrencyCounts::CanLeave() const
{
    return !mLoadingMenu && !NavigationManager::IsInTransition(false);
}

void CurrencyCounts::OnButtonLoadResources()
{
    if (!CanLeave())
        return;
    if (CameFrom(kStorePanel))
        CentralDispatch::OnBackButtonClicked.Raise();
    else
        OpenPanel(kStorePanel, NodeKey::StoreFirstTabResources);
}

void CurrencyCounts::OnButtonBuyStars()
{
    if (!CanLeave())
        return;
    if (!CameFrom(kSeasonPassPanel))
        return OpenPanel(kSeasonPassPanel, NodeKey::SeasonPassBuyStars);
    NavigationManager::SetNodeDataSpecificKey(NodeKey::SeasonPassBuyStars, true);
    // Going back clears the hand-over data.
    SeasonPassSceneController::forceShowStars = true;
    CentralDispatch::OnBackButtonClicked.Raise();
}

void CurrencyCounts::OpenPanel(const char* name, const char* nodeKey)
{
    // Returning before mLoadingMenu is set keeps the buttons usable on the panel already open.
    if (NavigationManager::getCurrentLocation().name == name)
        return;
    mLoadingMenu = true;
    // Stored before the click is raised, so that the opening panel can find it; the store takes
    // its value in OnEnable.
    NavigationManager::SetNodeDataSpecificKey(nodeKey, true);
    CentralDispatch::OnMenuButtonClicked.Raise({NavigationNodeType::MenuPanel, name});
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

} // namespace game
