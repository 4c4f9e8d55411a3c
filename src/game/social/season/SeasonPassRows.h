#pragma once

#include "game/Prelude.h"
#include "protocol/records/SeasonPass.h"

namespace game {

/// One side of one tier.
struct SeasonPassDisplaySection {
    SeasonPassAwardType type = SeasonPassAwardType::Skin;
    double qty = 0;
    int bitPosition = 0;
    bool claimed = false;
    bool isPremium = false;
    int starCost = 0;
};

/// One tier, as the map and the preview show it.
struct SeasonPassAwardDisplayCell {
    static constexpr int kEndless = -1;

    int tierNumber = 0;
    /// Set by the tier map.
    bool unlocked = false;
    std::optional<SeasonPassDisplaySection> freeDisplay;
    std::optional<SeasonPassDisplaySection> premiumDisplay;

    const std::optional<SeasonPassDisplaySection>& Side(bool premium) const
    {
        return premium ? premiumDisplay : freeDisplay;
    }
    /// The free side's price, unless that is nothing.
    int StarCost() const;
    int ClaimedCount() const;
    bool ClaimedAny() const { return ClaimedCount() > 0; }
};

using TierRows = std::vector<SeasonPassAwardDisplayCell>;

/// A locked row for each number from 1 to the highest tier, and then the endless tier's.
TierRows GetTierRows(const SeasonPassResponse& response);
/// Null when there is no such row.
SeasonPassAwardDisplayCell* FindTier(TierRows& rows, int tierNumber);

/// A sample for designing a layout: the running season 3, or an ended one of the given number.
SeasonPassResponse GenerateFakeData(int aTestingSeasonNumber = -1);

/// Nothing for the kinds that are amounts.
std::optional<BFM_Enums::CosmeticType> CosmeticTypeOf(SeasonPassAwardType type);

} // namespace game
