/*
 * Fills one row of a friends list and passes its button presses to the panel's controller. SetData
 * stores the entry, shows the buttons that suit its list type and restores the invite lock. The
 * controller remembers when each friend may be invited again, while the row runs the timer that
 * unlocks its own button. While enabled, the row also follows the session's player list, so that
 * its invite button hides for a friend who is already in.
 */
#include "game/social/friends/FriendListObj.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/online/session/LobbyManager.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/social/friends/FriendsSceneController.h"
#include "game/social/widgets/PlayerBannerController.h"

namespace game {
namespace {

// An id of "ABCDEFGHIJ" gives the tag "#GHIJ". An id of six characters or fewer has nothing at
// this position, so its tag is hidden.
constexpr std::size_t kTagStart = 6;
constexpr std::size_t kTagLength = 4;

void Relabel(Button& button, std::string key, bool interactable)
{
    button.Object().GetComponentInChildren<Text>()->SetKey(std::move(key));
    button.SetInteractable(interactable);
}

bool IsSeated(std::int64_t lifeId)
{
    // Without a session nobody counts as seated.
    const Ref<ZRNetworkSceneManager> session = ZRNetworkSceneManager::Instance();
    return session && std::ranges::count(session->mPlayerInfos, lifeId, &NetworkPlayerInfo::mLifeId) > 0;
}

} // namespace

REGISTER_COMPONENT(FriendListObj)

void FriendListObj::SetData(FriendListObjData data, Callback<const FriendListObjData&> callback)
{
    mFriendData = std::move(data);
    mCallback = std::move(callback);

    // A friend without a loadout gets an empty name and the default title and banner.
    const PlayerLoadout loadout = mFriendData.aFriend.loadout.value_or(PlayerLoadout{});
    banner->Set(loadout.nicknameString.value_or(""), std::uint8_t(loadout.titleIndex),
                std::uint8_t(loadout.bannerIndex));
    const bool hasTag = mFriendData.playerId.size() > kTagStart;
    friendIDTag->Object().SetActive(hasTag);
    if (hasTag)
        friendIDTag->SetText("#" + mFriendData.playerId.substr(kTagStart, kTagLength));

    const FriendListType type = mFriendData.aType;
    const bool isRequest = type == FriendListType::PendingRequest;
    const bool isOutgoing = mFriendData.aFriend.statusId == FriendRequestStatus::SENT;
    DeleteButton->Object().SetActive(type == FriendListType::Main);
    AddFriendButton->Object().SetActive(type == FriendListType::Search);
    PendingOutgoingButton->Object().SetActive(isRequest && isOutgoing);
    PendingOutgoingCancel->Object().SetActive(isRequest && isOutgoing);
    AcceptButton->Object().SetActive(isRequest && !isOutgoing);
    DeclineButton->Object().SetActive(isRequest && !isOutgoing);
    UpdateInviteButton();

    Relabel(*AddFriendButton, "FriendAdd", true);
    // A timer left from the row's previous entry must not unlock the button for the new one.
    CancelCall(&FriendListObj::ResetInviteButton);
    const double locked =
        mFriendData.controller ? mFriendData.controller->SecondsUntilNextInvite(mFriendData.aFriend.lifeId) : 0;
    if (locked > 0)
        LockInviteButton(locked);
    else
        ResetInviteButton();
}

void FriendListObj::OnEnable()
{
    CentralDispatch::OnNetworkPlayerListChange.Add(this, &FriendListObj::OnPlayerListChange);
    // The player list may have changed while the row was disabled and not listening.
    UpdateInviteButton();
}

void FriendListObj::OnDisable()
{
    CentralDispatch::OnNetworkPlayerListChange.Remove(this, &FriendListObj::OnPlayerListChange);
}

FriendBase FriendListObj::Request(FriendRequestStatus status) const
{
    // The controller's calls need the id and status from here, so the loadout is left empty.
    return {mFriendData.aFriend.lifeId, status, PlayerLoadout{}};
}

void FriendListObj::SendFriendRequest()
{
    // The button locks before the answer arrives and stays so until SetData runs again.
    Relabel(*AddFriendButton, "FriendSentHeader", false);
    mFriendData.controller->OnSendFriendRequest(Request(FriendRequestStatus::SENT));
}

void FriendListObj::AcceptFriendRequest()
{
    mFriendData.controller->OnRespondFriendRequest(Request(FriendRequestStatus::ACCEPTED));
}

void FriendListObj::DeclineFriendRequest()
{
    mFriendData.controller->OnRespondFriendRequest(Request(FriendRequestStatus::DECLINED));
}

void FriendListObj::CancelOutgoing()
{
    // Cancelling sends the same status as declining; the flag tells the controller which of the
    // two it was.
    mFriendData.controller->OnRespondFriendRequest(Request(FriendRequestStatus::DECLINED), true);
}

void FriendListObj::RemoveFriend()
{
    mFriendData.controller->OnDeleteFriend(Request(FriendRequestStatus::ACCEPTED));
}

void FriendListObj::SendGameInvite()
{
    const Ref<LobbyManager> lobbies = LobbyManager::Instance();
    if (!lobbies || !lobbies->HasLobby())
        return FriendsSceneController::ShowInviteError();

    LockInviteButton(FriendsSceneController::kSecondsBetweenInvites);
    mFriendData.controller->OnFriendLobbyInvite({mFriendData.aFriend.lifeId, lobbies->GetLobbyJoinCode()});
}

void FriendListObj::LockInviteButton(double seconds)
{
    // An earlier timer would otherwise unlock the button before the new time is up.
    CancelCall(&FriendListObj::ResetInviteButton);
    Relabel(*InviteButton, "FriendSentHeader", false);
    CallAfter(seconds, &FriendListObj::ResetInviteButton);
}

void FriendListObj::UpdateInviteButton()
{
    InviteButton->Object().SetActive(mFriendData.aType == FriendListType::Matchmaking &&
                                     !IsSeated(mFriendData.aFriend.lifeId));
}

void FriendListObj::ResetInviteButton()
{
    Relabel(*InviteButton, "FriendSendCode", true);
}

} // namespace game
