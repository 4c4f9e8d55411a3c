#pragma once

#include "engine/ui/RectTransform.h"
#include "game/Prelude.h"

namespace game {

/// The home panel's side tab, which leads to the leaderboards, the news, the account and the settings.
class OptionsSceneController final : public Component {
public:
    Ref<RectTransform> mMoverRect;
    Ref<SceneObject> mNewsNotificationBadge;
    Ref<SceneObject> mAccountNotVerifiedBadge;
    Ref<SceneObject> mOtherSettingsBadge;

    /// The mailbox holds unread news, or an alert about maintenance or a newer version.
    static bool HasNews();

    void Show();
    void Hide();
    bool IsShowing() const { return Object().IsActive(); }

    void OnButtonLeaderboards();
    void OnButtonNews();
    void OnButtonAccount();
    void OnButtonOtherSettings();
    void OnButtonOtherDiscord();
    void OnButtonOtherReddit();

private:
    void OnStart() override;
    void UpdateBadges();
};
BOOST_DESCRIBE_STRUCT(OptionsSceneController, (Component),
                      (mMoverRect, mNewsNotificationBadge, mAccountNotVerifiedBadge, mOtherSettingsBadge, Show, Hide,
                       OnButtonLeaderboards, OnButtonNews, OnButtonAccount, OnButtonOtherSettings, OnButtonOtherDiscord,
                       OnButtonOtherReddit))

} // namespace game
