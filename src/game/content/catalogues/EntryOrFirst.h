#pragma once

#include "game/app/BF_Logger.h"
#include "game/content/catalogues/Cosmetic.h"

namespace game {

/// For a bit position that came from a peer, who may have newer content: one that the list lacks is logged and gives
/// the list's first entry.
template <std::derived_from<Cosmetic> Entry>
const Entry& EntryOrFirst(const std::vector<Entry>& entries, int bitPos, BFM_Enums::CosmeticType type)
{
    const auto found = std::ranges::find(entries, bitPos, &Cosmetic::BitPos);
    if (found != entries.end())
        return *found;
    BF_Logger::LogWarning("There is no {} {}; showing the first one", NameOf(type), bitPos);
    return entries.at(0);
}

} // namespace game
