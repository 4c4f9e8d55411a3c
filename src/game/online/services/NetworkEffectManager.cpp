/*
 * Plays an effect on the calling peer without waiting for the host, and has the host pass it on to
 * the other clients. The server call ends in RelayEffect, which checks the request and makes the
 * client call; PlayRelayedEffect then plays it on the receivers without sending anything further.
 * One reserved index ejects a player instead of creating an object, and takes a box number where
 * the others take a player number.
 */
#include "game/online/services/NetworkEffectManager.h"

#include "engine/animation/ObjectTweens.h"
#include "game/content/scene/SceneAssetManager.h"
#include "game/match/PlayManager.h"
#include "game/online/services/NetworkRandomPowerupManager.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/playfield/seats/Player.h"

namespace game {
namespace {

constexpr float kPickupFlightSeconds = 0.85f;
constexpr float kMagnetFlightSeconds = 1.1f;
constexpr float kMagnetHoverSeconds = 0.5f;

bool IsPlayable(std::uint8_t effectIndex, std::uint8_t playerNumber)
{
    // An eject has no object to look up, so only the box is checked. kNoSeat, which ordinary
    // effects accept, is refused here.
    if (effectIndex == NetworkEffectManager::kEjectEffect)
        return IsSeatNumber(playerNumber);
    return SceneAssetManager::GetEffect(effectIndex) && (IsSeatNumber(playerNumber) || playerNumber == kNoSeat);
}

/// A client ejects its own seat when it hits a target that hits back, and another only with the eject award.
bool ClaimEject(ClientId client, std::uint8_t box)
{
    const Ref<ZRNetworkSceneManager> session = ZRNetworkSceneManager::Instance();
    // The order matters: the award is spent only if the player in the box is not the client's own,
    // since the second test is skipped once the first succeeds.
    return session->DoesClientControlSeat(client, std::uint8_t(PlayManager::Instance->GetPlayerAtPos(box))) ||
           NetworkRandomPowerupManager::Instance()->SpendEjectAward(session->GetPlayerNumberFromCliendID(client));
}

void FlyToPlayer(SceneObject& pickup, std::uint8_t playerNumber)
{
    // An object whose name ends this way hovers for 0.5 s and then flies for 1.1 s, 1.6 s in all.
    // The others leave at once and take 0.85 s.
    const bool isMagnet = pickup.Name().ends_with("_Magnet");
    const Vec3 player = PlayManager::Instance->GetPlayerByNumber(playerNumber)->Object().Position();
    TweenMove(pickup, player, isMagnet ? kMagnetFlightSeconds : kPickupFlightSeconds)
        .Delay(isMagnet ? kMagnetHoverSeconds : 0)
        .Ease(Ease::InExpo);
}

} // namespace

REGISTER_COMPONENT(NetworkEffectManager)

Ref<SceneObject> NetworkEffectManager::PlayEffectNetworked(std::uint8_t aEffectIndex, const Vec3& aPos,
                                                           std::uint8_t aPlayerNumber)
{
    // The player number is sent as given. kNoSeat is replaced only in PlayEffectLocally, so each
    // receiver with a session puts its own local player there; to mean one particular player
    // everywhere, pass the number.
    ShowEffectServerRpc(aEffectIndex, ShortVector3(aPos), aPlayerNumber);
    return PlayEffectLocally(aEffectIndex, aPos, aPlayerNumber);
}

Ref<SceneObject> NetworkEffectManager::PlayEffectNetworked(const std::string& aEffectName, const Vec3& aPos,
                                                           std::uint8_t aPlayerNumber)
{
    return PlayEffectNetworked(SceneAssetManager::GetEffectIndex(aEffectName), aPos, aPlayerNumber);
}

Ref<SceneObject> NetworkEffectManager::PlayEffectLocally(std::uint8_t aEffectIndex, const Vec3& aPos,
                                                         std::uint8_t aPlayerNumber)
{
    if (const Ref<ZRNetworkSceneManager> session = ZRNetworkSceneManager::Instance();
        session && aPlayerNumber == kNoSeat)
        aPlayerNumber = session->mLocalPlayerNumber;
    const Ref<SceneObject> effect = SceneAssetManager::GetEffect(aEffectIndex);
    if (!effect) {
        // The result is null for an eject too, so null does not tell a caller that nothing
        // happened.
        if (aEffectIndex == kEjectEffect)
            PlayManager::Instance->EffectEjectPlayer(aPlayerNumber);
        return nullptr;
    }
    const Ref<SceneObject> played = Instantiate(effect, aPos, kNoRotation, &Object());
    if (effect->Name().starts_with(PICKUP_EFFECTS_NAME))
        FlyToPlayer(*played, aPlayerNumber);
    return played;
}

Ref<SceneObject> NetworkEffectManager::PlayEffectLocally(const std::string& aEffectName, const Vec3& aPos,
                                                         std::uint8_t aPlayerNumber)
{
    return PlayEffectLocally(SceneAssetManager::GetEffectIndex(aEffectName), aPos, aPlayerNumber);
}

void NetworkEffectManager::RelayEffect(ClientId sender, std::uint8_t aEffectIndex, const ShortVector3& aPos,
                                       std::uint8_t aPlayerNumber)
{
    if (!IsPlayable(aEffectIndex, aPlayerNumber))
        return;
    // The host's own ejects need no claim and spend no award.
    if (aEffectIndex == kEjectEffect && sender != kHostClientId && !ClaimEject(sender, aPlayerNumber))
        return;
    // The sender already plays its own copy, so the call goes to the others.
    ShowEffectClientRpc.To(ZRNetworkSceneManager::Instance()->GetOtherClientIdsParam(sender), aEffectIndex, aPos,
                           aPlayerNumber);
}

void NetworkEffectManager::PlayRelayedEffect(std::uint8_t aEffectIndex, const ShortVector3& aPos,
                                             std::uint8_t aPlayerNumber)
{
    // Tested again because the lookup uses this peer's own effect list, and before the number is
    // used to find a player.
    if (!IsPlayable(aEffectIndex, aPlayerNumber))
        return;
    if (const Ref<SceneObject> played = PlayEffectLocally(aEffectIndex, aPos.Vector3(), aPlayerNumber)) {
        // The components get the number as it was received, so kNoSeat reaches them unresolved.
        for (IRemoteEffect* effect : played->GetComponents<IRemoteEffect>())
            effect->OnPlayedForRemoteSeat(aPlayerNumber);
    }
}

} // namespace game
