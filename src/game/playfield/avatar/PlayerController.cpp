/*
 * Gives a plush its accessories, emojis and emotes, and passes triggers and bools on to its
 * animator. Those three load assets asynchronously, so each request takes a ticket from the shared
 * counter `mLastTicket`, and its callback acts only while that ticket is still the current one.
 * Accessories keep their ticket by index in `mInstantiatedAccessories`; emojis and emotes keep one
 * per cosmetic type through `NewRequest` and `IsLatest`. Player emotes arrive through
 * `CentralDispatch` while the component is enabled, and are filtered by the number that `Init`
 * stores.
 */
#include "game/playfield/avatar/PlayerController.h"

#include "engine/render/ParticleSystem.h"
#include "game/app/CentralDispatch.h"
#include "game/content/BF_AssetServer.h"
#include "game/match/statistics/StatsController.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/playfield/avatar/AnimatorSynced.h"
#include "protocol/records/Player.h"

namespace game {

REGISTER_COMPONENT(PlayerController)

void PlayerController::OnEnable()
{
    CentralDispatch::OnPlayerEmote.Add(this, &PlayerController::OnPlayerEmote);
}

void PlayerController::OnDisable()
{
    CentralDispatch::OnPlayerEmote.Remove(this, &PlayerController::OnPlayerEmote);
    // This also cancels an emoji that is still loading, so it does not turn up on a disabled
    // plush.
    DestroyCurrentEmoji();
}

void PlayerController::Init(std::uint8_t aPlayerNumber)
{
    // Each removal erases the entry, so the loop fetches the first key afresh instead of keeping
    // an iterator that the erasure would invalidate.
    while (!mInstantiatedAccessories.empty())
        RemoveAccessory(mInstantiatedAccessories.begin()->first);
    mPlayerNumber = aPlayerNumber;
    mUsingAnimController = mAnimatorControllerToUse;

    if (const Ref<ZRNetworkSceneManager> session = ZRNetworkSceneManager::Instance()) {
        const auto seat = std::ranges::find(session->mPlayerInfos, aPlayerNumber, &NetworkPlayerInfo::mPlayerNumber);
        if (seat != session->mPlayerInfos.end())
            DressPlayer(*seat);
    }
}

void PlayerController::SetAnimationTrigger(const std::string& aTriggerName)
{
    if (mAnimator)
        mAnimator->SetTrigger(aTriggerName);
}

void PlayerController::SetAnimationBool(const std::string& aName, bool aValue)
{
    if (mAnimator)
        mAnimator->SetBool(aName, aValue);
}

void PlayerController::AddAccessory(int aIndex)
{
    if (mInstantiatedAccessories.contains(aIndex))
        return;
    const Ref<BF_AssetServer> server = BF_AssetServer::Instance();
    const AssetKey& model = server->PlayerVisualDatabase->GetAccessory(aIndex);
    // The entry exists from here on with an empty object, which makes a second call for this index
    // return early. If an index is added with ticket 7, removed, and added again with ticket 8,
    // the first callback finds 8 and leaves, so only one object is made.
    const Ticket ticket = mInstantiatedAccessories[aIndex].ticket = ++mLastTicket;
    const auto wear = [this, aIndex, ticket](Ref<SceneObject> original) {
        const auto wanted = mInstantiatedAccessories.find(aIndex);
        if (wanted == mInstantiatedAccessories.end() || wanted->second.ticket != ticket)
            return;
        wanted->second.object = Instantiate(original.Get(), &Object());
        Attach(*wanted->second.object);
    };
    server->LoadAsync<SceneObject>(model, {this, wear});
}

void PlayerController::RemoveAccessory(int aIndex)
{
    // Taking the entry out is what cancels a pending load, whose callback then finds nothing under
    // its index. The object is still null in that case.
    if (const auto removed = mInstantiatedAccessories.extract(aIndex))
        Discard(removed.mapped().object);
}

void PlayerController::ShowEmoji(std::uint8_t aBitPos, SceneObject* aOverrideParent, int aOverrideSortingOrder)
{
    const Ref<BF_AssetServer> server = BF_AssetServer::Instance();
    const Emoji* emoji = server->EmojiDatabase->GetEmojiByBitPos(aBitPos);
    const Ref<SceneObject> parent = aOverrideParent ? aOverrideParent
                                    : mEmojiPlace   ? mEmojiPlace.Get()
                                                    : mEmojiParent.Get();
    // These checks come before the old emoji is destroyed, so a request that cannot be shown
    // leaves the current one in place.
    if (!emoji || emoji->Prefab3DEffect.empty() || !parent)
        return;

    DestroyCurrentEmoji();
    // This must follow `DestroyCurrentEmoji`, which takes a ticket itself and would overtake one
    // drawn earlier.
    const Ticket ticket = NewRequest(CosmeticType::Emoji);
    const auto show = [this, parent, ticket, aOverrideSortingOrder](Ref<SceneObject> original) {
        if (!parent || !IsLatest(CosmeticType::Emoji, ticket))
            return;
        mInstantiatedEmoji = Instantiate(original.Get(), parent.Get());
        for (const Ref<ParticleSystem>& particles : mInstantiatedEmoji->GetComponentsInChildren<ParticleSystem>()) {
            particles->mStopAction = StopAction::Destroy;
            particles->mSortingOrder = aOverrideSortingOrder;
        }
    };
    server->LoadAsync<SceneObject>(emoji->Prefab3DEffect, {this, show});
}

void PlayerController::DestroyCurrentEmoji()
{
    // No load holds this ticket, so any emoji still on its way is dropped when it arrives.
    NewRequest(CosmeticType::Emoji);
    if (mInstantiatedEmoji)
        Destroy(*mInstantiatedEmoji);
    mInstantiatedEmoji = nullptr;
}

void PlayerController::PlayEmote(std::uint8_t aBitPos, Callback<Asset<AnimationClip>> aOnStarted)
{
    const Ref<BF_AssetServer> server = BF_AssetServer::Instance();
    const Emote* emote = server->EmoteDatabase->GetEmoteByBitPos(aBitPos);
    if (!mAnimator || SkinBlocks(CosmeticType::Emote) || !emote || emote->Animation.empty())
        return;

    // The ticket is drawn only after the checks above, so a refused emote does not cancel one that
    // is loading.
    const auto play = [this, aOnStarted, ticket = NewRequest(CosmeticType::Emote)](Asset<AnimationClip> clip) {
        if (!IsLatest(CosmeticType::Emote, ticket))
            return;
        // The clip must be in its slot before the trigger starts the state. Clearing a pending
        // cancel keeps it from cutting the new emote short.
        mAnimatorOverrideController->Set("emote", clip);
        mAnimator->ResetTrigger("doEmoteCancel");
        mAnimator->SetTrigger("doEmote");
        aOnStarted(clip);
    };
    server->LoadAsync<AnimationClip>(emote->Animation, {this, play});
}

void PlayerController::OnPlayerEmote(const PlayerEmoteData& aEmote, std::uint8_t aPlayerNumber)
{
    if (aPlayerNumber != mPlayerNumber)
        return;
    // The statistics count the event itself, even when the call before them returns early without
    // showing anything.
    if (aEmote.cosmeticType == CosmeticType::Emote) {
        PlayEmote(std::uint8_t(aEmote.bitPos));
        StatsController::IncrementStat(BFM_Enums::Stat::EmotesUsed, mPlayerNumber);
    } else if (aEmote.cosmeticType == CosmeticType::Emoji) {
        ShowEmoji(std::uint8_t(aEmote.bitPos));
        StatsController::IncrementStat(BFM_Enums::Stat::EmojisUsed, mPlayerNumber);
    }
}

} // namespace game
