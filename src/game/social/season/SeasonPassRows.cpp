/*
 * Turns a season's flat list of awards into one row per tier, and answers questions about those
 * rows. GetTierRows builds the list that the season screen hands to its map and preview, and
 * FindTier later finds a row in it by tier number. GenerateFakeData makes a response of the same
 * shape as the server's, and CosmeticTypeOf tells cosmetics from amounts.
 */
#include "game/social/season/SeasonPassRows.h"

namespace game {

int SeasonPassAwardDisplayCell::StarCost() const
{
    // A free side priced at 0 is passed over: with 0 on the free side and 5 on the premium side,
    // the row costs 5.
    if (freeDisplay && freeDisplay->starCost > 0)
        return freeDisplay->starCost;
    return premiumDisplay ? premiumDisplay->starCost : 0;
}

int SeasonPassAwardDisplayCell::ClaimedCount() const
{
    return int(freeDisplay && freeDisplay->claimed) + int(premiumDisplay && premiumDisplay->claimed);
}

TierRows GetTierRows(const SeasonPassResponse& response)
{
    const SeasonPass& season = response.seasonPass;
    TierRows rows;
    for (const SeasonPassTiers& award : season.tiers) {
        if (award.awardTier < 1)
            continue;
        // Fills the gaps so that tier n sits at index n - 1, whatever order the awards come in.
        // With 2 rows and an award for tier 5, rows 3 to 5 are added and the award goes into
        // rows[4].
        while (std::ssize(rows) < award.awardTier)
            rows.push_back({.tierNumber = int(rows.size()) + 1});
        SeasonPassAwardDisplayCell& row = rows[award.awardTier - 1];
        (award.isPremium ? row.premiumDisplay : row.freeDisplay) = SeasonPassDisplaySection{
            award.awardType, award.awardQty, award.awardIndex, award.claimed, award.isPremium, award.starCost};
    }
    // Added last, because the loop above finds rows by position. Only the price of this side is
    // filled in.
    if (const auto& endless = season.seasonPassEndlessTierData)
        rows.push_back({.tierNumber = SeasonPassAwardDisplayCell::kEndless,
                        .freeDisplay = SeasonPassDisplaySection{.starCost = endless->starCost}});
    return rows;
}

// The pointer leads into the vector, so it is good only until the rows are rebuilt or grow.
SeasonPassAwardDisplayCell* FindTier(TierRows& rows, int tierNumber)
{
    const auto found = std::ranges::find(rows, tierNumber, &SeasonPassAwardDisplayCell::tierNumber);
    return found != rows.end() ? &*found : nullptr;
}

SeasonPassResponse GenerateFakeData(int aTestingSeasonNumber)
{
    using enum SeasonPassAwardType;
    constexpr int kFirstCosmeticTier = 10;
    const bool running = aTestingSeasonNumber == -1;
    const DateTime today = Time::Utc().Date();

    SeasonPassResponse sample{.allSeasonNumbers = {1, 2, 3}, .gemCostOfSingleStar = 2};
    SeasonPass& season = sample.seasonPass;
    season.seasonNumber = running ? sample.allSeasonNumbers.back() : aTestingSeasonNumber;
    season.startDate = today;
    season.endDate = today.AddDays(running ? 30 : -1);
    season.tiers = {{1, SoftCurrency, false, 0, 100, true}, {1, SoftCurrency, true, 0, 1000, true},
                    {2, HardCurrency, false, 1, 100, true}, {2, HardCurrency, true, 1, 1000, true},
                    {3, SoftCurrency, false, 0, 100},       {4, SoftCurrency, true, 0, 1000},
                    {5, HardCurrency, true, 1, 1000},       {6, HardCurrency, false, 1, 100}};
    for (const SeasonPassAwardType type : {Skin, Outfit, Emoji, Emote, Banner, Title, Portal, Blaster}) {
        season.tiers.push_back({kFirstCosmeticTier + int(type), type, false, 0});
        season.tiers.push_back({kFirstCosmeticTier + int(type), type, true, 1});
    }
    season.tiers.push_back({20, PackDiscount, true, 1, 25});
    return sample;
}

std::optional<BFM_Enums::CosmeticType> CosmeticTypeOf(SeasonPassAwardType type)
{
    // The cast below needs both enums to give the kinds from Skin to Blaster the same numbers.
    if (type < SeasonPassAwardType::Skin || type > SeasonPassAwardType::Blaster)
        return std::nullopt;
    return BFM_Enums::CosmeticType(type);
}

} // namespace game
