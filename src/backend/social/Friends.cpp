/*
 * Lets players ask, accept, decline and drop one another as friends, and invite a friend to a
 * match by push message. A connection is two rows of the `friends` table, one as seen from each
 * side, and they are written and deleted as a pair. A handler first reads the caller's own row to
 * decide what is allowed, then changes the pair, then answers with the list read afresh. A new
 * request must have room made for it on both sides before its rows are written.
 */
#include "backend/social/Friends.h"

#include "backend/social/Pushes.h"
#include "protocol/records/Friends.h"

namespace backend {
namespace {

using namespace protocol;
using Status = FriendRequestStatus;

/// Friends and open requests together, both ways, as the friend list counts them.
constexpr std::int32_t kMostConnections = 100;
constexpr std::size_t kLongestJoinCode = 64;

// One row of the query in `ListFriends`: `lifeId` is the other player's, while `status` is how the
// caller sees the connection.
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
    // Reads the caller's side only: SENT means that the caller asked, RECEIVED that the other did,
    // and null that there is nothing between them.
    return call.db.One<Status>("SELECT status FROM friends WHERE lifeId = ? AND otherId = ?", call.player.lifeId,
                               otherId);
}

std::int32_t CountOf(Transaction& db, std::int64_t lifeId)
{
    return db.One<std::int32_t>("SELECT count(*) FROM friends WHERE lifeId = ?", lifeId).value_or(0);
}

std::int32_t CountOf(Transaction& db, std::int64_t lifeId, Status status)
{
    return db.One<std::int32_t>("SELECT count(*) FROM friends WHERE lifeId = ? AND status = ?", lifeId, status)
        .value_or(0);
}

/// Makes room for one more connection of the player's: a request that the player has not answered gives way, the
/// oldest first, so that strangers who ask cannot keep real friends out. Returns false when none is left to go.
bool MakeRoom(Transaction& db, std::int64_t lifeId)
{
    if (CountOf(db, lifeId) < kMostConnections)
        return true;
    // Rowids stand in for age here. With 100 rows of which 3 are RECEIVED, the earliest of the 3
    // goes and 99 remain, which is room for exactly one more.
    const std::optional<std::int64_t> oldest = db.One<std::int64_t>(
        "SELECT otherId FROM friends WHERE lifeId = ? AND status = ? ORDER BY rowid LIMIT 1", lifeId, Status::RECEIVED);
    if (!oldest)
        return false;
    // Both sides go, or the one who asked would still see a request as SENT that the other no
    // longer has.
    db.Run("DELETE FROM friends WHERE (lifeId, otherId) IN (VALUES (?1, ?2), (?2, ?1))", lifeId, *oldest);
    return true;
}

/// Each refusal names what is full.
void DemandRoomToAsk(Call& call, std::int64_t otherId)
{
    const std::int64_t mine = call.player.lifeId;
    if (!MakeRoom(call.db, mine)) {
        // No RECEIVED row is left once `MakeRoom` has failed, so the rest are friends and requests
        // sent. With 99 friends and 1 request sent, this message is the one given.
        Demand(CountOf(call.db, mine, Status::SENT) == 0,
               "Your friend list is full of requests that nobody has answered yet. Cancel one, or wait for an answer.");
        Demand(false, "Your friend list is full.");
    }
    Demand(MakeRoom(call.db, otherId), "That player's friend list is full.");
}

void Connect(Call& call, std::int64_t otherId, Status mine, Status theirs)
{
    // When 7 asks 9, this writes (7, 9, SENT) and (9, 7, RECEIVED). REPLACE counts on a unique key
    // over the two ids: without one it would add rows instead of changing the status of those
    // there.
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
    // The inner join leaves out a row whose other player is not in `players`. Both lists keep the
    // order by nickname.
    const auto connections =
        call.db.All<Connection>("SELECT players.lifeId, status, nickname, banner, title FROM friends "
                                "JOIN players ON players.lifeId = otherId "
                                "WHERE friends.lifeId = ? ORDER BY nickname",
                                call.player.lifeId);
    // Pending holds requests of both directions, told apart by their status.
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
    // Accepting rewrites a pair that both lists count already, so it needs no room.
    if (status == Status::RECEIVED) {
        Connect(call, other.lifeId, Status::ACCEPTED, Status::ACCEPTED);
    } else if (!status) {
        DemandRoomToAsk(call, other.lifeId);
        Connect(call, other.lifeId, Status::SENT, Status::RECEIVED);
    }
    return ListFriends(call);
}

FriendResponse RespondToRequest(Call& call, const FriendBase& other)
{
    const std::optional<Status> status = StatusWith(call, other.lifeId);
    if (other.statusId == Status::ACCEPTED) {
        // Accepting twice passes, so a repeated answer does no harm, but a request that the caller
        // sent cannot be accepted by the caller.
        Demand(status == Status::RECEIVED || status == Status::ACCEPTED, "That player has not asked to be your friend.",
               "lifeId");
        Connect(call, other.lifeId, Status::ACCEPTED, Status::ACCEPTED);
    } else {
        Demand(other.statusId == Status::DECLINED, "A request is accepted or declined.", "statusId");
        // Declining does not end a friendship; that takes `DeleteFriend`. With no request there,
        // it deletes nothing.
        if (status != Status::ACCEPTED)
            Disconnect(call, other.lifeId);
    }
    return ListFriends(call);
}

FriendResponse DeleteFriend(Call& call, const FriendBase& other)
{
    // The status is not looked at, so this also withdraws a request that is still unanswered.
    Disconnect(call, other.lifeId);
    return ListFriends(call);
}

bool Invite(Call& call, const FriendInvite& invite)
{
    // Only an accepted friend can be invited. A refusal here is a plain false, not an error as in
    // the other handlers.
    if (StatusWith(call, invite.lifeId) != Status::ACCEPTED || invite.joinCode.empty() ||
        invite.joinCode.size() > kLongestJoinCode)
        return false;
    const Player guest = FindPlayer(call.db, invite.lifeId).value();
    const std::string body = call.economy.Translate("{} invites you to a match.", guest.pushLanguage);
    // The text is translated with its {} in place and the nickname put in afterwards.
    // `fmt::runtime` is needed because a translated format string is not known at compile time.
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
