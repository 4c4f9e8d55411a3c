/*
 * Shows an emote or emoji on the calling peer and has the host pass it on to the other clients.
 * DoEmoteNetworked raises the local event first and then picks a server call by type; the matching
 * client call raises the same event on the receivers. Players travel as client ids, and each peer
 * looks up the seat itself.
 */
#include "game/online/services/NetworkEmoteManager.h"

#include "game/app/CentralDispatch.h"
#include "game/app/PrefManager.h"
#include "game/online/session/ZRNetworkSceneManager.h"

namespace game {

using CosmeticType = BFM_Enums::CosmeticType;

REGISTER_COMPONENT(NetworkEmoteManager)

void NetworkEmoteManager::DoEmoteNetworked(const PlayerEmoteData& aEmote, ClientId aOverrideClientId)
{
    ClientId client = aOverrideClientId;
    // The marker is resolved before anything is shown or sent, because neither DoEmoteOnPlayer nor
    // the relay treats it specially.
    if (client == kLocalClient) {
        const Ref<ZRNetworkSceneManager> session = ZRNetworkSceneManager::Instance();
        client = session ? session->GetLocalPlayerClientId() : kHostClientId;
    }
    DoEmoteOnPlayer(aEmote, client);
    // Other cosmetic types raise the local event but are not sent.
    if (aEmote.cosmeticType == CosmeticType::Emote)
        ShowEmoteServerRpc(std::uint8_t(aEmote.bitPos), client);
    else if (aEmote.cosmeticType == CosmeticType::Emoji)
        ShowEmojiServerRpc(std::uint8_t(aEmote.bitPos), client);
}

void NetworkEmoteManager::Recreate()
{
    Destroy(Object());
    // Emptied before the copy is made, so the old instance is not still registered while the new
    // one is created.
    instance = nullptr;
    Instantiate(&Object());
}

void NetworkEmoteManager::DoEmoteOnPlayer(const PlayerEmoteData& aEmote, ClientId aClientId)
{
    const Ref<ZRNetworkSceneManager> session = ZRNetworkSceneManager::Instance();
    const std::uint8_t seat = session ? session->GetPlayerNumberFromCliendID(aClientId) : 1;
    const std::uint8_t localSeat = session ? session->mLocalPlayerNumber : 1;
    // The preference mutes other seats only. Without a session both numbers are 1, so the event is
    // raised whatever the setting.
    if (seat == localSeat || PrefManager::GetBool(PrefManager::pref_emotesEnabled, true))
        CentralDispatch::OnPlayerEmote.Raise(aEmote, seat);
}

void NetworkEmoteManager::Relay(const EmoteCall& call, ClientId sender, std::uint8_t bitPos, ClientId aClientId)
{
    const Ref<ZRNetworkSceneManager> session = ZRNetworkSceneManager::Instance();
    // A request for a seat that the sender does not control is dropped silently. The sender has
    // already shown its own emote.
    if (session->DoesClientControlSeat(sender, session->GetPlayerNumberFromCliendID(aClientId)))
        call.To(session->GetOtherClientIdsParam(sender), bitPos, aClientId);
}

void NetworkEmoteManager::RelayEmoji(ClientId sender, std::uint8_t aEmojiBitPos, ClientId aClientId)
{
    Relay(ShowEmojiClientRpc, sender, aEmojiBitPos, aClientId);
}

void NetworkEmoteManager::RelayEmote(ClientId sender, std::uint8_t aEmote, ClientId aClientId)
{
    Relay(ShowEmoteClientRpc, sender, aEmote, aClientId);
}

void NetworkEmoteManager::ShowEmoji(std::uint8_t aEmojiBitPos, ClientId aSenderClientId)
{
    DoEmoteOnPlayer({CosmeticType::Emoji, aEmojiBitPos}, aSenderClientId);
}

void NetworkEmoteManager::ShowEmote(std::uint8_t aEmote, ClientId aSenderClientId)
{
    DoEmoteOnPlayer({CosmeticType::Emote, aEmote}, aSenderClientId);
}

} // namespace game
