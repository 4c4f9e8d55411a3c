#pragma once

#include "engine/net/shared/RemoteCall.h"
#include "game/app/BFManagerNetwork.h"
#include "game/online/records/Seats.h"
#include "game/online/records/ShortVector3.h"

namespace game {

/// For a component on an effect's root that must know whose effect it is on the peers that did not start it.
class IRemoteEffect {
public:
    virtual ~IRemoteEffect() = default;
    virtual void OnPlayedForRemoteSeat(std::uint8_t playerNumber) = 0;
};

/// Plays an effect of the scene's effect list here at once and, through the host, on every other peer.
class NetworkEffectManager final : public BFManagerNetwork<NetworkEffectManager> {
public:
    /// Effects whose names begin so fly to their player.
    static constexpr std::string_view PICKUP_EFFECTS_NAME = "PR_Pkup_";
    /// No effect: it ejects whoever stands in the box that is given in place of the player number.
    static constexpr std::uint8_t kEjectEffect = 254;
    static constexpr std::uint8_t kNoEffect = 255;

    /// All four give this peer's instance, or nothing for an unknown effect. `kNoSeat` is the local player.
    Ref<SceneObject> PlayEffectNetworked(std::uint8_t aEffectIndex, const Vec3& aPos,
                                         std::uint8_t aPlayerNumber = kNoSeat);
    Ref<SceneObject> PlayEffectNetworked(const std::string& aEffectName, const Vec3& aPos,
                                         std::uint8_t aPlayerNumber = kNoSeat);
    Ref<SceneObject> PlayEffectLocally(std::uint8_t aEffectIndex, const Vec3& aPos,
                                       std::uint8_t aPlayerNumber = kNoSeat);
    Ref<SceneObject> PlayEffectLocally(const std::string& aEffectName, const Vec3& aPos,
                                       std::uint8_t aPlayerNumber = kNoSeat);

private:
    void Init(bool) override { BFManagerNetwork::Init(false); }

    void RelayEffect(ClientId sender, std::uint8_t aEffectIndex, const ShortVector3& aPos, std::uint8_t aPlayerNumber);
    void PlayRelayedEffect(std::uint8_t aEffectIndex, const ShortVector3& aPos, std::uint8_t aPlayerNumber);

    ServerCall<std::uint8_t, Present<ShortVector3>, std::uint8_t> ShowEffectServerRpc{
        this, 238875038, &NetworkEffectManager::RelayEffect};
    ClientCall<std::uint8_t, Present<ShortVector3>, std::uint8_t> ShowEffectClientRpc{
        this, 1440446461, &NetworkEffectManager::PlayRelayedEffect};
};
BOOST_DESCRIBE_STRUCT(NetworkEffectManager, (NetworkComponent), ())

} // namespace game
