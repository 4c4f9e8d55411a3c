#pragma once

#include "engine/net/shared/RemoteCall.h"
#include "game/app/BFManagerNetwork.h"
#include "protocol/records/Player.h"

namespace game {

/// Shows a seat's emote or emoji here and, during a session, on every other peer that has not muted them.
class NetworkEmoteManager final : public BFManagerNetwork<NetworkEmoteManager> {
public:
    static constexpr ClientId kLocalClient = std::numeric_limits<ClientId>::max();

    /// The host passes a bot's client id to emote for its seat.
    void DoEmoteNetworked(const PlayerEmoteData& aEmote, ClientId aOverrideClientId = kLocalClient);
    /// Replaces this manager with a copy that no session has touched.
    void Recreate();

private:
    using EmoteCall = ClientCall<std::uint8_t, ClientId>;

    static void DoEmoteOnPlayer(const PlayerEmoteData& aEmote, ClientId aClientId);
    static void Relay(const EmoteCall& call, ClientId sender, std::uint8_t bitPos, ClientId aClientId);

    void RelayEmoji(ClientId sender, std::uint8_t aEmojiBitPos, ClientId aClientId);
    void RelayEmote(ClientId sender, std::uint8_t aEmote, ClientId aClientId);
    void ShowEmoji(std::uint8_t aEmojiBitPos, ClientId aSenderClientId);
    void ShowEmote(std::uint8_t aEmote, ClientId aSenderClientId);

    ServerCall<std::uint8_t, ClientId> ShowEmojiServerRpc{this, 1685606678, &NetworkEmoteManager::RelayEmoji};
    EmoteCall ShowEmojiClientRpc{this, 1903335774, &NetworkEmoteManager::ShowEmoji};
    ServerCall<std::uint8_t, ClientId> ShowEmoteServerRpc{this, 3501135727, &NetworkEmoteManager::RelayEmote};
    EmoteCall ShowEmoteClientRpc{this, 3297603128, &NetworkEmoteManager::ShowEmote};
};
BOOST_DESCRIBE_STRUCT(NetworkEmoteManager, (NetworkComponent), ())

} // namespace game
