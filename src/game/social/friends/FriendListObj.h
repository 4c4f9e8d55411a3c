#pragma once

#include "game/app/CentralDispatch.h"
#include "protocol/records/Friends.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class FriendsSceneController;
class PlayerBannerController;

/// Names both a list of the friends panel and the kind of its rows.
enum class FriendListType { Main, Search, PendingRequest, Matchmaking };

struct FriendListObjData {
    FriendBase aFriend;
    FriendListType aType = FriendListType::Main;
    Ref<FriendsSceneController> controller;
    /// Known only for a search hit.
    std::string playerId;
};

/// One player in a list of the friends panel, with the buttons of that list.
class FriendListObj final : public Component {
public:
    /// The player's name and title on their banner.
    Ref<PlayerBannerController> banner;
    Ref<Text> friendIDTag;
    Ref<Button> InviteButton;
    Ref<Button> AddFriendButton;
    Ref<Button> DeleteButton;
    Ref<Button> AcceptButton;
    Ref<Button> DeclineButton;
    Ref<Button> PendingOutgoingButton;
    Ref<Button> PendingOutgoingCancel;

    void SetData(FriendListObjData data, Callback<const FriendListObjData&> callback);

    void SendFriendRequest();
    void AcceptFriendRequest();
    void DeclineFriendRequest();
    void CancelOutgoing();
    void RemoveFriend();
    void SendGameInvite();
    void OnProfileTap() { mCallback(mFriendData); }

private:
    void OnEnable() override;
    void OnDisable() override;

    FriendBase Request(FriendRequestStatus status) const;
    void UpdateInviteButton();
    void LockInviteButton(double seconds);
    void ResetInviteButton();
    void OnPlayerListChange(const NetworkListEvent<NetworkPlayerInfo>&) { UpdateInviteButton(); }

    FriendListObjData mFriendData;
    Callback<const FriendListObjData&> mCallback;
};
BOOST_DESCRIBE_STRUCT(FriendListObj, (Component),
                      (banner, friendIDTag, InviteButton, AddFriendButton, DeleteButton, AcceptButton, DeclineButton,
                       PendingOutgoingButton, PendingOutgoingCancel, SendFriendRequest, AcceptFriendRequest,
                       DeclineFriendRequest, CancelOutgoing, RemoveFriend, SendGameInvite, OnProfileTap))

} // namespace game
