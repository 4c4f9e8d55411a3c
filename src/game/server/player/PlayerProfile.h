#pragma once

#include "game/Prelude.h"
#include "protocol/records/Player.h"

namespace game {

struct NetworkPlayerInfo;

/// When the player is short, the popup names the currency (gems first) and offers the store.
bool HasEnoughCurrency(const PlayerResponse& player, std::int64_t scRequired, std::int64_t hcRequired,
                       bool showCurrencyPopup = true);

/// The local player's seat record: client 0, player number 1.
NetworkPlayerInfo ToPlayerNetworkInfo(const PlayerResponse& player);

} // namespace game
