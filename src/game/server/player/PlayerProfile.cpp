#include "game/server/player/PlayerProfile.h"

#include "game/online/records/NetworkPlayerInfo.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/server/account/AuthManager.h"

namespace game {

NetworkPlayerInfo ToPlayerNetworkInfo(const PlayerResponse& player)
{
    return {
        .mPlayerNumber = 1,
        .mSkin = std::uint8_t(player.skin),
        .mOutfit = std::uint8_t(player.outfit),
        .mName = player.playerName,
        .mBanner = std::uint8_t(player.banner),
        .mTitle = std::uint8_t(player.title),
        .mPortal = std::uint8_t(player.portal),
        .mBlaster = std::uint8_t(player.blaster),
        .mServicesPlayerId = ZRNetworkSceneManager::Instance() ? ZRNetworkSceneManager::GetPlayerId() : "",
        .mLifeId = AuthManager::currentPlayerAuth().lifeId,
    };
}

} // namespace game
