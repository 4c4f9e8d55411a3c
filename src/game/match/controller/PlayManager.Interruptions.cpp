/*
 * Handles what breaks into a match: an idle player, a silent host, a client that leaves and an app
 * that is paused. On clients an idle timer leads to a warning with a countdown, and then to the
 * main menu. HostNotRespondingToClients counts silence and freezes the game through PauseGame. On
 * the host, a departed client's seat goes to a bot, which takes over its score. The state of the
 * match is saved when the app pauses.
 */
#include "game/match/PlayManager.h"
#include "engine/ui/Ui.h"
#include "game/app/BF_Logger.h"
#include "game/app/NoInputTimerManager.h"
#include "game/app/PrefManager.h"
#include "game/app/StringUtils.h"
#include "game/online/services/NetworkScorePlacement.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/playfield/seats/Player.h"
#include "game/ui/popups/ModalManager.h"

namespace game {
namespace {

constexpr int kIdleSecondsBeforeWarning = 10;
constexpr int kWarningSecondsBeforeKick = 10;
constexpr float kHostWatchSeconds = 0.5f;
constexpr float kHostSilenceSeconds = 2.25f;
/// Longer than anybody waits.
constexpr float kWaitingNoticeSeconds = 9001;

bool IsInactivityKickDisabled()
{
    // Both preferences must be set: the device switch has no effect unless debugging is allowed.
    return PrefManager::GetBool(PrefManager::pref_allowDebug) &&
           PrefManager::GetDeviceBool(PrefManager::pref_debugDisableInactivity);
}

void KickForInactivity()
{
    PrefManager::SetInt(PrefManager::kRecentForfeitKey, PrefManager::GetInt(PrefManager::kRecentForfeitKey) + 1);
    ZRNetworkSceneManager::DisconnectToMainMenu(ZRNetworkSceneManager::DisconnectToMainMenuReason::Inactivity);
}

} // namespace

void PlayManager::InstallInactivityTimer()
{
    if (!IsSpawned() || IsOwner() || IsInactivityKickDisabled())
        return;
    // The event is kept in a member because RemoveInactivityTimer needs the same pointer to take
    // it off the manager.
    mInactivityTimeout = std::make_shared<NoInputTimerEvent>(
        NoInputTimerEvent{kIdleSecondsBeforeWarning, {this, &PlayManager::InactivityTimerEvent}});
    NoInputTimerManager::Instance()->AddEvent(mInactivityTimeout);
}

void PlayManager::RemoveInactivityTimer()
{
    // The exchange empties the member, so a second call finds no event to remove. The popup is
    // dealt with below even when there was no timer.
    if (const Ref<NoInputTimerManager> timers = NoInputTimerManager::Instance(); timers && mInactivityTimeout)
        timers->RemoveEvent(std::exchange(mInactivityTimeout, nullptr));
    RemoveInactivityModal();
}

void PlayManager::InactivityTimerEvent()
{
    // The first firing sets the flag and starts the warning. A firing that finds the flag set
    // kicks at once, without a second countdown.
    if (std::exchange(mInactivityModalShown, true))
        KickForInactivity();
    else
        mInactivityCountdown = StartSequence(InactivityKickSequence());
}

Sequence PlayManager::InactivityKickSequence()
{
    // Resume has to stop the countdown, or it would run on to the kick. It then installs a fresh
    // idle timer.
    const Callback<> resume(this, [this] {
        mInactivityModal = nullptr;
        mInactivityCountdown.Stop();
        InstallInactivityTimer();
    });
    mInactivityModal =
        ModalManager::ShowInfoPopup(StringUtils::UIString("Inactivity"), " ", StringUtils::UIString("Resume"), resume);
    // The text counts from 10 down to 1 with a second after each, so the kick comes ten seconds
    // after the popup opens.
    for (int secondsLeft = kWarningSecondsBeforeKick; secondsLeft > 0; --secondsLeft) {
        if (mInactivityModal)
            mInactivityModal->question->SetText(StringUtils::UIString("InactivityKickTimer", secondsLeft));
        co_await Seconds(1);
    }
    RemoveInactivityModal();
    KickForInactivity();
}

void PlayManager::RemoveInactivityModal()
{
    if (const Ref<ModalPanel> popup = std::exchange(mInactivityModal, nullptr))
        popup->HidePanel();
    mInactivityCountdown.Stop();
}

Sequence PlayManager::HostNotRespondingToClients()
{
    while (true) {
        co_await Seconds(kHostWatchSeconds);
        // The count stands still while the game is over or play is disabled; it is not reset.
        if (isGameOver || !IsEnabled())
            continue;
        mHostNotRespondingTimer += kHostWatchSeconds;
        if (mHostNotRespondingTimer >= kHostSilenceSeconds && !mGamePaused)
            PauseGame(true);
    }
}

void PlayManager::PauseGame(bool aPause)
{
    mGamePaused = aPause;
    Time::SetScale(aPause ? 0 : 1);
    EnableBlocker(aPause);
    // Any earlier notice goes first, so pausing twice does not leave two on screen, and resuming
    // needs no step of its own for it.
    if (const Ref<ModalPanel> notice = std::exchange(mWaitingOnHostModal, nullptr))
        notice->HidePanel();
    if (!aPause)
        return;

    mWaitingOnHostModal = ModalManager::ShowTimedInfo(StringUtils::UIString("WaitingOnHost"), kWaitingNoticeSeconds);
    // It would fade in on game time, which now stands still.
    CanvasGroup& notice = *mWaitingOnHostModal->GetComponent<CanvasGroup>();
    // The tweens are killed before the alpha is set, or one still alive could overwrite it.
    KillTweens(notice);
    notice.SetAlpha(1);
}

void PlayManager::OnClientDisconnectCallback(ClientId aDisconnectedClientId)
{
    if (!IsOwner())
        return;
    const std::uint8_t seat = ZRNetworkSceneManager::Instance()->GetPlayerNumberFromCliendID(aDisconnectedClientId);
    // A seat that left counts as loaded, so the others do not wait for it. If it had already
    // reported, the repeat is ignored.
    AddPlayerFinishLoading(seat);

    const auto lost = std::ranges::find(mPlayers, seat, &Player::mPlayerNumber);
    if (lost == mPlayers.end())
        return;
    TurnPlayerIntoBot(**lost);
    // The client can no longer send its final score, so the host enters it. This follows
    // TurnPlayerIntoBot, which may just have replaced the score and magnets with the synced ones.
    if (isGameOver)
        AddPlayerScore({seat, (*lost)->mScore, (*lost)->mMagnets});
}

void PlayManager::TurnPlayerIntoBot(Player& aPlayer)
{
    // Outside play, the next countdown's end lets the bots loose.
    aPlayer.EnableAI(IsEnabled() && !isGameOver);

    // What the seat holds is newer than the last sync once its final score is in, and until this round's first sync.
    const bool hasFinalScore =
        std::ranges::count(mAllPlayerScoresServer, aPlayer.mPlayerNumber, &ScoreItem::mPlayerNumber) > 0;
    const std::optional<ScoreItem> last = NetworkScorePlacement::GetLastScoreForPlayer(aPlayer.mPlayerNumber);
    // If the seat holds 900 in mid-round and the last sync says 1000, it gets 1000. In the three
    // cases tested here it keeps what it holds.
    if (!last || hasFinalScore || !mScoresSyncedThisRound)
        return;
    aPlayer.SetScore(last->mScore);
    aPlayer.mMagnets = last->mMagnets;
    BF_Logger::LogAppTrace("TurnPlayerIntoBot: Player:{}, lastScore:{}, lastMagnets:{}", aPlayer.mPlayerNumber,
                           last->mScore, last->mMagnets);
}

void PlayManager::OnApplicationPause(bool paused)
{
    BF_Logger::LogDebug("PlayManager:OnApplicationPause| paused: {} timeLeft: {}", paused, timeLeftCounter.Get());
    if (paused)
        UpdateInProgressGameState();
}

void PlayManager::UpdateInProgressGameState()
{
    // After the last round there is nothing to resume. Between rounds the state is still saved.
    if (isGameOver && IsLastRound())
        return;
    mGameStateInProgress = {CurrentLevelId(), GameAreaDx, timeLeftCounter.Get()};
    PrefManager::SetString(PrefManager::pref_lastGameState, ToJson(mGameStateInProgress), true);
}

void PlayManager::ClearInProgressGameState()
{
    PrefManager::SetString(PrefManager::pref_lastGameState, "", true);
}

} // namespace game
