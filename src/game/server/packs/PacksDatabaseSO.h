#pragma once

#include "game/Prelude.h"
#include "protocol/records/Packs.h"

namespace game {

struct PackSO {
    /// The server's `packId`.
    int BitPos = 0;
    AssetKey UISprite;

    std::string GetTitleText() const;
};
BOOST_DESCRIBE_STRUCT(PackSO, (), (BitPos, UISprite))

/// The pictures of the packs that the server may offer.
struct PacksDatabaseSO {
    std::vector<PackSO> Packs;

    const PackSO* GetPackByBitPos(int aBitPos) const;
};
BOOST_DESCRIBE_STRUCT(PacksDatabaseSO, (), (Packs))

/// Agrees to the pack's price.
inline PackRequest MakePackRequest(const PackDetail& pack)
{
    return {pack.packId, pack.scCost, pack.hcCost};
}

} // namespace game
