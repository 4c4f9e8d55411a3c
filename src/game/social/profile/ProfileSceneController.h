/*
 * Declares the component behind the profile menu, which uses one set of widgets for the player's
 * own profile and for others'. The scene's references and the button handlers are public and
 * described at the end, while the private methods lead from OnStart through a server request to
 * the filled panel.
 */
#pragma once

#include "engine/ui/Button.h"
#include "game/online/records/NetworkPlayerInfo.h"
#include "protocol/records/Friends.h"
#include "protocol/records/Profile.h"

namespace game {

// Forward declarations are enough for the Refs below; the .cpp includes the full types.
class NicknameDialog;
class PlayerBannerController;
class PlayerUIController;
class StatListItem;

/// The modal menu "Profile": a player's plush, last placements and statistics. It shows the player whose life id it is
/// handed under `NodeKey::OpponentLifeId`, or else the player's own.
class ProfileSceneController final : public Component {
public:
    Ref<PlayerUIController> mPlayer;
    Ref<PlayerBannerController> mBanner;
    Ref<SceneObject> mStatItemParent;
    Ref<StatListItem> mStatItemTemplate;
    Ref<SceneObject> mHistoryParent;
    Ref<SceneObject> mHistoryTemplate;
    Ref<SceneObject> mNoHistoryText;
    Ref<RectTransform> mMainPanel;
    Ref<SceneObject> mLeaderboardButton;
    Ref<SceneObject> mPlayerNameEditButton;
    // Only loses its interactivity on another player's profile, whereas mPlayerNameEditButton is
    // hidden there.
    Ref<Button> mPlayerNameEditButtonBanner;
    Ref<Button> mAddFriendButton;
    Ref<NicknameDialog> mNicknameDialog;

    void OnButtonChangeName();
    void OnAddFriendButton();
    void OnCompetitiveInfoButton();
    void OnLeaderboardButton();

private:
    // Stands for "no life id was handed over", so it must never be a real player's id.
    static constexpr std::int64_t kOwnProfile = -1;

    void OnStart() override;

    void ReadLifeId();
    void ShowPlayer(const NetworkPlayerInfo& player);
    void GetStatsSummary();
    void InitWithOpponentSummary(const OtherPlayerProfileResponse& answer);
    void InitWithSummary(const PlayerProfileResponse& answer);
    void ShowHistory(const std::vector<std::int32_t>& placements);
    void ShowStatistics(const PlayerProfileResponse& answer);
    void OnNameChanged(const std::string& name);
    void OnFriendRequestSent(const FriendResponse& answer);

    std::int64_t mLifeId = kOwnProfile;
};
// Boost.Describe knows only the members listed here, so a new reference or handler must be added
// to be found through the description.
BOOST_DESCRIBE_STRUCT(ProfileSceneController, (Component),
                      (mPlayer, mBanner, mStatItemParent, mStatItemTemplate, mHistoryParent, mHistoryTemplate,
                       mNoHistoryText, mMainPanel, mLeaderboardButton, mPlayerNameEditButton,
                       mPlayerNameEditButtonBanner, mAddFriendButton, mNicknameDialog, OnButtonChangeName,
                       OnAddFriendButton, OnCompetitiveInfoButton, OnLeaderboardButton))

} // namespace game
