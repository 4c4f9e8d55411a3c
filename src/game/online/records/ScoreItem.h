#pragma once

#include "game/Prelude.h"
#include "game/online/records/Seats.h"

#include <span>

namespace game {

/// One seat's score. The fields are in wire order.
struct ScoreItem {
    static constexpr std::uint8_t kUnset = 255;

    std::uint8_t mPlayerNumber = 0;
    std::uint16_t mScore = 0;
    std::uint8_t mMagnets = 0;
    /// `kUnset` in every round but the last.
    std::uint8_t mAccoladeID = 0;

    ScoreItem() = default;
    /// A score above 65535 logs an error and is held there, so that a leader never wraps to last place.
    ScoreItem(std::uint8_t aPlayerNumber, int aScore, std::uint8_t aMagnets = kUnset,
              std::uint8_t aAccoladeID = kUnset);

    void SetValues(std::uint8_t aPlayerNumber, std::uint8_t aMagnets, std::uint16_t aScore, std::uint8_t aAccoladeID);
    void SetValues(const ScoreItem& aScoreitem) { *this = aScoreitem; }
    std::string ToString() const;

    /// 1 for the best score. Ties share a place and the next is skipped; `kUnset` for a seat that is not listed.
    static std::uint8_t GetMyPlacement(std::span<const ScoreItem> aScores, std::uint8_t aMyPlayerNumber);
    /// Entry n - 1 is seat n's score, and 0 where the seat numbers have a gap.
    static std::vector<std::uint16_t> GetScoresInPlayerNumberOrder(std::span<const ScoreItem> aScores);

    bool operator==(const ScoreItem&) const = default;
};
BOOST_DESCRIBE_STRUCT(ScoreItem, (), (mPlayerNumber, mScore, mMagnets, mAccoladeID))

} // namespace game
