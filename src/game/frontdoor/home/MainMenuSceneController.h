#pragma once

#include "game/Prelude.h"
#include "game/ui/navigation/IBackButtonOverride.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

namespace protocol {
struct PlayerResponse;
}

namespace game {

class ChallengesSceneController;
class FriendsSceneController;
class MissionsSceneController;
class NicknameDialog;
class NotificationBubble;
class OptionsSceneController;
class PlayerUIController;
class UITouchHand;
struct NavigationNode;

/// The home panel: the player's plush, the idle income, and the way to every other screen.
class MainMenuSceneController final : public Component, public IBackButtonOverride {
public:
    static constexpr const char* IDLE_PROGRESS = "moneyProg";

    /// The avatar makes its entrance the next time that the panel shows.
    static inline bool mPlayPlayerEnterAnimation = false;

    Ref<PlayerUIController> mPlayer;
    Ref<OptionsSceneController> mOptionsSideTab;
    Ref<ChallengesSceneController> mChallengesPopup;
    Ref<FriendsSceneController> mFriendsPopup;
    Ref<NicknameDialog> mNicknameDialog;
    Ref<NotificationBubble> challengesNotificationBubble;
    Ref<Animator> mIdleMoneyProgress;
    Ref<UITouchHand> mTapToCollectHand;
    Ref<SceneObject> mIdleFullSection;
    Ref<SceneObject> mIdleNotFullSection;
    Ref<Text> mIdleNextTimeText;
    Ref<SceneObject> mIdleCurrencyStartPos;
    Ref<Text> mSeasonText;
    Ref<SceneObject> mOptionsNotification;
    Ref<SceneObject> mSeasonPassNotification;
    Ref<SceneObject> mWatchAdToCollectPanel;
    Ref<Text> mWatchAdToCollectAmount;
    Ref<SceneObject> mGettingFPSBlocker;
    /// The area in which a drag turns the plush.
    Ref<SceneObject> playerRotator;

    void OnButtonLoadMenu(std::string aMenuName);
    void OnButtonLoadModalMenu(std::string aModalName);
    void OnButtonLoadResources();
    void OnButtonBuyStars();
    void OnButtonOptions();
    /// Slides out the menu scene's side menu.
    void OnButtonSideMenu();
    void OnButtonChallenges();
    void OnButtonFriends();
    void OnButtonLeaderboard();
    void OnButtonChangeName();
    void OnButtonCollectIdle();
    void OnButtonCloseIdlePopup();
    void OnButtonCollectIdleYes();

    bool handleBackButton() override;

    /// Closes the side tab, the side panels and the missions drop-down, all but the one that opens, so that only one
    /// of them, or the side menu, is on screen at a time.
    void CloseDialogsExcept(const Component* opening);
    /// The missions drop-down is counting its rewards into the wallet, and the challenges should wait their turn.
    bool IsCelebratingMissions() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    Sequence MeasureQualityAndStart();
    void RefreshDisplay();
    /// A new account is asked for its name once, on its first visit.
    void AskForANewName();
    Sequence AskForANewNameAfterTheSheet();
    void ShowPlayer();
    void UpdateNotificationBadges();
    void OnMenuButtonClicked(const NavigationNode& node);
    void OnModalMenuOpening(const NavigationNode& node);
    Sequence ReturnToTheSideTab();

    void UpdateIdle();
    void ShowIdleProgress();
    Sequence CountDownToFull();
    void HandleAdResult(bool aAdSuccessful);
    void ClaimIdleAward();
    void IdleCollectSuccess(const PlayerResponse& profile);

    /// Another panel has been asked for, so this one is on its way out.
    bool mLoadingMenu = false;
    Ref<SceneObject> mPlayerParent;
    SequenceHandle mIdleCountdown;
    SequenceHandle mTabReturn;
    SequenceHandle mNameQuestion;
};
BOOST_DESCRIBE_STRUCT(MainMenuSceneController, (Component),
                      (mPlayer, mOptionsSideTab, mChallengesPopup, mFriendsPopup, mNicknameDialog,
                       challengesNotificationBubble, mIdleMoneyProgress, mTapToCollectHand, mIdleFullSection,
                       mIdleNotFullSection, mIdleNextTimeText, mIdleCurrencyStartPos, mSeasonText, mOptionsNotification,
                       mSeasonPassNotification, mWatchAdToCollectPanel, mWatchAdToCollectAmount, mGettingFPSBlocker,
                       playerRotator, OnButtonLoadMenu, OnButtonLoadModalMenu, OnButtonLoadResources, OnButtonBuyStars,
                       OnButtonOptions, OnButtonSideMenu, OnButtonChallenges, OnButtonFriends, OnButtonLeaderboard,
                       OnButtonChangeName, OnButtonCollectIdle, OnButtonCloseIdlePopup, OnButtonCollectIdleYes))

} // namespace game
