#pragma once

#include "game/server/friends/FriendRecords.h"
#include "game/server/friends/SearchRequests.h"
#include "protocol/records/Search.h"

namespace game {

/// The signed-in player's friends as the server last sent them; empty again when the player changes. The lists stay
/// the same objects, but an update ends the life of their entries.
///
/// An answer goes to `UpdateFromFriendResponse`; then `GetNicknameSearchRequest` is sent with
/// `RestLibrary::GetNicknames`, whose answer goes to `UpdateNicknames`.
class FriendManager final : public Tracked {
public:
    static constexpr std::size_t MAX_NICKNAME_SEARCH_NUMBER = 200;

    explicit FriendManager(World&) {}

    static std::vector<FriendBase>& GetCurrentFriends() { return Current().mCurrentFriends; }
    /// Both sent and received.
    static std::vector<FriendBase>& GetPendingFriendRequests() { return Current().mPendingFriendRequests; }
    static std::vector<FriendBase>& GetBlockedUsers() { return Current().mBlocked; }
    /// 0 before the first answer.
    static std::int64_t myLifeId() { return Current().mMyLifeId; }

    /// Caches the answer, and replaces the lists that it carries.
    static void UpdateFromFriendResponse(const FriendResponse& response);
    static void UpdateFriendListWithNicknamesFromCache(std::vector<FriendBase>& list);
    static NicknameSearchRequest GetNicknameSearchRequest();
    static void UpdateNicknames(const SearchResults& results);
    /// The hits that can be added.
    static std::vector<PotentialFriend> GetUsersFromSearchResults(const SearchResults& results);

    /// Neither a friend nor blocked; a pending request does not count.
    static bool IsUnconnected(std::int64_t lifeId);
    static FriendBase* GetCurrentFriend(std::int64_t lifeId);
    static FriendBase* GetFriendFromAnyList(std::int64_t lifeId);
    static bool HasRequestBeenSeen(std::int64_t lifeId, FriendRequestStatus status);
    static std::int64_t GetTestFriendId();

private:
    static FriendManager& Current();

    std::string mPlayerId;
    std::int64_t mMyLifeId = 0;
    std::vector<FriendBase> mCurrentFriends;
    std::vector<FriendBase> mPendingFriendRequests;
    std::vector<FriendBase> mBlocked;
};

} // namespace game
