/*
 * Runs a round from the level's intro to the frame on which the clock is found at zero. The intro
 * sequence resets the clock and the players and shows a countdown, whose callback enables play.
 * UpdateTime lowers timeLeftCounter once a second, and each new value reaches the HUD through
 * OnGameTimerValueChanged. OnUpdate reads the same counter to decide between ending the round,
 * sounding the warning and asking for the next target wave.
 */
#include "game/match/PlayManager.h"
#include "game/app/NoInputTimerManager.h"
#include "game/app/SoundManager.h"
#include "game/content/BF_AssetServer.h"
#include "game/match/arena/GameAreaController.h"
#include "game/match/controller/LocalSeats.h"
#include "game/match/hud/InGameUI.h"
#include "game/playfield/seats/Player.h"
#include "game/ui/widgets/LocalizedStringSetter.h"

namespace game {
namespace {

/// How far below the stage the players wait out a level's intro.
constexpr float kOffStageDepth = 1000;
constexpr float kMusicDelaySeconds = 0.5f;
constexpr int kWarningSeconds = 5;

void Raise(const std::vector<Ref<Player>>& players, float height)
{
    for (const Ref<Player>& player : players)
        player->Object().SetPosition(player->Object().Position() + kUp * height);
}

} // namespace

Sequence PlayManager::LevelIntroSequence()
{
    const GameLevel level = *BF_AssetServer::Instance()->GameLevelDatabase->GetLevelByID(CurrentLevelId());
    if (!level.LevelIntro.empty())
        co_await PlayLevelIntro(level.LevelIntro);

    mPlayer = GetPlayerByNumber(LocalSeat());
    mInGameUI->FlashTextOverPlayer(mPlayer->Object());
    ResetRoundCounter();
    mInGameUI->ShowGameUI();
    roundEndTriggered = false;
    for (const Ref<Player>& player : mPlayers)
        player->ResetPlayer();

    mInGameUI->GameStartCountdown({this, &PlayManager::OnCountdownFinished}, timeLeftCounter.Get());
    co_await Until([this] { return IsEnabled(); });
    co_await Seconds(kMusicDelaySeconds);
    SoundManager::TriggerPlaylistClip(level.Music);
}

Sequence PlayManager::PlayLevelIntro(std::string introKey)
{
    // The move is relative, so the raise at the end has to use the same depth to bring the players
    // back to where they stood.
    Raise(mPlayers, -kOffStageDepth);
    // The load callback holds its own share of this holder, so it can still write to it if this
    // sequence has been stopped meanwhile.
    const auto intro = std::make_shared<Ref<SceneObject>>();
    BF_AssetServer::Instance()->InstantiateAsync(introKey, {this, [intro](Ref<SceneObject> made) { *intro = made; }});
    co_await Until([&] { return intro->WasSet(); });
    if (*intro) {
        for (const auto& setter : (*intro)->GetComponentsInChildren<LocalizedStringSetter>())
            setter->SetText();
    }
    // The intro is over when its object is gone. Nothing here destroys it, so it has to end
    // itself.
    co_await Until([&] { return !*intro; });
    Raise(mPlayers, kOffStageDepth);
}

void PlayManager::OnCountdownFinished()
{
    if (!IsSpawned())
        return;
    EnableGame(true, false);
    EnableBlocker(false);
    NoInputTimerManager::Instance()->PauseTimer(false);
    RemoveInactivityModal();
}

void PlayManager::ResetRoundCounter()
{
    // Only the owner writes the counter. It is a byte, so timeLeft has to lie between 0 and 255.
    if (IsOwner())
        timeLeftCounter.Set(std::uint8_t(timeLeft));
}

void PlayManager::StartRoundTimer()
{
    // Stopping first keeps two sequences from counting the same clock down at double speed.
    StopRoundTimer();
    mTimer = StartSequence(UpdateTime());
}

void PlayManager::StopRoundTimer()
{
    if (mTimer)
        std::exchange(mTimer, std::nullopt)->Stop();
}

void PlayManager::DebugEnableTimer(bool aEnable)
{
    if (!IsOwner())
        return;
    if (aEnable)
        StartRoundTimer();
    else
        StopRoundTimer();
}

Sequence PlayManager::UpdateTime()
{
    while (timeLeftCounter.Get() > 0) {
        // The first second comes off at once: from 60 the counter reads 59 immediately and reaches
        // 0 after 59 seconds.
        timeLeftCounter.Set(timeLeftCounter.Get() - 1);
        co_await Seconds(1);
    }
}

void PlayManager::OnGameTimerValueChanged(std::uint8_t, std::uint8_t aNewValue)
{
    mInGameUI->UpdateTimer(aNewValue);
    mCounterIsStale = false;
    mHostNotRespondingTimer = 0;
    if (mGamePaused)
        PauseGame(false);
}

void PlayManager::OnUpdate()
{
    if (isGameOver || mCounterIsStale)
        return;
    mCurrentGameArea->ControlledUpdate();

    if (timeLeftCounter.Get() == 0) {
        StopRoundTimer();
        SoundManager::FireCustomEvent(audioEvents::vol_bartender_round_end);
        StartSequence(GameOver());
        return;
    }
    // The flag is set only once the counter is at 5 or less, so the sound plays on the first such
    // frame and stays silent for the rest of the countdown.
    if (timeLeftCounter.Get() <= kWarningSeconds && !std::exchange(roundEndTriggered, true))
        SoundManager::FireCustomEvent(audioEvents::timer_round_end);

    if (DynamicTargets.TrgVer != DynamicTargets_Class::kSequencedFormat)
        return;
    DynamicTargets.TrgChk -= Time::Delta();
    if (DynamicTargets.TrgChk <= 0) {
        DynamicTargets.TrgChk = DynamicTargets.TrgChkDelay;
        SetNextTargetWave();
    }
}

} // namespace game
