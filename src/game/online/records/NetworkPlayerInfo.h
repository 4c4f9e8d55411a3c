#pragma once

#include "engine/net/messages/FixedText.h"
#include "game/Prelude.h"
#include "game/online/records/Seats.h"
#include "protocol/BFM_Enums.h"

namespace game {

/// Who sits in a seat and what they wear, each cosmetic as its bit position. Outside a match it serves as a look for
/// any dressed avatar. The fields are in wire order.
struct NetworkPlayerInfo {
    static constexpr std::int64_t kNoLifeId = -1;

    ClientId mClientId = 0;
    std::uint8_t mPlayerNumber = 0;
    std::uint8_t mSkin = 0;
    std::uint8_t mOutfit = 0;
    FixedText mName = {};
    std::uint8_t mBanner = 0;
    std::uint8_t mTitle = 0;
    std::uint8_t mPortal = 0;
    std::uint8_t mBlaster = 0;
    bool mIsBot = false;
    /// The player's id with the online services; empty for bots and without a session.
    FixedText mServicesPlayerId = {};
    std::int64_t mLifeId = 0;

    /// Emotes and emojis are no part of a look, and change nothing.
    void SetCosmetic(BFM_Enums::CosmeticType aType, std::uint8_t aBitPos);
    std::string ToString() const;

    bool operator==(const NetworkPlayerInfo&) const = default;
};
BOOST_DESCRIBE_STRUCT(NetworkPlayerInfo, (),
                      (mClientId, mPlayerNumber, mSkin, mOutfit, mName, mBanner, mTitle, mPortal, mBlaster, mIsBot,
                       mServicesPlayerId, mLifeId))

} // namespace game
