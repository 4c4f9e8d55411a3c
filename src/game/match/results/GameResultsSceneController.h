#pragma once

#include "engine/net/shared/RemoteCall.h"
#include "game/Prelude.h"
#include "game/online/records/ScoreItem.h"
#include "protocol/records/Report.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace protocol {
struct FriendResponse;
}

namespace game {

class GameAwardsSceneController;
class GameResultsScoreItem;
struct RestResponseError;

/// The screen after each round: it tallies the scores and plays the magnet steals, until the host ends it. After the
/// last round it reports the match, reveals the accolades and the winnings, and opens the awards.
class GameResultsSceneController final : public NetworkComponent {
public:
    static constexpr float SCREEN_TIMER = 15;

    Ref<SceneObject> mScreen;
    Ref<GameResultsScoreItem> mRowTemplate;
    Ref<SceneObject> mScoreItemParent;
    Ref<Text> mRoundText;
    Ref<SceneObject> mTimerSection;
    Ref<Text> mTimerText;
    Ref<Image> mPlatformMaskImage;
    /// The coins and stars won.
    Ref<SceneObject> mAwardsSection;
    Ref<Text> coinText;
    Ref<Text> starText;
    Ref<SceneObject> mXPLimitReached;
    /// Holds the awards screen.
    Ref<SceneObject> mShareSection;
    Ref<GameAwardsSceneController> mGameAwards;

    void Init();
    /// Rounds count from 1. The callback gets the scores after the steals, however far their animation has come.
    void Show(std::span<const ScoreItem> aScores, int aRoundNumber, int aMaxRounds, float aAccuracy,
              Callback<const std::vector<ScoreItem>&> aScreenFinishCallback);
    bool IsFinalRound() const { return mFinalRound; }
    /// The scores after the steals, in the order of the rows, as soon as the screen opens.
    std::span<const ScoreItem> ScoresAfterSteals() const { return mScores; }
    /// The scores that the round counted, before the steals, in the same order.
    std::span<const ScoreItem> ScoresBeforeSteals() const { return mCounted; }
    void CallScreenFinishCallback() { mScreenFinishCallback(mScores); }
    /// Whether it used the press up.
    bool HandleBackButton();

    /// The button is switched off once the request has been made.
    void HandleAddFriend(std::uint8_t playerIndex, Button& button);

    void PlayReport();

private:
    void OnSpawn() override;
    void OnUpdate() override;
    void OnCountdownOver();
    void BackToGame();

    void CreateRows(std::span<const ScoreItem> ranked);
    Sequence ScoreSequence(std::vector<ScoreItem> shown);
    void PlaySteal(std::span<ScoreItem> shown, std::size_t stealer);
    void ShowPlacements(std::span<const ScoreItem> shown);
    void EndStealPoses();

    void OnFriendRequestSuccess(const FriendResponse& aResponse, const Ref<Button>& button);
    void OnFriendRequestFailure(const RestResponseError& aRestError);
    static void FriendRequestFollowup(const Ref<Button>& button);

    void PlayReportSuccess(const ReportResponse& aResp);
    void PlayReportError(const RestResponseError& aRestError);
    void EndGameSequence();
    void RevealAccolade(std::size_t row);
    void ShowDailyLimit();

    ClientCall<> BackToGameClientRpc{this, 7101, &GameResultsSceneController::BackToGame};

    /// After the steals, in the order of the rows.
    std::vector<ScoreItem> mScores;
    std::vector<ScoreItem> mCounted;
    std::vector<Ref<GameResultsScoreItem>> mResultsItems;
    Callback<const std::vector<ScoreItem>&> mScreenFinishCallback;
    bool mFinalRound = false;
    /// Seconds left. It runs on below zero, while the screen waits for the host or the report.
    float mTimer = 0;

    float mPlayerAccuracy = 0;
    ReportResponse mReportResponse;
    bool mPlayReportFinished = false;
};
BOOST_DESCRIBE_STRUCT(GameResultsSceneController, (NetworkComponent),
                      (mScreen, mRowTemplate, mScoreItemParent, mRoundText, mTimerSection, mTimerText,
                       mPlatformMaskImage, mAwardsSection, coinText, starText, mXPLimitReached, mShareSection,
                       mGameAwards))

} // namespace game
