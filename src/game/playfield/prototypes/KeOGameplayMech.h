#pragma once

#include "engine/ui/Text.h"
#include "game/playfield/prototypes/Target.h"

namespace game {

/// The knock-down mode: each round that is cleared without a miss adds a target to the next. The scene's events call
/// the counters and `GameEnd`.
class KeOGameplayMech final : public Component {
public:
    OptionalRef<SceneObject> targetGO;
    std::vector<Ref<SceneObject>> standsTransform;
    Asset<TargetRuntimeSet> runtimeSet;
    /// Seconds added to every game but the first.
    float bonusTime = 0;
    /// Its parent, which has a `CanvasGroup`, appears after each round.
    Ref<Text> infoTextUI;
    Ref<Text> scoreTextUI;
    SceneEvent<> OnGameStart;
    SceneEvent<> OnGameEnd;

    int targetHitCount = 0;
    int targetMissCount = 0;
    /// Targets a round.
    int targetNumCount = 0;
    /// 1 in the first game, and 2 from then on.
    int gameRound = 1;
    bool gameOver = true;

    void GameStart();
    void GameEnd();
    void LoadNewTargets();
    void LoadTarget(int num);
    void IncreaseTargetNumCount() { ++targetNumCount; }
    void IncreaseTargetHit() { ++targetHitCount; }
    void IncreaseTargetMiss() { ++targetMissCount; }
    void ResetStats();
    void DestroyAllTargets();
    void UpdateScore();
    void UpdateTextUI(float score);
    bool HasPerfectClearTargets() const { return targetMissCount == 0 && targetHitCount == targetNumCount; }

    void Validate() const override;

private:
    void OnStart() override { GameStart(); }
    void OnUpdate() override;
    void FlashPanel();
};
BOOST_DESCRIBE_STRUCT(KeOGameplayMech, (Component),
                      (targetGO, standsTransform, runtimeSet, bonusTime, infoTextUI, scoreTextUI, OnGameStart,
                       OnGameEnd, GameStart, GameEnd, LoadNewTargets, IncreaseTargetNumCount, IncreaseTargetHit,
                       IncreaseTargetMiss, ResetStats, DestroyAllTargets))

} // namespace game
