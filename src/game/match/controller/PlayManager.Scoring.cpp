/*
 * Turns hits into score changes and shows them on the HUD. HitTarget and HitPlayer change only the
 * seats this machine controls, through ChangeScore, while UpdatePlacement fills in the other seats
 * from the final list. Texts, camera shake and screen effects are for the local player alone.
 * GetScores gathers the controlled seats for the exchange at the round's end, when EndPlay also
 * removes the score labels.
 */
#include "game/match/PlayManager.h"
#include "engine/device/Haptics.h"
#include "game/match/controller/LocalSeats.h"
#include "game/match/hud/InGameUI.h"
#include "game/match/scoreboard/DebugScoreDisplay.h"
#include "game/online/services/NetworkEffectManager.h"
#include "game/playfield/seats/Player.h"
#include "game/ui/widgets/AppColors.h"

namespace game {
namespace {

constexpr int kShortestHotStreak = 2;
/// A loss of this much or more is shown across the screen.
constexpr int kHeavyLoss = -1000;
constexpr Vec2 kHeavyLossPosition{0, -50};
constexpr float kHeavyLossFontSize = 250;
constexpr float kLossTextHeight = 0.75f;
constexpr Color kStreakColor = Color::FromHex(0xffffff);

} // namespace

void PlayManager::HitTarget(int aScore, std::uint8_t aPlayerNumber, const Vec3& aHitPosition, int hotStreak,
                            bool aOverrideNo3DText)
{
    if (!ControlsSeat(aPlayerNumber))
        return;
    // The streak multiplies the score from 2 upwards. A 100-point target at a streak of 3 adds
    // 300, while the text shows 100 beside x3; at a streak of 1 it adds and shows a plain 100.
    const bool onStreak = hotStreak >= kShortestHotStreak;
    ChangeScore(onStreak ? aScore * hotStreak : aScore, aPlayerNumber);

    // This machine can control seats other than the local one. Their hits count but show no text.
    if (aPlayerNumber != LocalSeat() || aOverrideNo3DText)
        return;
    if (onStreak) {
        mInGameUI->ShowMultiColorFadingTextAt3DPosition(std::to_string(aScore), fmt::format("x{}", hotStreak),
                                                        aHitPosition, mPlayer->GetPlayerColor(), kStreakColor);
    } else if (aScore != 0) {
        mInGameUI->ShowFadingTextAt3DPosition(aScore, aHitPosition);
    }
}

void PlayManager::HitPlayer(int aScore, TrgAtkType trgAtkTyp)
{
    if (!IsSpawned())
        return;
    // The loss falls on every controlled seat, not just the local one. The effects after the loop
    // play once, for the local player.
    for (const Ref<Player>& player : mPlayers) {
        if (ControlsSeat(player->mPlayerNumber))
            ChangeScore(aScore, player->mPlayerNumber);
    }
    ShakeCamera();
    mPlayer->GetHit();
    PlayHapticPattern(HapticPreset::Warning);
    ShowAttack(trgAtkTyp);

    // Losses are negative, so a heavier one is a smaller number: -1000 goes across the screen,
    // -999 floats above the player, and 0 shows nothing.
    if (aScore <= kHeavyLoss)
        mInGameUI->ShowFadingText(std::to_string(aScore), kHeavyLossPosition, AppColors::buttonRed, kHeavyLossFontSize);
    else if (aScore != 0)
        mInGameUI->ShowFadingTextAt3DPosition(aScore, mPlayer->Object().Position() + kUp * kLossTextHeight);
}

void PlayManager::ShowAttack(TrgAtkType kind)
{
    switch (kind) {
    case TrgAtkType::None:
        break;
    case TrgAtkType::Generic:
        NetworkEffectManager::Instance()->PlayEffectLocally("PR_CamEffect_TakeDamage_RedGlowOverlay", Vec3(0));
        break;
    case TrgAtkType::Slime:
        mInGameUI->PlayScreenSplat();
        mPlayer->PlaySlimeAnimation();
        break;
    case TrgAtkType::Web:
        mInGameUI->PlayScreenWeb();
        break;
    case TrgAtkType::Gramps:
        mInGameUI->PlayScreenGrampsAtk();
        break;
    }
}

void PlayManager::ChangeScore(int changeValue, std::uint8_t aPlayerNumberToChange)
{
    const Ref<Player> player = GetPlayerByNumber(aPlayerNumberToChange);
    // A score never falls below zero: 300 with a change of -1000 becomes 0, although the text
    // still shows the whole loss.
    player->SetScore(std::max(0, player->mScore + changeValue));
}

std::vector<ScoreItem> PlayManager::GetScores() const
{
    std::vector<ScoreItem> scores;
    for (const Ref<Player>& player : mPlayers) {
        if (ControlsSeat(player->mPlayerNumber))
            scores.emplace_back(player->mPlayerNumber, player->mScore, player->mMagnets);
    }
    return scores;
}

void PlayManager::UpdatePlacement(const std::vector<std::uint16_t>& aScoresInPlayerNumberOrder)
{
    for (const Ref<Player>& player : mPlayers) {
        // Controlled seats keep the score counted here. Seats start at 1 and the list at 0, so
        // seat 3 reads entry 2, and a list that is too short throws.
        if (!ControlsSeat(player->mPlayerNumber))
            player->SetScore(aScoresInPlayerNumberOrder.at(player->mPlayerNumber - 1));
    }
}

void PlayManager::CreateScoreLabels()
{
    for (const Ref<Player>& player : mPlayers) {
        const Ref<DebugScoreDisplay> label = Instantiate(mScoreLabelTemplate, &mInGameUI->Object());
        // Behind the HUD, so that its splats and buttons cover the labels.
        label->Object().SetSiblingIndex(0);
        label->Init(*player,
                    ZRNetworkSceneManager::Instance()->GetPlayerInfoForPlayerNumber(player->mPlayerNumber).mName);
        mScoreLabels.push_back(label);
    }
}

void PlayManager::DestroyScoreLabels()
{
    // The list is emptied as it is read, so a second call finds no labels to destroy.
    for (const Ref<DebugScoreDisplay>& label : std::exchange(mScoreLabels, {}))
        Destroy(label->Object());
}

} // namespace game
