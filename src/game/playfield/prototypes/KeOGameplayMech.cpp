/*
 * Runs the knock-down game round by round. GameStart stands up one target and starts the shared
 * timer; after that, OnUpdate waits for the runtime set to empty, scores the round, adjusts the
 * number of targets and loads the next. The hit and miss counters cover one round and are cleared
 * between rounds.
 */
#include "game/playfield/prototypes/KeOGameplayMech.h"

#include "engine/core/TextFormat.h"
#include "engine/ui/Canvas.h"
#include "game/playfield/prototypes/GameTimer.h"
#include "game/playfield/prototypes/KS_Gameplay.h"
#include "game/playfield/prototypes/ScoreBoard.h"
#include "game/playfield/prototypes/TaskTimer.h"

namespace game {

REGISTER_COMPONENT(KeOGameplayMech)

namespace {

constexpr float kPointsPerHit = 50;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kPanelSeconds = 2;

} // namespace

void KeOGameplayMech::Validate() const
{
    if (standsTransform.empty() || !runtimeSet)
        throw DataError("the game needs stands and a runtime set");
}

void KeOGameplayMech::GameStart()
{
    OnGameStart.Raise();
    targetNumCount = 1;
    LoadTarget(targetNumCount);
    // StartTimer resets the time, so the bonus can only be added after it.
    GameTimer::Instance().StartTimer();
    if (gameRound > 1)
        GameTimer::Instance().AddTime(bonusTime);
    gameOver = false;
}

void KeOGameplayMech::GameEnd()
{
    gameOver = true;
    GameTimer::Instance().Stop();
    OnGameEnd.Raise();
    targetNumCount = 1;
    gameRound = 2;
}

void KeOGameplayMech::OnUpdate()
{
    // An empty set means that the round is over, since targets leave it when killed.
    if (gameOver || !runtimeSet->Items.empty())
        return;
    // The score is shown before the count grows, so the panel reads "2 OUT OF 2" rather than "2
    // OUT OF 3".
    if (targetHitCount > 0)
        UpdateScore();
    // Two hits out of two without a miss make the next round three targets; a single miss keeps it
    // at two.
    if (HasPerfectClearTargets())
        IncreaseTargetNumCount();
    LoadNewTargets();
}

void KeOGameplayMech::LoadNewTargets()
{
    // This must come before loading, as it destroys whatever is in the set, which new targets
    // join.
    ResetStats();
    LoadTarget(targetNumCount);
}

void KeOGameplayMech::LoadTarget(int num)
{
    for (int index = 0; targetGO && index < num; ++index)
        StandUpTarget(*targetGO, standsTransform, index);
}

void KeOGameplayMech::ResetStats()
{
    DestroyAllTargets();
    targetHitCount = 0;
    targetMissCount = 0;
}

void KeOGameplayMech::DestroyAllTargets()
{
    for (const Ref<Target>& target : runtimeSet->Items)
        Destroy(target->Object());
}

void KeOGameplayMech::UpdateScore()
{
    // Three hits give 150, on top of the targetScore that each target adds when it is killed.
    const float score = float(targetHitCount) * kPointsPerHit;
    ScoreBoard::Instance().AddScore(score);
    UpdateTextUI(score);
}

void KeOGameplayMech::UpdateTextUI(float score)
{
    infoTextUI->SetText(Format("{0} OUT OF {1}", targetHitCount, targetNumCount));
    scoreTextUI->SetText("Score:" + ToText(score));
    FlashPanel();
}

void KeOGameplayMech::FlashPanel()
{
    // The fade-out runs second, so it has the last word in every frame.
    CanvasGroup* panel = infoTextUI->Object().Parent()->GetComponent<CanvasGroup>();
    // At 0.25 seconds this sets 0.25 and the fade-out then sets 0.75, so what shows is a panel
    // fading from full to nothing within the first second.
    const auto fadeIn = [panel](float elapsed) {
        panel->Object().SetActive(true);
        panel->mAlpha = Clamp01(elapsed);
    };
    const auto fadeOut = [panel](float elapsed) { panel->mAlpha = Clamp01(1 - elapsed); };
    TaskTimer::Schedule(*this, kFadeInSeconds, {panel, fadeIn}, {panel, [panel] { panel->mAlpha = 1; }});
    TaskTimer::Schedule(*this, kPanelSeconds, {panel, fadeOut}, {panel, [panel] { panel->Object().SetActive(false); }});
}

} // namespace game
