#pragma once

#include "game/frontdoor/settings/SettingsDialog.h"

namespace game {

/// The modal menu "OtherSettings": the way to the switches, the language, the tips and the small print.
class OtherSettingsSceneController final : public SettingsDialog {
public:
    Ref<SceneObject> mEmailButton;
    Ref<Text> mVersionText;
    Ref<SceneObject> mTestUserLogButton;
    Ref<SceneObject> mGameplayTipsBadge;
    Ref<SceneObject> mGameplayTipsPanel;
    /// Has one child for each page.
    Ref<SceneObject> mGameplayTipsParent;
    Ref<Text> mGameplayTipsCount;

    void Init() override;
    bool handleBackButton() override;

    void OnButtonGameSettings();
    void OnButtonLanguage();
    void OnButtonPrivacyPolicy();
    void OnButtonCredits();
    void OnButtonHelp();
    void OnButtonMail();
    void OnButtonDebug();
    void OnButtonSendTestUserLogs();

    void OnButtonGameTips();
    /// The pages move left to show the next one.
    void OnButtonShowNextTip(bool aGoLeft);
    void OnButtonCloseGameplayTips();

private:
    void ShowTip(int index);

    int mCurrentGameplayTip = 0;
};
BOOST_DESCRIBE_STRUCT(OtherSettingsSceneController, (SettingsDialog),
                      (mEmailButton, mVersionText, mTestUserLogButton, mGameplayTipsBadge, mGameplayTipsPanel,
                       mGameplayTipsParent, mGameplayTipsCount, OnButtonGameSettings, OnButtonLanguage,
                       OnButtonPrivacyPolicy, OnButtonCredits, OnButtonHelp, OnButtonMail, OnButtonDebug,
                       OnButtonSendTestUserLogs, OnButtonGameTips, OnButtonShowNextTip, OnButtonCloseGameplayTips))

} // namespace game
