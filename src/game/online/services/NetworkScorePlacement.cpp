/*
 * Runs a reporting cycle: the host asks the peers for scores, collects one report per seat, and
 * once it has them all sends out the standings. StartSync must run on each peer, since it sets the
 * getter and the callback that answer those requests, but only the host runs the timed loop.
 */
#include "game/online/services/NetworkScorePlacement.h"

#include "game/online/session/ZRNetworkSceneManager.h"

namespace game {

REGISTER_COMPONENT(NetworkScorePlacement)

void NetworkScorePlacement::StartSync(ScoreGetter aGetScoreFunc, StandingsCallback aPlacementChangeCallback)
{
    NetworkScorePlacement& self = *mInstance;
    self.mGetScoreFunc = std::move(aGetScoreFunc);
    self.mPlacementChangeCallback = std::move(aPlacementChangeCallback);
    self.mLooping = true;
    // A loop left from an earlier start would otherwise go on beside the new one and double the
    // requests.
    self.mRequests.Stop();
    if (self.IsHost())
        self.mRequests = self.StartSequence(self.RequestScores());
}

void NetworkScorePlacement::StopSync()
{
    // Only the flag is cleared. A loop that is waiting still sends one last request before it sees
    // it.
    mInstance->mLooping = false;
}

std::optional<ScoreItem> NetworkScorePlacement::GetLastScoreForPlayer(std::uint8_t playerNumber)
{
    const std::vector<ScoreItem>& scores = mInstance->mLastPlayerScores;
    const auto found = std::ranges::find(scores, playerNumber, &ScoreItem::mPlayerNumber);
    return found != scores.end() ? std::optional(*found) : std::nullopt;
}

std::uint8_t NetworkScorePlacement::GetPlacementFromPlayerNumber(std::uint8_t playerNumber)
{
    return ScoreItem::GetMyPlacement(mInstance->mLastPlayerScores, playerNumber);
}

Sequence NetworkScorePlacement::RequestScores()
{
    while (mLooping) {
        co_await Seconds(mLoopTimeSeconds);
        SendScoreToHostClientRpc();
    }
}

void NetworkScorePlacement::ReportOwnSeats()
{
    // The host's first request can reach a client whose own round has yet to start.
    if (!mPlacementChangeCallback)
        return;
    for (const ScoreItem& item : mGetScoreFunc())
        SendScore(item);
}

void NetworkScorePlacement::SendScore(const ScoreItem& item)
{
    if (IsHost())
        AddPlayerScore(item);
    else
        ReportScoreServerRpc(item.mScore, item.mMagnets);
}

void NetworkScorePlacement::TakeReport(ClientId sender, std::uint16_t aScore, std::uint8_t aMagnets)
{
    // The report names no seat. It is looked up from the sender, so a client cannot score for
    // another seat.
    const std::uint8_t seat = ZRNetworkSceneManager::Instance()->GetPlayerNumberFromCliendID(sender);
    if (seat != kNoSeat)
        AddPlayerScore({seat, aScore, aMagnets});
}

void NetworkScorePlacement::AddPlayerScore(const ScoreItem& item)
{
    // A newer report replaces the seat's older one, so the count below is of distinct seats.
    std::erase_if(mPlayerScores, [&](const ScoreItem& held) { return held.mPlayerNumber == item.mPlayerNumber; });
    mPlayerScores.push_back(item);
    // With four players, three reports wait here and the fourth completes the cycle.
    if (std::ssize(mPlayerScores) < ZRNetworkSceneManager::Instance()->mPlayerInfos.Count())
        return;
    // Moves the full set out and leaves an empty one for the next cycle.
    mLastPlayerScores = std::exchange(mPlayerScores, {});
    RecievePlacementClientRpc(ScoreItem::GetScoresInPlayerNumberOrder(mLastPlayerScores));
}

void NetworkScorePlacement::TakeStandings(const std::vector<std::uint16_t>& standings)
{
    if (std::ssize(standings) < ZRNetworkSceneManager::Instance()->mPlayerInfos.Count())
        throw DataError("the standings lack a seat");
    // Standings that arrive after StopSync are dropped.
    if (mLooping)
        mPlacementChangeCallback(standings);
}

} // namespace game
