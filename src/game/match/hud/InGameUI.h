#pragma once

#include "game/Prelude.h"
#include "game/online/records/ScoreItem.h"

#include <array>
#include <deque>
#include <optional>
#include <span>

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class FadeText;
class GameResultsSceneController;
class TimerExciterController;
class UITouchHand;

/// The display over the gallery. The match controller and the target registry drive it; it holds no game state.
class InGameUI final : public Component {
public:
    /// The seconds without a tap after which a new player is shown how to shoot.
    static constexpr float INACTIVITY_TIME = 6;
    static constexpr int FADE_TEXT_POOL_COUNT = 30;

    Ref<RectTransform> mCanvasRect;
    /// All that shows during play.
    Ref<SceneObject> mGameScreen;
    Ref<Text> mYouText;
    Ref<FadeText> mFadeTextTemplate;
    Ref<SceneObject> mFadeTextParent;
    Ref<SceneObject> mFullScreenBlocker;
    Ref<TimerExciterController> mTimerExciter;
    Ref<Image> mPlacementImage;
    Ref<Animator> mIonCannonAnimator;
    Ref<SceneObject> mIonCannonSection;
    Ref<Button> mIonCannonButton;
    /// Carries `PlayerEject`.
    Ref<SceneObject> mPlrEjectUI;
    /// Where the burst of an eject shows, in box order. They scale it from metres to canvas units.
    std::array<Ref<SceneObject>, 4> plrLocs;
    Ref<UITouchHand> mUITouchHand;
    Ref<Image> mTrgReticle;
    Ref<SceneObject> mJoyStick;
    Ref<SceneObject> mResultsBG;
    Ref<GameResultsSceneController> mResultsScreen;
    Ref<SceneObject> mDebugDamageDisplay;
    Ref<Text> mDebugDamageDisplayText;

    /// Once a match, with the local seat.
    void Init(int aPlayerNumber);
    void FlashTextOverPlayer(const SceneObject& aPlayerPos);
    /// Plays the timer's intro, at whose end the callback starts the round.
    void GameStartCountdown(Callback<> aFinishCallback, float aGameTime);
    void EnableFullscreenBlocker(bool aEnable);
    void UpdateTimer(float aTime);
    void UpdatePlacement(std::uint8_t aPlacement);

    /// A gain shows in the seat's colour, and anything else in red.
    void ShowFadingTextAt3DPosition(int aScore, const Vec3& aPosition);
    void ShowFadingTextAt3DPosition(std::string aText, const Vec3& aPosition, std::optional<Color> aOverrideColor = {});
    void ShowFadingText(std::string aText, Vec2 aPosition, std::optional<Color> aOverrideColor = {},
                        float aFontSize = 0);
    void ShowMultiColorFadingTextAt3DPosition(const std::string& aText, const std::string& bText, const Vec3& aPosition,
                                              Color aColor, Color bColor, float aFontSize = 0);

    /// A splat that is on the screen already is neither doubled nor prolonged.
    void PlayScreenSplat();
    void PlayScreenWeb();
    void PlayScreenGrampsAtk();
    void KillScrnSlime();
    void KillScrnWeb();
    void KillScrnGrampsAtk();

    void EnableIonCannon(bool aEnable = true);
    void OnButtonUseIonCannon();
    /// Arms the springs for that seat; the buttons show only with `aEnable`.
    void EnableEjectSystem(bool aEnable, int plrNum);
    /// These two take a box, not a seat.
    void OnButtonEjectPlayer(int btnDx);
    void EjectPlayer(int aBox);

    /// The watch for a new player who does not tap.
    void StartInactivity();
    void StopInactivity();
    void ResetInactivity();

    /// Rounds count from 1. The callback gets the scores after the magnet steals.
    void ShowResults(std::span<const ScoreItem> aScores, int aRoundNumber, int aMaxRounds, float aAccuracy,
                     Callback<const std::vector<ScoreItem>&> aScreenFinishCallback);
    void ShowGameUI(bool aShow = true);

    void OnButtonSettings();
    /// Whether it used the press up.
    bool HandleBackButton();

    /// Whether to aim with the joystick and the reticle.
    void SetInputSystem(bool alt);
    /// Both in screen pixels.
    void SetReticlePos(const Vec3& msePos);
    Vec3 GetReticleWorldPos() const;

    bool DebugGetDamageDisplayEnabled() const;
    void DebugEnableDamageDisplay(bool aEnable);

    /// Replaces the result with the descendants, active or not, whose names contain the text, and gives their count.
    static int GetAllChildObjects(SceneObject& root, std::string_view withName, std::vector<Ref<SceneObject>>& result);
    static bool StringContains(std::string_view str, std::string_view sub) { return str.find(sub) != str.npos; }

private:
    /// Gives whether it made a new one.
    bool PlayOverlay(Ref<SceneObject>& overlay, std::string_view effect, void (InGameUI::*kill)());
    Vec2 ToCanvas(const Vec3& worldPosition) const;
    FadeText& NextFadeText();
    Sequence UseIonCannon();
    Sequence WatchForInactivity();
    void OnDebugObjectScoreDisplay(const std::string& line);

    std::vector<Ref<FadeText>> mFadeTexts;
    int mFadeTextCurrent = 0;

    SequenceHandle mInactivityWatch;
    float mInactivityCounter = 0;
    bool mInactivityShown = false;

    Ref<SceneObject> scrnSlimeObj;
    Ref<SceneObject> scrnWebObj;
    Ref<SceneObject> scrnGrampsAtk;

    /// Newest first.
    std::deque<std::string> mLastDebugScores;
};
BOOST_DESCRIBE_STRUCT(InGameUI, (Component),
                      (mCanvasRect, mGameScreen, mYouText, mFadeTextTemplate, mFadeTextParent, mFullScreenBlocker,
                       mTimerExciter, mPlacementImage, mIonCannonAnimator, mIonCannonSection, mIonCannonButton,
                       mPlrEjectUI, plrLocs, mUITouchHand, mTrgReticle, mJoyStick, mResultsBG, mResultsScreen,
                       mDebugDamageDisplay, mDebugDamageDisplayText, UpdatePlacement, OnButtonUseIonCannon,
                       OnButtonEjectPlayer, OnButtonSettings))

} // namespace game
