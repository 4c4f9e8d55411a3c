/*
 * Checks a player's balance against a price and builds the player's seat record for a match. The
 * check can open a popup that leads to the store, while the seat record joins the profile with ids
 * from the sign-in and the network session.
 */
#include "game/server/player/PlayerProfile.h"

#include "game/app/CentralDispatch.h"
#include "game/app/StringUtils.h"
#include "game/online/records/NetworkPlayerInfo.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/server/account/AuthManager.h"
#include "game/ui/popups/ModalManager.h"

namespace game {

bool HasEnoughCurrency(const PlayerResponse& player, std::int64_t scRequired, std::int64_t hcRequired,
                       bool showCurrencyPopup)
{
    if (player.hc >= hcRequired && player.sc >= scRequired)
        return true;
    // The popup's choice comes later through its callback; the caller gets false either way.
    if (showCurrencyPopup) {
        // When both are short, only the hard currency is named: 5 of 10 `hc` and 0 of 100 `sc`
        // gives "CurrencyHard".
        const std::string currency = StringUtils::UIString(player.hc < hcRequired ? "CurrencyHard" : "CurrencySoft");
        ModalManager::ShowInfoPopup(StringUtils::UIString("NotEnoughCurrencyHeader", currency),
                                    StringUtils::UIString("NotEnoughCurrencyBody", currency),
                                    StringUtils::UIString("ButtonNo"), {}, StringUtils::UIString("ButtonYes"),
                                    [] { CentralDispatch::OnShowStore.Raise(); });
    }
    return false;
}

NetworkPlayerInfo ToPlayerNetworkInfo(const PlayerResponse& player)
{
    // The casts keep only the low 8 bits, so these ids must lie within 0 to 255. The life id comes
    // from the sign-in, not from `player`.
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
