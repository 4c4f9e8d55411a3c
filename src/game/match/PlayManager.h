#pragma once

#include "engine/net/shared/RemoteCall.h"
#include "engine/net/shared/Replicated.h"
#include "game/content/catalogues/GameLevelDatabaseSO.h"
#include "game/match/GameStartData.h"
#include "game/match/GameStateInProgress.h"
#include "game/match/TrgAtkType.h"
#include "game/online/records/ScoreItem.h"
#include "protocol/BFM_Enums.h"

namespace engine {
enum class HapticPreset;
} // namespace engine

namespace game {

class CameraController;
class DebugScoreDisplay;
class GameAreaController;
class InGameUI;
class ModalPanel;
class Player;
class PlayerInputController;
class PlayersHit;
class TargetMain;
struct NoInputTimerEvent;

/// Runs a match: one round for each level of the `GameStartData`, and always four seats. Every peer runs its own copy;
/// they agree through the calls below, the round counter and the shared seeds. Being enabled means that play is on.
/// Its operations are in `controller/`, a file for each concern.
class PlayManager final : public NetworkComponent, public LevelOverrides {
public:
    /// Targets that are released together.
    struct Group_Class {
        float startDelay = 0;
        bool endOnCycle = false;
        /// The percentage of its targets whose loss lets the next wave in.
        float endOnLoss = 100;
        /// Its target sets.
        std::vector<Ref<SceneObject>> TrgHdr;
        /// The targets made from them.
        std::vector<Ref<TargetMain>> TrgObjs;
    };
    /// One wave: the group chosen for this round, and the props that come with it.
    struct Sequence_Class {
        int GrpDx = 0;
        std::vector<Group_Class> Groups;
        std::vector<Ref<SceneObject>> Props;
    };
    struct Progression_Class {
        std::vector<Sequence_Class> Sequence;
    };
    struct DynamicTargets_Class {
        static constexpr int kSequencedFormat = 2;

        /// `kSequencedFormat` once a level with target sequences has been loaded.
        int TrgVer = 1;
        bool TargetsCreated = false;
        /// Seconds between two wave checks, and until the next.
        float TrgChkDelay = 0.5f;
        float TrgChk = 0;
        /// The next sequence to release, and the group of the one released last.
        int ActiveSeq = 0;
        int ActiveGrp = 0;
    };

    static inline Ref<PlayManager> Instance;

    Ref<InGameUI> mInGameUI;
    Ref<PlayerInputController> mPlayerInput;
    Ref<CameraController> mCameraController;
    /// What the arena places as the camera.
    Ref<SceneObject> CameraPosOverRide;
    Ref<SceneObject> mIonCannonPosition;
    Ref<PlayersHit> mPlayersHit;
    /// Carries `PlayerEject`.
    Ref<SceneObject> mPlayerEject;
    Ref<DebugScoreDisplay> mScoreLabelTemplate;
    /// The levels of a stand-alone start.
    std::vector<int> EditorOnlyGameIDTest{0};
    /// The round time in seconds. The first is taken off as play begins.
    float timeLeft = 45;
    /// The share of its points that an area hit scores.
    float AOEPointsFilter = 0.5f;
    /// Debug: the index in the level catalogue that every round plays, unless it is negative.
    int X_ForceLvl = -1;
    /// Aim with the joystick and reticle.
    bool AltInput = false;
    /// Debug: every power-up is the eject.
    bool TovinSet = false;
    /// Debug: power-ups come at fixed times.
    bool IncPwrUps = false;

    GameStartData mGameStartInfo;
    /// The round, from 0.
    int GameAreaDx = 0;
    /// Whole seconds left in the round.
    NetworkVariable<std::uint8_t> timeLeftCounter{this};
    Ref<GameAreaController> mCurrentGameArea;
    std::vector<Ref<Player>> mPlayers;
    /// The local person's, from the first countdown on.
    Ref<Player> mPlayer;
    DynamicTargets_Class DynamicTargets;
    std::vector<Progression_Class> Progressions;

    /// Play is on with (true, false). (true, true) starts a round's intro and countdown, which then switch it on.
    void EnableGame(bool aEnable = true, bool aDoCountdown = true);
    /// False from the end of a round until the next is set up.
    bool IsGameInProgress() const { return !isGameOver; }
    int CurrentLevelId() const { return mGameStartInfo.mGameLevelIDs.at(GameAreaDx); }
    /// Hosts a match with bots in the other seats, for a game scene that was opened without a session.
    void DebugAutoHostStart(bool aShowCountdown = true);

    /// The local player when no seat has that number.
    Ref<Player> GetPlayerByNumber(std::uint8_t aPlayerNumber) const;
    /// The seat in a box, and the box of a seat; -1 when there is none.
    int GetPlayerAtPos(int pos) const;
    int GetPlayerPos(int plrNum) const;
    Ref<SceneObject> GetCamPosController() const { return CameraPosOverRide; }
    void ShakeCamera();

    /// These two do nothing while a vibration is playing.
    void PlayHapticPattern(HapticPreset preset);
    void PlayHapticConstant(float amp, float freq, float duration);
    void ResetConstantHaptic();
    bool HapticsPlaying() const { return hapticsPlaying; }

    /// Loads this round's level and builds its waves.
    void LoadDynamicTargets(Callback<> aLoadComplete = {});
    /// False when the arena has no sequence, or one without a group.
    bool LoadDynamicTargetsV2();
    void CreateProgression();
    int AddSequence();
    int AddGroup(int sqDx, float startDelay, float endOnLoss, bool endOnCycle);
    void SetStartTargetWave();
    void SetNextTargetWave();
    bool CanStartNxtSequence(int seqDx, int grpDx) const;

    /// Every peer calls these two; each counts the points of the seats that it controls.
    void HitTarget(int aScore, std::uint8_t aPlayerNumber, const Vec3& aHitPosition, int hotStreak,
                   bool aOverrideNo3DText = false);
    /// A target's attack reached the players. The score is the change, so usually negative.
    void HitPlayer(int aScore, TrgAtkType trgAtkTyp);
    /// A score stops at 0.
    void ChangeScore(int changeValue, std::uint8_t aPlayerNumberToChange);

    void TargetBreakWithEffect(const TargetMain* aTarget, BFM_Enums::TargetBreakEffect aEffect,
                               std::uint8_t aPlayerNumber);
    bool PowerupAlreadyAwardedToThisPlayer(std::uint8_t aPlayerNumber) const;
    /// Starts `ActivatePowerUp` on this peer.
    void AwardPowerup(BFM_Enums::Powerup aPowerup, std::uint8_t aPlayerNumber, const Vec3& aPosition);
    Sequence ActivatePowerUp(BFM_Enums::Powerup aPowerup, std::uint8_t aPlayerNumber, Vec3 aPosition);
    void AwardMagnet(const Vec3& aPosition, std::uint8_t aPlayerNumber);

    void FireIonCannon(std::uint8_t aPlayerNumber);
    /// The seat of the ejector's best rival, or 0.
    std::uint8_t SelectPlayerToEject(std::uint8_t ejector) const;
    /// Takes a box, not a seat.
    void EffectEjectPlayer(std::uint8_t aBox);

    /// Saves where the match stands, so that the menu can tell that it was not finished.
    void UpdateInProgressGameState();
    static void ClearInProgressGameState();

    bool DebugGetTimerEnabled() const { return mTimer.has_value(); }
    /// Does nothing on a client.
    void DebugEnableTimer(bool aEnable);

    int ReportLevelIndex() const override;
    int ForcedLevelIndex() const override { return X_ForceLvl; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnSpawn() override;
    void OnDespawn() override;

    void EnableBlocker(bool aEnable);
    void OnPointerDownCallback();
    void OnBackButton();
    bool IsLastRound() const;

    void StartStandAlone();
    void OnSceneLoadFinished();
    Sequence PreloadAndStart();
    Sequence LoadProjectiles();
    void BindSeats();
    void FinishedLoading();
    void OnClientLoaded(ClientId sender);
    void AddPlayerFinishLoading(std::uint8_t aPlayerNumber);
    void OnAllPlayersLoaded() { mAllPlayersLoaded = true; }

    Sequence LevelIntroSequence();
    Sequence PlayLevelIntro(std::string introKey);
    void OnCountdownFinished();
    void StartRoundTimer();
    void StopRoundTimer();
    Sequence UpdateTime();
    void ResetRoundCounter();
    void OnGameTimerValueChanged(std::uint8_t aPreviousValue, std::uint8_t aNewValue);

    bool SetUpArena(Scene& level);
    bool BuildSequence(SceneObject& sequenceObject);
    Sequence ActivateTargetSequence();

    std::vector<ScoreItem> GetScores() const;
    void UpdatePlacement(const std::vector<std::uint16_t>& aScoresInPlayerNumberOrder);
    void ShowAttack(TrgAtkType kind);
    void CreateScoreLabels();
    void DestroyScoreLabels();

    void AwardIonCannon(std::uint8_t seat);
    void AwardSlime(std::uint8_t seat);
    void AwardEject(std::uint8_t seat);
    /// What a bot does with the eject power-up, on every peer.
    void EjectForBot(std::uint8_t bot);

    Sequence GameOver();
    void EndPlay();
    void SendScore();
    void OnScoreReported(ClientId sender, std::int32_t aScore, std::uint8_t aMagnets);
    void AddPlayerScore(const ScoreItem& aScore);
    void GetFinalRoundAccolades();
    void OnAllScoresCompleted(const std::vector<ScoreItem>& aScores);
    void OnResultsScreenFinishCallback(const std::vector<ScoreItem>& aScoresAfterResults);
    void GoToNextGameArea();
    void WriteBotReport();
    void RepeatBotReportRound();

    void InstallInactivityTimer();
    void RemoveInactivityTimer();
    void InactivityTimerEvent();
    Sequence InactivityKickSequence();
    void RemoveInactivityModal();
    Sequence HostNotRespondingToClients();
    void PauseGame(bool aPause);
    void OnClientDisconnectCallback(ClientId aDisconnectedClientId);
    void TurnPlayerIntoBot(Player& aPlayer);
    void OnApplicationPause(bool paused);

    ServerCall<> FinishLoadingServerRpc{this, 7001, &PlayManager::OnClientLoaded};
    ClientCall<> AllPlayersLoadedClientRpc{this, 7002, &PlayManager::OnAllPlayersLoaded};
    ServerCall<std::int32_t, std::uint8_t> ReportScoreServerRpc{this, 7003, &PlayManager::OnScoreReported};
    ClientCall<Present<std::vector<ScoreItem>>> AllScoresCompletedClientRpc{this, 7004,
                                                                            &PlayManager::OnAllScoresCompleted};

    /// Seeded alike on every peer, for the arena's choices.
    Random mRandom;
    bool hapticsPlaying = false;
    bool constantHapticPlaying = false;

    /// On the host.
    std::vector<std::uint8_t> mLoadedPlayerNumbers;
    bool mAllPlayersLoaded = false;

    /// On the host, while it counts the round down.
    std::optional<SequenceHandle> mTimer;
    SequenceHandle AddPrgTargetsIE;
    /// The counter's 0 is left over from the last round: this peer is ahead of its host.
    bool mCounterIsStale = false;
    bool roundEndTriggered = false;
    bool isGameOver = false;
    std::vector<Ref<DebugScoreDisplay>> mScoreLabels;
    /// On the host: the round's final scores as they arrive, at most one a seat.
    std::vector<ScoreItem> mAllPlayerScoresServer;
    /// The same as the host sent them; empty until then.
    std::vector<ScoreItem> mResultScores;
    /// The last synced scores are this round's.
    bool mScoresSyncedThisRound = false;
    GameStateInProgress mGameStateInProgress;

    std::shared_ptr<NoInputTimerEvent> mInactivityTimeout;
    Ref<ModalPanel> mInactivityModal;
    SequenceHandle mInactivityCountdown;
    bool mInactivityModalShown = false;

    float mHostNotRespondingTimer = 0;
    Ref<ModalPanel> mWaitingOnHostModal;
    bool mGamePaused = false;
};
BOOST_DESCRIBE_STRUCT(PlayManager, (NetworkComponent),
                      (mInGameUI, mPlayerInput, mCameraController, CameraPosOverRide, mIonCannonPosition, mPlayersHit,
                       mPlayerEject, mScoreLabelTemplate, EditorOnlyGameIDTest, timeLeft, AOEPointsFilter, X_ForceLvl,
                       AltInput, TovinSet, IncPwrUps))

} // namespace game
