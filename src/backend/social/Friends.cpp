#include "backend/social/Friends.h"

#include "backend/social/Pushes.h"
#include "protocol/records/Friends.h"

namespace backend {
namespace {

using namespace protocol;
using Status = FriendRequestStatus;

constexpr std::int32_t kMostFriends = 100;
/// Requests that nobody has answered are counted apart, each way, so that strangers cannot fill a friend list.
constexpr std::int32_t kMostOpenRequests = 100;
constexpr std::size_t kLongestJoinCode = 64;

struct Connection {
    std::int64_t lifeId = 0;
    Status status = Status::SENT;
    std::string nickname;
    std::int32_t banner = 0;
    std::int32_t title = 0;
};
BOOST_DESCRIBE_STRUCT(Connection, (), (lifeId, status, nickname, banner, title))

std::optional<Status> StatusWith(Call& call, std::int64_t otherId)
{
    return call.db.One<Status>("SELECT status FROM friends WHERE lifeId = ? AND otherId = ?", call.player.lifeId,
                               otherId);
}

bool HasRoom(Transaction& db, std::int64_t lifeId, Status status)
{
    const std::int32_t most = status == Status::ACCEPTED ? kMostFriends : kMostOpenRequests;
    return db.One<std::int32_t>("SELECT count(*) FROM friends WHERE lifeId = ? AND status = ?", lifeId, status) < most;
}

void DemandRoomForFriendship(Call& call, std::int64_t otherId)
{
    Demand(HasRoom(call.db, call.player.lifeId, Status::ACCEPTED), "Your friend list is full.");
    Demand(HasRoom(call.db, otherId, Status::ACCEPTED), "That player's friend list is full.");
}

void Connect(Call& call, std::int64_t otherId, Status mine, Status theirs)
{
    call.db.Run("REPLACE INTO friends VALUES (?1, ?2, ?3), (?2, ?1, ?4)", call.player.lifeId, otherId, mine, theirs);
}

void Disconnect(Call& call, std::int64_t otherId)
{
    call.db.Run("DELETE FROM friends WHERE (lifeId, otherId) IN (VALUES (?1, ?2), (?2, ?1))", call.player.lifeId,
                otherId);
}

FriendResponse ListFriends(Call& call)
{
    std::vector<FriendBase> friends;
    std::vector<FriendBase> pending;
    const auto connections =
        call.db.All<Connection>("SELECT players.lifeId, status, nickname, banner, title FROM friends "
                                "JOIN players ON players.lifeId = otherId "
                                "WHERE friends.lifeId = ? ORDER BY nickname",
                                call.player.lifeId);
    for (const auto& [lifeId, status, nickname, banner, title] : connections)
        (status == Status::ACCEPTED ? friends : pending)
            .push_back({lifeId, status, PlayerLoadout{banner, title, nickname}});
    return {call.player.lifeId, std::move(friends), std::vector<FriendBase>(), std::move(pending)};
}

/// Asking again changes nothing, and asking someone who has asked already accepts.
FriendResponse SendRequest(Call& call, const FriendBase& other)
{
    Demand(other.lifeId != call.player.lifeId, "You cannot befriend yourself.", "lifeId");
    Demand(FindPlayer(call.db, other.lifeId).has_value(), "There is no such player.", "lifeId");
    const std::optional<Status> status = StatusWith(call, other.lifeId);
    if (status == Status::RECEIVED) {
        DemandRoomForFriendship(call, other.lifeId);
        Connect(call, other.lifeId, Status::ACCEPTED, Status::ACCEPTED);
    } else if (!status) {
        Demand(HasRoom(call.db, call.player.lifeId, Status::SENT), "Your friend list is full.");
        Demand(HasRoom(call.db, other.lifeId, Status::RECEIVED), "That player's friend list is full.");
        Connect(call, other.lifeId, Status::SENT, Status::RECEIVED);
    }
    return ListFriends(call);
}

FriendResponse RespondToRequest(Call& call, const FriendBase& other)
{
    const std::optional<Status> status = StatusWith(call, other.lifeId);
    if (other.statusId == Status::ACCEPTED) {
        Demand(status == Status::RECEIVED || status == Status::ACCEPTED, "That player has not asked to be your friend.",
               "lifeId");
        if (status == Status::RECEIVED)
            DemandRoomForFriendship(call, other.lifeId);
        Connect(call, other.lifeId, Status::ACCEPTED, Status::ACCEPTED);
    } else {
        Demand(other.statusId == Status::DECLINED, "A request is accepted or declined.", "statusId");
        if (status != Status::ACCEPTED)
            Disconnect(call, other.lifeId);
    }
    return ListFriends(call);
}

FriendResponse DeleteFriend(Call& call, const FriendBase& other)
{
    Disconnect(call, other.lifeId);
    return ListFriends(call);
}

bool Invite(Call& call, const FriendInvite& invite)
{
    if (StatusWith(call, invite.lifeId) != Status::ACCEPTED || invite.joinCode.empty() ||
        invite.joinCode.size() > kLongestJoinCode)
        return false;
    const Player guest = FindPlayer(call.db, invite.lifeId).value();
    const std::string body = call.economy.Translate("{} invites you to a match.", guest.pushLanguage);
    const PushMessage message{.type = "FriendContestActivity",
                              .title = call.economy.Translate("Come and play!", guest.pushLanguage),
                              .body = fmt::format(fmt::runtime(body), call.player.nickname),
                              .joinCode = invite.joinCode};
    return SendPush(call.db, guest, message);
}

} // namespace

void AddFriendEndpoints(Api& api)
{
    api.Get("secure/user/getfriendslist", ListFriends);
    api.Post("secure/user/sendfriendrequest", SendRequest);
    api.Post("secure/user/respondfriendrequest", RespondToRequest);
    api.Post("secure/user/deletefriend", DeleteFriend);
    api.Post("secure/user/sendfriendmatch", Invite);
}

} // namespace backend
