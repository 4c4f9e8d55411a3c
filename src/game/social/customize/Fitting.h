#pragma once

#include "game/Prelude.h"
#include "protocol/records/Cosmetics.h"

namespace game {

struct Cosmetic;
struct CosmeticCatalogues;

/// Emojis and emotes are played, and everything else is worn.
bool IsPlayed(BFM_Enums::CosmeticType type);

/// What puts a newly won cosmetic on. An emoji or emote takes the slot after the last filled one, or else the last.
ClothingRequest EquipRequest(const std::vector<PlayerEmoteData>& slots, CosmeticReqestItem item);

/// Those that are on offer: owned before locked, and the rarest first; or else all by bit position.
std::vector<const Cosmetic*> WardrobeOrder(std::vector<const Cosmetic*> items, bool byBitPosition);

/// What the player is trying on, which may include things that they do not own.
struct Fitting {
    /// Starts from what the profile wears.
    static Fitting Of(const PlayerResponse& player, const CosmeticCatalogues& catalogues);

    const Cosmetic*& Selected(BFM_Enums::CosmeticType type) { return mSelectedCosmetics.at(std::size_t(type)); }

    bool HasSavableChanges(const PlayerResponse& player) const;
    /// Leaves out whatever is not owned.
    ClothingRequest ToRequest(const PlayerResponse& player) const;
    /// Puts all of it on, owned or not.
    void Dress(PlayerResponse& player) const;

    /// By type. For emojis and emotes, the one that was last picked in the open tab.
    std::array<const Cosmetic*, std::size_t(BFM_Enums::CosmeticType::NUM_TYPES)> mSelectedCosmetics{};
    std::vector<PlayerEmoteData> mSelectedEmotes;
};

} // namespace game
