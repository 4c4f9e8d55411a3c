#pragma once

#include "engine/net/shared/RemoteCall.h"
#include "game/online/records/ScoreItem.h"

namespace game {

/// Each peer scores the seats that it drives. Once a second the host gathers those scores and sends the standings to
/// all.
class NetworkScorePlacement final : public NetworkComponent {
public:
    using ScoreGetter = std::function<std::vector<ScoreItem>()>;
    /// Entry n - 1 is seat n's score.
    using StandingsCallback = Callback<const std::vector<std::uint16_t>&>;

    static constexpr float mLoopTimeSeconds = 1;

    /// The getter gives the scores of this peer's seats, and is asked only while the callback's owner lives.
    static void StartSync(ScoreGetter aGetScoreFunc, StandingsCallback aPlacementChangeCallback);
    static void StopSync();

    /// These three read the last complete set of reports, which only the host has.
    static std::optional<ScoreItem> GetLastScoreForPlayer(std::uint8_t playerNumber);
    static std::uint8_t GetPlacementFromPlayerNumber(std::uint8_t playerNumber);
    static std::uint8_t GetPlacement(std::uint8_t playerNumber) { return GetPlacementFromPlayerNumber(playerNumber); }

private:
    void OnCreate() override { mInstance = this; }

    Sequence RequestScores();
    void ReportOwnSeats();
    void SendScore(const ScoreItem& item);
    void TakeReport(ClientId sender, std::uint16_t aScore, std::uint8_t aMagnets);
    void AddPlayerScore(const ScoreItem& item);
    void TakeStandings(const std::vector<std::uint16_t>& standings);

    ClientCall<> SendScoreToHostClientRpc{this, 3637625510, &NetworkScorePlacement::ReportOwnSeats};
    ServerCall<std::uint16_t, std::uint8_t> ReportScoreServerRpc{this, 1571868842, &NetworkScorePlacement::TakeReport};
    ClientCall<Present<std::vector<std::uint16_t>>> RecievePlacementClientRpc{this, 2680201727,
                                                                              &NetworkScorePlacement::TakeStandings};

    static inline Ref<NetworkScorePlacement> mInstance;

    ScoreGetter mGetScoreFunc;
    StandingsCallback mPlacementChangeCallback;
    /// The reports of the running cycle, at most one a seat.
    std::vector<ScoreItem> mPlayerScores;
    std::vector<ScoreItem> mLastPlayerScores;
    bool mLooping = false;
    SequenceHandle mRequests;
};
BOOST_DESCRIBE_STRUCT(NetworkScorePlacement, (NetworkComponent), ())

} // namespace game
