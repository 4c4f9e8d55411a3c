/*
 * Builds one seat's score record and answers two questions about a list of them: which place a
 * seat holds, and what the seats scored in seat order. Both go by the player number in each
 * record, so the list may come in any order.
 */
#include "game/online/records/ScoreItem.h"

#include "game/app/BF_Logger.h"

namespace game {

ScoreItem::ScoreItem(std::uint8_t aPlayerNumber, int aScore, std::uint8_t aMagnets, std::uint8_t aAccoladeID)
{
    constexpr int kHighestScore = std::numeric_limits<std::uint16_t>::max();
    if (aScore > kHighestScore)
        BF_Logger::LogError("ScoreItem score greater than max ushort value");
    // The clamp must come before the narrowing cast, which would turn 70000 into 4464. Negative
    // scores become 0 without a log.
    SetValues(aPlayerNumber, aMagnets, std::uint16_t(std::clamp(aScore, 0, kHighestScore)), aAccoladeID);
}

void ScoreItem::SetValues(std::uint8_t aPlayerNumber, std::uint8_t aMagnets, std::uint16_t aScore,
                          std::uint8_t aAccoladeID)
{
    mPlayerNumber = aPlayerNumber;
    mScore = aScore;
    mMagnets = aMagnets;
    mAccoladeID = aAccoladeID;
}

std::string ScoreItem::ToString() const
{
    return fmt::format("[mPlayerNumber:{} | mScore:{} | mMagnets:{}] | mAccoloade:{}]", mPlayerNumber, mScore, mMagnets,
                       mAccoladeID);
}

std::uint8_t ScoreItem::GetMyPlacement(std::span<const ScoreItem> aScores, std::uint8_t aMyPlayerNumber)
{
    const auto mine = std::ranges::find(aScores, aMyPlayerNumber, &ScoreItem::mPlayerNumber);
    if (mine == aScores.end())
        return kUnset;
    // Only strictly higher scores count: 50, 80, 80 and 20 give places 3, 1, 1 and 4.
    const auto isBetter = [&](const ScoreItem& other) { return other.mScore > mine->mScore; };
    return std::uint8_t(1 + std::ranges::count_if(aScores, isBetter));
}

std::vector<std::uint16_t> ScoreItem::GetScoresInPlayerNumberOrder(std::span<const ScoreItem> aScores)
{
    std::vector<std::uint16_t> ordered(aScores.size());
    for (const ScoreItem& item : aScores) {
        if (!IsSeatNumber(item.mPlayerNumber))
            continue;
        // A seat number can exceed the number of records: seats 1 and 4 alone start with two
        // entries and grow to four.
        ordered.resize(std::max<std::size_t>(ordered.size(), item.mPlayerNumber));
        ordered[item.mPlayerNumber - 1] = item.mScore;
    }
    return ordered;
}

} // namespace game
