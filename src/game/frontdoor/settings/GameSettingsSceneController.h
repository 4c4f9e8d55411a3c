#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/frontdoor/settings/SettingsDialog.h"
#include "protocol/records/Push.h"

namespace game {

/// The modal menu "GameSettings". Its switches take effect at once, but for the push notifications, which go to the
/// server when it closes. In a match it also offers to forfeit.
class GameSettingsSceneController final : public SettingsDialog {
public:
    Ref<Toggle> mQualityToggle;
    Ref<Toggle> mMusicToggle;
    Ref<Toggle> mSfxToggle;
    Ref<Toggle> mVibrationToggle;
    /// On hides the other players' emotes.
    Ref<Toggle> mEmotesToggle;
    Ref<Toggle> mNotificationsToggle;
    /// Its parent, which also holds the button that explains it, is shown in a match.
    Ref<Button> mForfeitButton;
    Ref<Image> mDimPlane;
    Ref<SceneObject> mNormalPage;
    Ref<SceneObject> mInGameDebugPage;
    Ref<Toggle> mDebugToggleBots;
    Ref<Toggle> mDebugToggleTimer;
    Ref<Toggle> mDebugToggleDamage;

    void Init() override;
    /// Stays open until the server has taken a changed notifications switch.
    void Close() override;

    void OnToggleHighQuality(bool aEnable);
    void OnToggleMusic(bool aEnable);
    void OnToggleSFX(bool aEnable);
    void OnToggleVibration(bool aEnable);
    void OnToggleEmotes(bool aEnable);
    void OnToggleNotifications(bool aEnable);

    void OnForfeitButton();
    void ForfeitGame();
    void OnForfeitInfo();

    void OnButtonToggleDebugPage();
    void OnToggleDebugBots(bool aEnable);
    void OnToggleDebugTimer(bool aEnable);
    void OnToggleDamageDisplay(bool aEnable);
    void OnButtonDebugQuit();

private:
    void ShowSwitches();
    void OfferForfeit();
    void OnSubscriptionsUpdated();

    OSNotificationSubscriptions mLocalNotificationSubscriptions;
};
BOOST_DESCRIBE_STRUCT(GameSettingsSceneController, (SettingsDialog),
                      (mQualityToggle, mMusicToggle, mSfxToggle, mVibrationToggle, mEmotesToggle, mNotificationsToggle,
                       mForfeitButton, mDimPlane, mNormalPage, mInGameDebugPage, mDebugToggleBots, mDebugToggleTimer,
                       mDebugToggleDamage, OnToggleHighQuality, OnToggleMusic, OnToggleSFX, OnToggleVibration,
                       OnToggleEmotes, OnToggleNotifications, OnForfeitButton, OnForfeitInfo, OnButtonToggleDebugPage,
                       OnToggleDebugBots, OnToggleDebugTimer, OnToggleDamageDisplay, OnButtonDebugQuit))

} // namespace game
