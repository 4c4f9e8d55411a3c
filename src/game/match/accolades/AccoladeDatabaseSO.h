#pragma once

#include "game/Prelude.h"
#include "game/online/records/ScoreItem.h"
#include "protocol/BFM_Enums.h"

namespace game {

/// A title for the seat that was best at one statistic.
struct Accolade {
    std::uint8_t ID = 0;
    BFM_Enums::Stat StatToCompare{};
    BFM_Enums::CompareMethod CompareMethod = BFM_Enums::CompareMethod::Highest;
    /// A sprite to show beside its texts.
    AssetKey Icon;
};
BOOST_DESCRIBE_STRUCT(Accolade, (), (ID, StatToCompare, CompareMethod, Icon))

struct AccoladeDatabaseSO {
    /// For a seat that was best at nothing. It has texts, and no entry in the catalogue.
    static constexpr std::uint8_t kNoAccolade = 20;

    std::vector<Accolade> Accolades;

    /// Null when there is none.
    const Accolade* GetAccoladeById(int aId) const;
    static std::string GetAccoladeHeader(int aBitPos);
    static std::string GetAccoladeSubHeader(int aBitPos);

    /// Gives each item one of the accolades at which its seat, alone, was best.
    void GetAccoladesFromStats(std::span<ScoreItem> aScores) const;
    /// The same over random statistics, which replace the match's.
    void DoAccoladeTest(std::span<ScoreItem> aScores) const;

    /// Sets the three statistics that only the end of a match can tell.
    static void SetClosingStats(std::span<const ScoreItem> scores, bool bunniesWereAbout);
};
BOOST_DESCRIBE_STRUCT(AccoladeDatabaseSO, (), (Accolades))

} // namespace game
