/*
 * Shows one player in a menu by passing a single `NetworkPlayerInfo` on to the parts that are
 * present. `SetAll` dresses the plush, fills the banner and colours the pedestal, then keeps a
 * copy of the info. `AllowBotEmotes` and its sequence work from that copy, so they need an earlier
 * `SetAll`. The show methods switch visibility and leave the content alone.
 */
#include "game/social/widgets/PlayerUIController.h"

#include "engine/render/Renderer.h"
#include "game/content/BF_AssetServer.h"
#include "game/online/services/NetworkEmoteManager.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/playfield/avatar/PlayerController.h"
#include "game/social/widgets/PlayerBannerController.h"
#include "game/ui/widgets/AppColors.h"

namespace game {
namespace {

constexpr int kBotEmoteCount = 10;

} // namespace

REGISTER_COMPONENT(PlayerUIController)

void PlayerUIController::SetAll(const NetworkPlayerInfo& aPlayerInfo)
{
    if (mPlayer)
        ShowPlush(aPlayerInfo);
    if (mBanner)
        mBanner->Set(aPlayerInfo.mName, aPlayerInfo.mTitle, aPlayerInfo.mBanner);
    SetPedestal(aPlayerInfo.mPlayerNumber);
    mPlayerInfo = aPlayerInfo;
}

void PlayerUIController::ShowPlush(const NetworkPlayerInfo& info)
{
    if (mDoPortalEnterAnimation) {
        // `SetAll` may run again on the same plush, and removing first keeps it to one
        // subscription. It is added before `Init` and `DressPlayer`, so that a load finishing
        // inside them is still heard.
        mPlayer->mOnInitialLoadFinished.Remove(this, &PlayerUIController::ArriveByPortal);
        mPlayer->mOnInitialLoadFinished.Add(this, &PlayerUIController::ArriveByPortal);
    }
    mPlayer->Init(info.mPlayerNumber);
    mPlayer->DressPlayer(info);
    if (mShowBlaster)
        mPlayer->EquipMenuBlaster(info.mBlaster);
    if (mShowPortal)
        mPlayer->EquipMenuPortal(info.mPortal);
    mPlayer->SetAnimationTrigger("doEmoteCancel");
}

void PlayerUIController::ArriveByPortal()
{
    mPlayer->SetAnimationTrigger("doPortalArrive");
}

void PlayerUIController::SetPedestal(std::uint8_t aPlayerNumber)
{
    // Seats count from one and colours from zero: seat 3 takes colour 2.
    if (mPedestalColor)
        mPedestalColor->mColor = AppColors::mPlayerColors[IsSeatNumber(aPlayerNumber) ? aPlayerNumber - 1 : 0];
}

void PlayerUIController::SetBannerName(const FixedText& aName)
{
    mBanner->SetName(aName);
}

void PlayerUIController::SetBannerID(const std::string& playerID)
{
    mBanner->SetID(playerID);
}

void PlayerUIController::ShowAll(bool aShow, bool aIgnorePedestal)
{
    if (mPlayer)
        mPlayer->Show(aShow);
    ShowUI(aShow);
    // Left at its default, `aIgnorePedestal` keeps the pedestal as it is, shown or hidden.
    if (!aIgnorePedestal && mPedestalColor)
        mPedestalColor->Object().SetActive(aShow);
}

void PlayerUIController::ShowUI(bool aShow)
{
    if (mUI)
        mUI->SetActive(aShow);
}

void PlayerUIController::ShowPedestalEffects(bool aShow)
{
    if (mPedestalEffect)
        mPedestalEffect->SetActive(aShow);
}

void PlayerUIController::AllowBotEmotes()
{
    const Ref<ZRNetworkSceneManager> session = ZRNetworkSceneManager::Instance();
    if (!mPlayerInfo.mIsBot || !session || !session->IsOwner())
        return;
    // A second call starts the count of emotes again; two sequences side by side would emote twice
    // as often.
    mBotEmoteRoutine.Stop();
    mBotEmoteRoutine = StartSequence(EmoteAsBot());
}

Sequence PlayerUIController::EmoteAsBot()
{
    using CosmeticType = BFM_Enums::CosmeticType;
    const Asset<BotDatabaseSO> bots = BF_AssetServer::Instance()->BotDatabase;
    Random& random = Random::Shared();
    for (int played = 0; played < kBotEmoteCount; ++played) {
        co_await Seconds(random.Range(bots->RandomEmoteSecondsMin, bots->RandomEmoteSecondsMax));
        const CosmeticType type = random.Range(0, 2) == 1 ? CosmeticType::Emote : CosmeticType::Emoji;
        // The client id is read anew each round, so after another `SetAll` the remaining emotes go
        // out under the new player's id.
        NetworkEmoteManager::Instance()->DoEmoteNetworked({type, bots->GetRandomClothingToUse(type)},
                                                          mPlayerInfo.mClientId);
    }
}

} // namespace game
