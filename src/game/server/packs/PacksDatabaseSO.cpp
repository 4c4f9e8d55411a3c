/*
 * Looks up a pack's record and title by the server's pack id.
 */
#include "game/server/packs/PacksDatabaseSO.h"

#include "game/app/StringUtils.h"

namespace game {

REGISTER_ASSET(PacksDatabaseSO)

std::string PackSO::GetTitleText() const
{
    // Id 3 has the key "Pack3".
    return StringUtils::UIString(fmt::format("Pack{}", BitPos));
}

const PackSO* PacksDatabaseSO::GetPackByBitPos(int aBitPos) const
{
    // The first match wins; an unknown id gives null.
    const auto found = std::ranges::find(Packs, aBitPos, &PackSO::BitPos);
    return found != Packs.end() ? &*found : nullptr;
}

} // namespace game
