/*
 * Ties a match to the engine's lifecycle and switches play on and off. EnableGame moves through
 * three stages: (false, true) holds everything still, (true, true) runs the intro behind a
 * blocker, and (true, false) starts movers, score sync and, on the owner, the round clock. Being
 * enabled stands for play being on, so OnEnable and OnDisable add and remove the handlers that
 * matter only then. The haptic methods share two flags with those handlers, so that one vibration
 * does not interrupt another.
 */
#include "game/match/PlayManager.h"

#include "engine/device/Application.h"
#include "engine/device/Haptics.h"
#include "game/app/CentralDispatch.h"
#include "game/app/NoInputTimerManager.h"
#include "game/match/controller/LocalSeats.h"
#include "game/match/hud/InGameUI.h"
#include "game/match/results/GameResultsSceneController.h"
#include "game/match/scoreboard/DebugScoreDisplay.h"
#include "game/online/services/NetworkRandomSeeder.h"
#include "game/online/services/NetworkScorePlacement.h"
#include "game/playfield/aim/PlayerInputController.h"
#include "game/playfield/bots/BotGPT.h"
#include "game/playfield/camera/CameraController.h"
#include "game/playfield/paths/WaypointMover.h"
#include "game/playfield/seats/Player.h"
#include "game/playfield/seats/PlayersHit.h"
#include "game/playfield/targets/TargetManager.h"
#include "game/playfield/weapons/RayGun.h"
#include "game/ui/navigation/NavigationManager.h"

namespace game {

REGISTER_COMPONENT(PlayManager)

void PlayManager::OnCreate()
{
    Instance = this;
    LevelOverrides::current = this;
    mPlayerInput->Init({this, &PlayManager::OnPointerDownCallback});
    mCameraController->Init();
    // Without matchmaking data the level list starts out empty, and CurrentLevelId would throw
    // until it is filled.
    mGameStartInfo = NavigationManager::GetNodeValue<GameStartData>(NodeKey::GameStartData).value_or(GameStartData{});
    mInGameUI->ShowGameUI(false);
    timeLeftCounter.OnChange.Add(this, &PlayManager::OnGameTimerValueChanged);
    Application::Get().OnPause.Add(this, &PlayManager::OnApplicationPause);
    CentralDispatch::OnProgressChange.Raise(0.25f);
}

void PlayManager::OnStart()
{
    CentralDispatch::OnSceneLoadFinished.Add(this, &PlayManager::OnSceneLoadFinished);
    EnableGame(false, true);
    // No network scene manager means that the scene was opened without a session, so the match has
    // to host itself.
    if (!ZRNetworkSceneManager::Instance())
        StartStandAlone();
}

void PlayManager::OnSpawn()
{
    ResetRoundCounter();
    mInGameUI->UpdateTimer(timeLeftCounter.Get());
    mRandom = Random(NetworkRandomSeeder::GetNextSeed());
    NetworkManager::Instance()->OnClientDisconnected.Add(this, &PlayManager::OnClientDisconnectCallback);
    // Only the guests watch for a silent host; the owner is the host.
    if (!IsOwner())
        StartSequence(HostNotRespondingToClients());
}

void PlayManager::OnDespawn()
{
    // The menu may be seconds away, and game seconds at that, so time must run and the match must not.
    if (mGamePaused)
        PauseGame(false);
    StopAllSequences();
    CancelCalls();
    // Disabling removes this object's back-button handlers, so it must come before the new one is
    // added below.
    SetEnabled(false);
    // A guest stays on the awards when the host has gone home, and may still leave them by the key.
    CentralDispatch::OnBackButtonClicked.Add(this, [this] { mInGameUI->mResultsScreen->HandleBackButton(); });
    for (const Ref<Player>& player : mPlayers) {
        if (player)
            player->EnableAI(false);
    }
}

void PlayManager::OnDestroy()
{
    // Covers the handler that OnDespawn adds after disabling, which OnDisable has then already
    // missed.
    CentralDispatch::OnBackButtonClicked.RemoveAll(this);
    // The time scale outlives this object, so a match destroyed while paused would leave the next
    // scene frozen.
    if (mGamePaused)
        Time::SetScale(1);
    if (const Ref<NoInputTimerManager> timers = NoInputTimerManager::Instance())
        timers->PauseTimer(false);
}

void PlayManager::OnEnable()
{
    Haptics::Get().OnPlaybackStarted.Add(this, [this] { hapticsPlaying = true; });
    // A stop clears the flag only when no constant vibration is under way; during one, the flag
    // keeps its value until ResetConstantHaptic clears both.
    Haptics::Get().OnPlaybackStopped.Add(this, [this] { hapticsPlaying &= constantHapticPlaying; });
    CentralDispatch::OnBackButtonClicked.Add(this, &PlayManager::OnBackButton);
    InstallInactivityTimer();
}

void PlayManager::OnDisable()
{
    Haptics::Get().OnPlaybackStarted.RemoveAll(this);
    Haptics::Get().OnPlaybackStopped.RemoveAll(this);
    // The end of a vibration that is playing now will go unheard.
    hapticsPlaying = false;
    CentralDispatch::OnBackButtonClicked.RemoveAll(this);
    RemoveInactivityTimer();
}

void PlayManager::EnableGame(bool aEnable, bool aDoCountdown)
{
    // Only (true, false) counts as playing; the countdown stage still keeps this component and the
    // movers off.
    const bool playing = aEnable && !aDoCountdown;
    SetEnabled(playing);
    for (const Ref<WaypointMover>& mover : World::Current().FindComponents<WaypointMover>())
        mover->SetEnabled(playing);

    if (playing) {
        const auto takeStandings = [this](const std::vector<std::uint16_t>& standings) {
            mScoresSyncedThisRound = true;
            UpdatePlacement(standings);
        };
        NetworkScorePlacement::StartSync([this] { return GetScores(); }, {this, takeStandings});
        mInGameUI->StartInactivity();
        // One clock serves the whole match: the owner counts, and the other peers follow the
        // replicated timeLeftCounter.
        if (IsOwner()) {
            Log::Info("Owner starting timer");
            ResetRoundCounter();
            StartRoundTimer();
        }
    } else if (aEnable) {
        mInGameUI->SetInputSystem(AltInput);
        mInGameUI->Init(LocalSeat());
        EnableBlocker(true);
        StartSequence(LevelIntroSequence());
    }

    TargetManager::Instance->SetTargetManagerPlayers(mPlayers);
    BotGPT::Instance->InitAdaptiveAI(mPlayers);
    // EnableGame runs several times in a match, so labels are made only while there are none.
    if (mScoreLabels.empty())
        CreateScoreLabels();
}

void PlayManager::EnableBlocker(bool aEnable)
{
    mInGameUI->EnableFullscreenBlocker(aEnable);
    if (!IsOwner())
        return;
    // Bots are held while the blocker is up and let go when it is lifted. With AI_vs_AI set, the
    // people's seats are driven in the same way.
    for (const Ref<Player>& player : mPlayers) {
        if (IsBotSeat(player->mPlayerNumber) || BotGPT::Instance->AI_vs_AI)
            player->EnableAI(!aEnable);
    }
}

void PlayManager::OnPointerDownCallback()
{
    // A press can come before the first countdown has set mPlayer, or before the network object
    // has spawned.
    if (!mPlayer || !IsSpawned())
        return;
    mPlayer->mGun->ShootInput();
    mInGameUI->ResetInactivity();
}

void PlayManager::OnBackButton()
{
    mInGameUI->HandleBackButton();
}

bool PlayManager::IsLastRound() const
{
    // With three levels, round index 1 gives 2 >= 3, so another follows; index 2 gives 3 >= 3 and
    // is the last. An empty list also counts as the last round.
    return GameAreaDx + 1 >= std::ssize(mGameStartInfo.mGameLevelIDs);
}

int PlayManager::ReportLevelIndex() const
{
    return BotGPT::Instance && BotGPT::Instance->GenerateReport ? BotGPT::Instance->LvlToRun : -1;
}

Ref<Player> PlayManager::GetPlayerByNumber(std::uint8_t aPlayerNumber) const
{
    const auto found = std::ranges::find_if(
        mPlayers, [=](const Ref<Player>& player) { return player && player->mPlayerNumber == aPlayerNumber; });
    // The fallback is itself null until the first countdown has set mPlayer.
    return found != mPlayers.end() ? *found : mPlayer;
}

int PlayManager::GetPlayerAtPos(int pos) const
{
    const auto found = std::ranges::find(mPlayers, pos, &Player::mPlrBoxPos);
    return found != mPlayers.end() ? (*found)->mPlayerNumber : -1;
}

int PlayManager::GetPlayerPos(int plrNum) const
{
    const auto found = std::ranges::find(mPlayers, plrNum, &Player::mPlayerNumber);
    return found != mPlayers.end() ? (*found)->mPlrBoxPos : -1;
}

void PlayManager::ShakeCamera()
{
    mCameraController->HitPlayerCameraShake();
}

void PlayManager::PlayHapticPattern(HapticPreset preset)
{
    // hapticsPlaying is not set here; the playback-started handler from OnEnable does that.
    if (!hapticsPlaying && !constantHapticPlaying)
        Haptics::Get().PlayPreset(preset);
}

void PlayManager::PlayHapticConstant(float amp, float freq, float duration)
{
    if (hapticsPlaying || constantHapticPlaying)
        return;
    // Raised before playback begins, so that a stop event during the vibration does not clear
    // hapticsPlaying.
    constantHapticPlaying = true;
    Haptics::Get().PlayConstant(amp, freq, duration);
    CallAfter(duration, &PlayManager::ResetConstantHaptic);
}

void PlayManager::ResetConstantHaptic()
{
    // Cleared here as well, because the stop handler leaves it alone while the constant flag is
    // up.
    hapticsPlaying = false;
    constantHapticPlaying = false;
}

} // namespace game
