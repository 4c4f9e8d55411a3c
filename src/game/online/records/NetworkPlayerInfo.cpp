/*
 * Writes one cosmetic into a player record according to its type, and prints the whole record as a
 * single line of text.
 */
#include "game/online/records/NetworkPlayerInfo.h"

namespace game {

void NetworkPlayerInfo::SetCosmetic(BFM_Enums::CosmeticType aType, std::uint8_t aBitPos)
{
    using enum BFM_Enums::CosmeticType;
    // Ties each wearable type to the byte that holds it. A type without a row matches nothing in
    // the loop below and leaves the record as it was, so a new wearable has no effect until it
    // gets a row.
    static constexpr std::pair<BFM_Enums::CosmeticType, std::uint8_t NetworkPlayerInfo::*> kFields[] = {
        {Skin, &NetworkPlayerInfo::mSkin},     {Outfit, &NetworkPlayerInfo::mOutfit},
        {Banner, &NetworkPlayerInfo::mBanner}, {Title, &NetworkPlayerInfo::mTitle},
        {Portal, &NetworkPlayerInfo::mPortal}, {Blaster, &NetworkPlayerInfo::mBlaster},
    };
    for (const auto& [type, field] : kFields) {
        if (type == aType)
            this->*field = aBitPos;
    }
}

std::string NetworkPlayerInfo::ToString() const
{
    return fmt::format("[mClientId:{} | mPlayerNumber:{} | mSkin:{} | mOutfit:{} | mName:{} | mBanner:{} | "
                       "mPortal:{} | mBlaster:{} | mTitle:{} | mIsBot:{} | mServicesPlayerId:{} | mLifeId:{}]",
                       mClientId, mPlayerNumber, mSkin, mOutfit, mName.Text(), mBanner, mPortal, mBlaster, mTitle,
                       mIsBot ? "True" : "False", mServicesPlayerId.Text(), mLifeId);
}

} // namespace game
