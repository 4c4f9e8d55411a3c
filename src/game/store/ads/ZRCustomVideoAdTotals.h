#pragma once

#include "game/Prelude.h"

namespace game {

struct ZRCustomVideoAdTotal {
    std::string videoID;
    /// High to begin with, so that a new ad is due at once.
    int adsSinceLastView = 999;
};
BOOST_DESCRIBE_STRUCT(ZRCustomVideoAdTotal, (), (videoID, adsSinceLastView))

/// How many ads a player has asked for since each of the game's own videos was last shown.
struct ZRCustomVideoAdTotals {
    std::vector<ZRCustomVideoAdTotal> customVideoAdTotals;

    /// Null for an ad without a count.
    ZRCustomVideoAdTotal* Find(std::string_view videoID)
    {
        const auto found = std::ranges::find(customVideoAdTotals, videoID, &ZRCustomVideoAdTotal::videoID);
        return found == customVideoAdTotals.end() ? nullptr : &*found;
    }
};
BOOST_DESCRIBE_STRUCT(ZRCustomVideoAdTotals, (), (customVideoAdTotals))

} // namespace game
