#pragma once

#include "game/server/friends/SearchRequests.h"

namespace game {

/// Ten letters or digits, with any asterisks around them, are taken for a player id and the rest for a nickname.
/// Nothing when the text is shorter than any nickname.
std::optional<PlayerSearchRequest> SearchRequestFor(std::string_view typed);

} // namespace game
