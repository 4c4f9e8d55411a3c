#pragma once

#include "game/server/friends/FriendRecords.h"
#include "game/server/rest/RestCallbacks.h"
#include "game/social/friends/FriendListObj.h"
#include "protocol/records/Search.h"

namespace engine {
class TextField;
}

namespace game {

class ButtonHighlight;
class FriendsScrollerController;
class NotificationBubble;
class SidePanel;

struct FriendData {
    std::int64_t friendID = 0;
    int bannerIndex = 0;
    int titleIndex = 0;
    bool isFriend = false;
};
BOOST_DESCRIBE_STRUCT(FriendData, (), (friendID, bannerIndex, titleIndex, isFriend))

/// The side panel with the player's friends, the open requests and the player search.
class FriendsSceneController final : public Component {
public:
    static constexpr int kFriendLimit = 100;
    static constexpr double kSecondsBetweenInvites = 5;

    Ref<SidePanel> mMoverRect;
    Ref<SceneObject> mainSection;
    Ref<SceneObject> searchSection;
    Ref<SceneObject> requestSection;
    Ref<ButtonHighlight> mainTab;
    Ref<ButtonHighlight> searchTab;
    Ref<ButtonHighlight> requestTab;
    Ref<SceneObject> mainEmptyText;
    Ref<SceneObject> searchEmptyText;
    Ref<SceneObject> requestsEmptyText;
    Ref<TextField> searchInputField;
    Ref<FriendsScrollerController> scrollerController;
    Ref<Text> friendLimitText;
    /// These two count the received requests: on the panel's own tab, and on the home panel's button.
    Ref<NotificationBubble> requestTabBubble;
    OptionalRef<NotificationBubble> friendsNotificationBubble;
    /// Its rows invite to the lobby, in place of removing the friend.
    bool isMatchmakingScene = false;

    void Show();
    void Hide();
    bool IsShowing() const;

    void OnSearchButton();
    void OnRequestsButton();
    /// Back to the list of friends.
    void OnBackButton();
    void OnButtonRefresh();
    void HandleSearchSubmit();

    // For the rows.
    void OnSendFriendRequest(const FriendBase& request);
    void OnRespondFriendRequest(const FriendBase& request, bool isOutgoing = false);
    void OnDeleteFriend(const FriendBase& request);
    void OnFriendLobbyInvite(const FriendInvite& invite);
    /// Game seconds until that friend may be invited again; 0 once they may.
    double SecondsUntilNextInvite(std::int64_t lifeId) const;
    void ProfileTapCallback(const FriendListObjData& data);

    const std::vector<FriendBase>& CurrentFriends() const { return _currentFriendListEntries; }
    const std::vector<FriendBase>& PendingRequests() const { return _pendingRequestListEntries; }
    const std::vector<PotentialFriend>& SearchHits() const { return _searchResultListEntries; }

    static void ShowInviteError();
    static void ShowFriendError(const RestResponseError& error);
    /// The typed character when a nickname may hold it, or else 0.
    static char ValidateNickname(std::string_view text, int index, char typed);

private:
    void OnCreate() override;

    void GetFriends();
    void FriendsSuccess(const FriendResponse& answer);
    void FriendsListInit();
    void OnNicknameSuccess(const SearchResults& results);
    void OnNicknameFailure(const RestResponseError& error);
    void initWithFriendList();
    void ShowSection(FriendListType section);

    void OnInitialPlayerIDSearchSuccess(const SearchResults& results, const std::string& text);
    void OnSearchSuccess(const SearchResults& results, std::vector<PotentialFriend> hitsById);
    void ShowSearchHits(std::vector<PotentialFriend> hits, std::string emptyKey);

    void SendRequestSuccess(const FriendResponse& answer);
    void SendRequestFailure(const RestResponseError& error);
    void AcceptFriendSuccess(const FriendResponse& answer);
    void DeclineFriendSuccess(const FriendResponse& answer);
    void CancelOutgoingSuccess(const FriendResponse& answer) { FriendsSuccess(answer); }
    void DeleteConfirm();
    void DeleteFriendSuccess(const FriendResponse& answer);
    void GenericFailureCallback(const RestResponseError& error);
    OnRequestErrorValidation Failure() { return {this, &FriendsSceneController::GenericFailureCallback}; }

    FriendListType activeListPanel = FriendListType::Main;
    /// Whose nicknames the present refresh has asked for.
    std::vector<std::int64_t> loopingLifeIDs;
    std::vector<FriendBase> _currentFriendListEntries;
    std::vector<FriendBase> _pendingRequestListEntries;
    std::vector<PotentialFriend> _searchResultListEntries;
    FriendBase friendToDelete;
    /// When each friend may be invited again. Kept here, since the rows are made anew with every change of a list.
    std::map<std::int64_t, double> mNextInviteAt;
};
BOOST_DESCRIBE_STRUCT(FriendsSceneController, (Component),
                      (mMoverRect, mainSection, searchSection, requestSection, mainTab, searchTab, requestTab,
                       mainEmptyText, searchEmptyText, requestsEmptyText, searchInputField, scrollerController,
                       friendLimitText, requestTabBubble, friendsNotificationBubble, isMatchmakingScene, Show, Hide,
                       OnSearchButton, OnRequestsButton, OnBackButton, OnButtonRefresh, HandleSearchSubmit))

} // namespace game
