#pragma once

#include "game/Prelude.h"

namespace game {

/// What a plush wears, as the cosmetics' bit positions.
struct PlayerAppearance {
    int mSkin = 0;
    int mOutfit = 0;
    int mBlaster = 0;
    int mPortal = 0;

    bool operator==(const PlayerAppearance&) const = default;
    bool Equals(const PlayerAppearance& other) const { return *this == other; }
};
BOOST_DESCRIBE_STRUCT(PlayerAppearance, (), (mSkin, mOutfit, mBlaster, mPortal))

} // namespace game
