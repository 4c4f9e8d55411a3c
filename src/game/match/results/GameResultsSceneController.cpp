/*
 * Shows the scores of a round, plays the magnet steals one stealer at a time, and counts down to
 * the next round or to the awards. `Show` works out the final scores at once in `mScores`, while
 * `ScoreSequence` plays the steals out on its own copy for the eye. The rows keep their order
 * throughout, so one index serves scores and rows alike; just the placements change. Meanwhile
 * `OnUpdate` runs the timer: between rounds the owner sends the peers back to the game, and after
 * the last round each peer opens the awards once its report is in.
 */
#include "game/match/results/GameResultsSceneController.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/SoundManager.h"
#include "game/app/StaticFunctions.h"
#include "game/app/StringUtils.h"
#include "game/match/controller/LocalSeats.h"
#include "game/match/results/GameAwardsSceneController.h"
#include "game/match/results/GameResultsScoreItem.h"
#include "game/match/results/ResultsRules.h"
#include "game/server/friends/FriendManager.h"
#include "game/server/rest/RestLibrary.h"
#include "game/server/tasks/TaskManager.h"
#include "game/ui/popups/ModalManager.h"

namespace game {
namespace {

constexpr float kMusicSeconds = 5;
/// Room on the bars for what the leader may steal.
constexpr double kBarHeadroom = 1.15;
constexpr float kWideAspect = 1.5f;
constexpr float kNarrowPlatformFill = 0.334f;
constexpr float kWidePlatformFill = 0.275f;

constexpr float kPauseSeconds = 0.5f;
constexpr float kTallySeconds = 0.75f;
constexpr float kStealSeconds = 0.55f;
constexpr float kStealCountSeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(GameResultsSceneController)

void GameResultsSceneController::OnSpawn()
{
    Object().SetActive(false);
    Object().SetLocalScale(Vec3(1));
    StaticFunctions::SetObjectRectFull(&Object());
}

void GameResultsSceneController::Init()
{
    if (SoundManager::MixerMuted() == false)
        SoundManager::FireCustomEvent(audioEvents::vol_unmute_buses_all);
}

void GameResultsSceneController::Show(std::span<const ScoreItem> aScores, int aRoundNumber, int aMaxRounds,
                                      float aAccuracy, Callback<const std::vector<ScoreItem>&> aScreenFinishCallback)
{
    mScreenFinishCallback = std::move(aScreenFinishCallback);
    mPlayerAccuracy = aAccuracy;
    mPlayReportFinished = false;
    mFinalRound = aRoundNumber == aMaxRounds;
    mTimer = SCREEN_TIMER;
    mTimerText->SetText(std::to_string(int(mTimer)));
    mRoundText->SetText(mFinalRound ? StringUtils::UIString("FinalScores")
                                    : StringUtils::UIString("RoundNumber", aRoundNumber, aMaxRounds));
    // A 4:3 screen, about 1.33, gets the narrow fill; 16:9, about 1.78, the wide one.
    mPlatformMaskImage->SetFillAmount(Camera::Main()->Aspect() < kWideAspect ? kNarrowPlatformFill : kWidePlatformFill);
    Object().SetActive(true);
    mScreen->SetActive(true);
    // `OnCountdownOver` may have switched updates off in the round before; the timer would stand
    // still without this.
    SetEnabled(true);
    SoundManager::TriggerPlaylistClip(songs::music_summary);
    SoundManager::FireCustomEvent(audioEvents::music_stop_after_current, nullptr, kMusicSeconds);

    const std::vector<ScoreItem> ranked = RankedByScore(aScores);
    // Must run before `mScores` is replaced, or each row would get its own new score as the
    // previous one.
    CreateRows(ranked);
    mScores = AfterSteals(ranked);
    mCounted = ranked;
    StartSequence(ScoreSequence(ranked));

    TaskManager::GameEnd();
    if (mFinalRound)
        ZRNetworkSceneManager::Instance()->SetDisconnectBehavior(ZRNetworkSceneManager::DisconnectBehavior::DoNothing);
    std::string line = "Round Results - ";
    for (const ScoreItem& score : aScores)
        line += ' ' + score.ToString();
    BF_Logger::LogAppTrace(line);
}

/// `mScores` is still that of the round before.
void GameResultsSceneController::CreateRows(std::span<const ScoreItem> ranked)
{
    mResultsItems.clear();
    StaticFunctions::SafeDestroyAllChildren(mScoreItemParent);
    // The first of the ranked scores sets the scale for all bars: 1010 gives int(1161.5) = 1161.
    // The list must not be empty.
    const int barMax = int(ranked.front().mScore * kBarHeadroom);
    for (const ScoreItem& score : ranked) {
        const auto previous = std::ranges::find(mScores, score.mPlayerNumber, &ScoreItem::mPlayerNumber);
        mResultsItems.push_back(Instantiate(mRowTemplate, mScoreItemParent.Get()));
        // The pointer leads into `mScores`, which `Show` replaces next, so it holds for this call
        // only. A seat without an earlier score gets null.
        mResultsItems.back()->Init(score, barMax, *this, previous != mScores.end() ? &*previous : nullptr);
    }
}

// Takes its scores by value: the sequence outlives the list in `Show` and changes its copy with
// each steal.
Sequence GameResultsSceneController::ScoreSequence(std::vector<ScoreItem> shown)
{
    co_await Seconds(kPauseSeconds);
    for (std::size_t row = 0; row < shown.size(); ++row)
        mResultsItems[row]->CountTo(shown[row].mScore, kTallySeconds);
    SoundManager::PlaySoundAndForget(sounds::score_tally);
    co_await Seconds(kTallySeconds);
    ShowPlacements(shown);
    co_await Seconds(kTallySeconds);

    // Stealers take turns in the order before any steal, even if the placements change on the way.
    for (std::size_t stealer = 0; stealer < shown.size(); ++stealer) {
        if (shown[stealer].mMagnets == 0)
            continue;
        for (const Ref<GameResultsScoreItem>& victim : mResultsItems) {
            if (victim != mResultsItems[stealer]) {
                // The stream spans the stealer's whole turn: 3 magnets make 3 * 0.55 = 1.65
                // seconds.
                victim->PlayBeingSolenStreamEffect(mResultsItems[stealer]->GetMagnetStealTransform(),
                                                   shown[stealer].mMagnets * kStealSeconds);
            }
        }
        // Relies on `StealOnce` using up a magnet each time. The wait of 0.55 seconds lets the
        // half-second count finish before the next steal.
        while (shown[stealer].mMagnets > 0) {
            PlaySteal(shown, stealer);
            co_await Seconds(kStealSeconds);
            ShowPlacements(shown);
        }
        EndStealPoses();
        co_await Seconds(kPauseSeconds);
    }

    // Judged after the steals, which may have changed who is first.
    for (std::size_t row = 0; row < shown.size(); ++row) {
        if (ScoreItem::GetMyPlacement(shown, shown[row].mPlayerNumber) == 1)
            mResultsItems[row]->ShowWinnerEffects(true);
    }
    if (mFinalRound)
        PlayReport();
}

void GameResultsSceneController::PlaySteal(std::span<ScoreItem> shown, std::size_t stealer)
{
    SoundManager::PlaySoundAndForget(shown[stealer].mPlayerNumber == LocalSeat() ? sounds::score_tally_magnet
                                                                                 : sounds::score_tally_magnet_lose);
    // Must come first, since the rows count to the new scores and `SpendMagnet` is given the
    // magnets that are left.
    StealOnce(shown, stealer);
    for (std::size_t row = 0; row < shown.size(); ++row) {
        mResultsItems[row]->CountTo(shown[row].mScore, kStealCountSeconds);
        mResultsItems[row]->StealingMagnet(row == stealer);
        mResultsItems[row]->BeingStolenMagnet(row != stealer);
    }
    mResultsItems[stealer]->SpendMagnet(shown[stealer].mMagnets);
}

void GameResultsSceneController::ShowPlacements(std::span<const ScoreItem> shown)
{
    for (std::size_t row = 0; row < shown.size(); ++row)
        mResultsItems[row]->SetPlacement(ScoreItem::GetMyPlacement(shown, shown[row].mPlayerNumber));
}

void GameResultsSceneController::EndStealPoses()
{
    for (const Ref<GameResultsScoreItem>& row : mResultsItems) {
        row->StealingMagnet(false);
        row->BeingStolenMagnet(false);
    }
}

void GameResultsSceneController::OnUpdate()
{
    const int before = int(mTimer);
    mTimer -= Time::Delta();
    // The cast cuts toward zero, so 0.9 and -0.9 both read 0: the text stays at 0 until the timer
    // reaches -1. From then on each further second calls `OnCountdownOver` again, until updates
    // are switched off.
    const int seconds = int(mTimer);
    if (seconds == before)
        return;
    if (seconds >= 0)
        mTimerText->SetText(std::to_string(seconds));
    else
        OnCountdownOver();
}

void GameResultsSceneController::OnCountdownOver()
{
    // Between rounds, peers that are not the owner do nothing here and wait for the owner's call.
    // In the final round, a report that is still out means another try a second later.
    if (!mFinalRound && IsOwner()) {
        BackToGameClientRpc();
        SetEnabled(false);
    } else if (mFinalRound && mPlayReportFinished) {
        SetEnabled(false);
        mTimerSection->SetActive(false);
        mShareSection->SetActive(true);
        mGameAwards->Show(mScores, mReportResponse, mResultsItems);
    }
}

void GameResultsSceneController::BackToGame()
{
    // A peer that was held up may get the call before it has opened the screen.
    if (!Object().IsActive()) {
        CallAfter(kPauseSeconds, &GameResultsSceneController::BackToGame);
        return;
    }
    CallScreenFinishCallback();
    // After the final round the screen stays open beneath the awards.
    if (!mFinalRound)
        Object().SetActive(false);
}

bool GameResultsSceneController::HandleBackButton()
{
    return mGameAwards->HandleBackButton();
}

void GameResultsSceneController::HandleAddFriend(std::uint8_t playerIndex, Button& button)
{
    // An unknown seat gives an index equal to the number of scores, for which `at` throws.
    const auto row = std::ranges::find(mScores, playerIndex, &ScoreItem::mPlayerNumber) - mScores.begin();
    FriendBase request;
    request.lifeId = mResultsItems.at(row)->Seat().mLifeId;
    // A seat with no life id gets the same toast, with no request sent.
    if (request.lifeId == NetworkPlayerInfo::kNoLifeId) {
        FriendRequestFollowup(&button);
        return;
    }
    // The answer arrives later, so the lambda holds a `Ref` to the button and not the reference.
    const auto onAnswer = [this, pressed = Ref<Button>(&button)](const FriendResponse& answer) {
        OnFriendRequestSuccess(answer, pressed);
    };
    RestLibrary{}.SendFriendRequest({this, onAnswer}, {this, &GameResultsSceneController::OnFriendRequestFailure},
                                    request);
}

void GameResultsSceneController::OnFriendRequestSuccess(const FriendResponse& aResponse, const Ref<Button>& button)
{
    FriendManager::UpdateFromFriendResponse(aResponse);
    FriendRequestFollowup(button);
}

// The button stays pressable, so the request can be tried again.
void GameResultsSceneController::OnFriendRequestFailure(const RestResponseError& aRestError)
{
    CentralDispatch::OnProgressDone.Raise();
    ModalManager::ShowInfoPopup(StringUtils::UIString("FriendErrorHeader"),
                                aRestError.MessageOr("FriendErrorNoReason"));
    SoundManager::PlaySoundAndForget(sounds::ui_error);
}

void GameResultsSceneController::FriendRequestFollowup(const Ref<Button>& button)
{
    ModalManager::showToast(StringUtils::UIString("FriendSentHeader"), StringUtils::UIString("FriendSentBody"));
    button->SetInteractable(false);
}

} // namespace game
