/*
 * Drives the match display: the timer, score texts, results, the hint for idle players, the
 * reticle and a debug list. `Init` must run before any fading text, because it fills the pool from
 * which they are drawn in turn. World positions pass through `ToCanvas` on their way to a text.
 * Showing results moves the play screen out of sight, and their finish callback brings it back
 * between rounds. The idle watch is a sequence that shares its counter with the methods that start
 * and reset it.
 */
#include "game/match/hud/InGameUI.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/app/CentralDispatch.h"
#include "game/app/PrefManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StaticFunctions.h"
#include "game/match/hud/FadeText.h"
#include "game/match/hud/PlacementSprite.h"
#include "game/match/hud/TimerExciterController.h"
#include "game/match/results/GameResultsSceneController.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/widgets/AppColors.h"
#include "game/ui/widgets/UITouchHand.h"

namespace game {
namespace {

// A fixed wait that is not linked to the timer's animation, so a change to the length of the intro
// needs a change here.
constexpr float kCountdownSeconds = 4.5f;
constexpr float kFlashSeconds = 0.8f;
constexpr int kFlashes = 5;
/// The display is moved away rather than switched off, so that its sequences and animations go on.
constexpr Vec3 kOutOfSight{1000, 1000, 1000};
constexpr std::size_t kDebugLines = 5;

} // namespace

REGISTER_COMPONENT(InGameUI)

void InGameUI::Init(int aPlayerNumber)
{
    // Fills the pool only up to its size, so a second call adds nothing and leaves the existing
    // texts with their first seat.
    while (std::ssize(mFadeTexts) < FADE_TEXT_POOL_COUNT) {
        mFadeTexts.push_back(Instantiate(mFadeTextTemplate, mFadeTextParent.Get()));
        mFadeTexts.back()->Init(aPlayerNumber);
    }
    EnableIonCannon(false);
    mResultsScreen->Init();
    // Read once here. When it is true, `StartInactivity` returns at once and the hint is not shown
    // again.
    mInactivityShown = PrefManager::GetBool(PrefManager::pref_inactivityShown);
}

Vec2 InGameUI::ToCanvas(const Vec3& worldPosition) const
{
    return StaticFunctions::Position3DToPositionAnchored(worldPosition, mCanvasRect->Size());
}

void InGameUI::FlashTextOverPlayer(const SceneObject& aPlayerPos)
{
    // An earlier flash must be stopped first, or its end could switch the text off during the new
    // one.
    KillTweens(*mYouText);
    mYouText->Object().SetActive(true);
    mYouText->SetAlpha(1);
    mYouText->GetRect().SetAnchoredPosition(ToCanvas(aPlayerPos.Position()));
    TweenFade(*mYouText, 0, kFlashSeconds)
        .Ease(Ease::InOutQuart)
        .Loops(kFlashes, TweenLoop::Yoyo)
        .OnComplete(this, [this] { mYouText->Object().SetActive(false); });
}

void InGameUI::GameStartCountdown(Callback<> aFinishCallback, float aGameTime)
{
    SoundManager::PlaySoundAndForget(sounds::timer_round_start);
    // With the override false, the timer ignores the first argument and takes the last only if it
    // has no length yet.
    mTimerExciter->CountdownStart(aGameTime, false, aGameTime);
    CallAfter(kCountdownSeconds, [aFinishCallback] { aFinishCallback(); });
}

void InGameUI::EnableFullscreenBlocker(bool aEnable)
{
    mFullScreenBlocker->SetActive(aEnable);
}

void InGameUI::UpdateTimer(float aTime)
{
    mTimerExciter->UpdateTime(aTime);
}

void InGameUI::UpdatePlacement(std::uint8_t aPlacement)
{
    mPlacementImage->SetSprite(PlacementSprite(aPlacement));
}

FadeText& InGameUI::NextFadeText()
{
    // Gives the current index and stores the next, with 29 followed by 0. The thirty-first text
    // therefore reuses the oldest, whose flight `Show` completes if it has not ended.
    return *mFadeTexts.at(std::exchange(mFadeTextCurrent, (mFadeTextCurrent + 1) % FADE_TEXT_POOL_COUNT));
}

void InGameUI::ShowFadingTextAt3DPosition(int aScore, const Vec3& aPosition)
{
    // 250 shows as "+250" in the seat's colour, while 0 and -50 show as "0" and "-50" in red.
    if (aScore > 0)
        ShowFadingTextAt3DPosition(fmt::format("+{}", aScore), aPosition);
    else
        ShowFadingTextAt3DPosition(std::to_string(aScore), aPosition, AppColors::buttonRed);
}

void InGameUI::ShowFadingTextAt3DPosition(std::string aText, const Vec3& aPosition, std::optional<Color> aOverrideColor)
{
    ShowFadingText(std::move(aText), ToCanvas(aPosition), aOverrideColor);
}

void InGameUI::ShowFadingText(std::string aText, Vec2 aPosition, std::optional<Color> aOverrideColor, float aFontSize)
{
    NextFadeText().Show(std::move(aText), aPosition, aOverrideColor, aFontSize);
}

void InGameUI::ShowMultiColorFadingTextAt3DPosition(const std::string& aText, const std::string& bText,
                                                    const Vec3& aPosition, Color aColor, Color bColor, float aFontSize)
{
    NextFadeText().ShowMultiColor(aText, bText, ToCanvas(aPosition), aColor, bColor, aFontSize);
}

void InGameUI::StartInactivity()
{
    if (mInactivityShown)
        return;
    mInactivityCounter = 0;
    // Two watches running together would both add to the counter and halve the wait.
    mInactivityWatch.Stop();
    mInactivityWatch = StartSequence(WatchForInactivity());
}

void InGameUI::StopInactivity()
{
    mInactivityWatch.Stop();
    mUITouchHand->Stop();
}

void InGameUI::ResetInactivity()
{
    // At zero no time has been counted, so a reset before the first start does not start a watch.
    // Once the hint has shown, the counter stays at 6 or more: a reset then stops the hand, and
    // the start returns early.
    if (mInactivityCounter == 0)
        return;
    StopInactivity();
    StartInactivity();
}

Sequence InGameUI::WatchForInactivity()
{
    // Adds up frame times, so the wait follows the game's clock and ends on the first frame at or
    // past 6 seconds.
    while (mInactivityCounter < INACTIVITY_TIME) {
        co_await NextFrame();
        mInactivityCounter += Time::Delta();
    }
    // Set both in memory and in the preferences, so the hint stays off for this match and for
    // later ones.
    mInactivityShown = true;
    PrefManager::SetBool(PrefManager::pref_inactivityShown, true);
    mUITouchHand->PlayTouchHandAnimation({0, 0});
}

void InGameUI::ShowResults(std::span<const ScoreItem> aScores, int aRoundNumber, int aMaxRounds, float aAccuracy,
                           Callback<const std::vector<ScoreItem>&> aScreenFinishCallback)
{
    // Takes a splat off before its time is up, so it does not stay over the results.
    KillScrnSlime();
    // Copies the callback and the round numbers, because it runs after this method has returned.
    const auto finish = [=, this](const std::vector<ScoreItem>& scores) {
        aScreenFinishCallback(scores);
        // After the last round, such as 3 of 3, the results' background stays and the play screen
        // stays out of sight. Otherwise both are switched back, after the caller has had the
        // scores.
        if (aRoundNumber == aMaxRounds)
            return;
        ShowGameUI();
        mResultsBG->SetActive(false);
    };
    mResultsScreen->Show(aScores, aRoundNumber, aMaxRounds, aAccuracy, {this, finish});
    ShowGameUI(false);
    mResultsBG->SetActive(true);
}

void InGameUI::ShowGameUI(bool aShow)
{
    // Showing puts the screen at its parent's origin, so any other local position set in the scene
    // is lost.
    mGameScreen->SetLocalPosition(aShow ? Vec3(0) : kOutOfSight);
}

void InGameUI::OnButtonSettings()
{
    NavigationManager::LoadMenuOverlay(
        "GameSettings", false, NodeData{{NodeKey::GameSettingAllowDebug, true}, {NodeKey::ForfeitButton, true}});
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

bool InGameUI::HandleBackButton()
{
    // The results get the first chance at the press. If they are open and do not use it, or the
    // blocker is up, the settings must not open over them and the press goes back to the caller.
    if (mResultsScreen->HandleBackButton())
        return true;
    if (mResultsScreen->Object().IsActive() || mFullScreenBlocker->IsActive())
        return false;
    OnButtonSettings();
    return true;
}

void InGameUI::SetInputSystem(bool alt)
{
    mJoyStick->SetActive(alt);
    // Only the image is disabled. Its object stays as it is, so the position can still be set and
    // read.
    mTrgReticle->SetEnabled(alt);
}

void InGameUI::SetReticlePos(const Vec3& msePos)
{
    SceneObject& reticle = mTrgReticle->Object();
    // Keeps the reticle's own depth and takes only x and y from the pointer.
    reticle.SetPosition({msePos.x, msePos.y, reticle.Position().z});
}

Vec3 InGameUI::GetReticleWorldPos() const
{
    return mTrgReticle->Object().Position();
}

bool InGameUI::DebugGetDamageDisplayEnabled() const
{
    return mDebugDamageDisplay->IsActive();
}

void InGameUI::DebugEnableDamageDisplay(bool aEnable)
{
    // Removed first in both cases, so enabling twice does not register the handler twice and
    // double each line.
    CentralDispatch::OnDebugObjectScoreDisplay.RemoveAll(this);
    if (aEnable)
        CentralDispatch::OnDebugObjectScoreDisplay.Add(this, &InGameUI::OnDebugObjectScoreDisplay);
    mDebugDamageDisplay->SetActive(aEnable);
}

void InGameUI::OnDebugObjectScoreDisplay(const std::string& line)
{
    mLastDebugScores.push_front(line);
    // A sixth line pushes out the oldest, which is at the back.
    if (mLastDebugScores.size() > kDebugLines)
        mLastDebugScores.pop_back();
    std::string text;
    for (const std::string& each : mLastDebugScores)
        text += each + '\n';
    mDebugDamageDisplayText->SetText(std::move(text));
}

int InGameUI::GetAllChildObjects(SceneObject& root, std::string_view withName, std::vector<Ref<SceneObject>>& result)
{
    result.clear();
    root.Walk(Search::IncludeInactive, [&](SceneObject& object) {
        // The root is left out even if its name matches. The match is case-sensitive, and an empty
        // text matches every descendant.
        if (&object != &root && StringContains(object.Name(), withName))
            result.emplace_back(&object);
    });
    return int(result.size());
}

} // namespace game
