/*
 * Keeps the signed-in player's friend lists and joins them with nicknames from the cache. The
 * state is reached through `Current()`, which empties it when the player id differs from the one
 * last seen. A friend answer replaces the lists and fills in the nicknames already cached. A
 * search for the listed ids then brings hits that refresh both the cache and the entries.
 */
#include "game/server/friends/FriendManager.h"

#include "game/app/BF_Logger.h"
#include "game/server/account/AuthManager.h"
#include "game/server/cache/ServerDataCacheManager.h"

namespace game {
namespace {

constexpr std::int64_t kFallbackTestFriendId = 1245;

// Gives a pointer into the vector itself, or null; it is valid only until that list is next
// changed.
FriendBase* FindIn(std::vector<FriendBase>& list, std::int64_t lifeId)
{
    const auto found = std::ranges::find(list, lifeId, &FriendBase::lifeId);
    return found != list.end() ? &*found : nullptr;
}

void Replace(std::vector<FriendBase>& list, const Nullable<std::vector<FriendBase>>& sent)
{
    // A list that was not sent keeps its entries, whereas one sent empty clears them.
    if (!sent)
        return;
    list = *sent;
    FriendManager::UpdateFriendListWithNicknamesFromCache(list);
}

} // namespace

FriendManager& FriendManager::Current()
{
    FriendManager& manager = World::Current().Get<FriendManager>();
    // The change of player is noticed on access, so the lists must be reached through here. They
    // are cleared in place, which keeps references to the vectors valid.
    if (const std::string& playerId = AuthManager::currentPlayerAuth().playerId; manager.mPlayerId != playerId) {
        manager.mPlayerId = playerId;
        manager.mMyLifeId = 0;
        manager.mCurrentFriends.clear();
        manager.mPendingFriendRequests.clear();
        manager.mBlocked.clear();
    }
    return manager;
}

void FriendManager::UpdateFromFriendResponse(const FriendResponse& response)
{
    // The nicknames are filled into the copies held here, so the answer is cached as the server
    // sent it.
    Current().mMyLifeId = response.myLifeId;
    Replace(GetCurrentFriends(), response.friends);
    Replace(GetPendingFriendRequests(), response.pending);
    Replace(GetBlockedUsers(), response.blocked);
    // Last, since the answer may be the very entry that this replaces.
    ServerDataCacheManager::UpdateCacheEntry(ServerCacheDataType::FRIENDS, response);
}

void FriendManager::UpdateFriendListWithNicknamesFromCache(std::vector<FriendBase>& list)
{
    for (FriendBase& entry : list) {
        // The whole loadout gives way to one with just the nickname, until `UpdateNicknames` puts
        // in that of a hit. Entries without a cached nickname keep what was sent.
        if (Nullable<std::string> nickname = ServerDataCacheManager::GetNickname(entry.lifeId))
            entry.loadout = PlayerLoadout{.nicknameString = std::move(nickname)};
    }
}

NicknameSearchRequest FriendManager::GetNicknameSearchRequest()
{
    std::vector<std::int64_t> ids;
    // Blocked users are not asked for. An id that is in both lists is sent twice.
    for (const auto* list : {&GetCurrentFriends(), &GetPendingFriendRequests()})
        std::ranges::transform(*list, std::back_inserter(ids), &FriendBase::lifeId);
    BF_Logger::LogAppTrace("GetNicknameSearchRequest| Need {} nicknames", ids.size());

    // Cuts the request down to the limit by dropping ids from the middle: of 250, the first 199
    // and the last one remain, 200 in all.
    if (ids.size() > MAX_NICKNAME_SEARCH_NUMBER)
        ids.erase(ids.begin() + MAX_NICKNAME_SEARCH_NUMBER - 1, ids.end() - 1);
    return {std::move(ids)};
}

void FriendManager::UpdateNicknames(const SearchResults& results)
{
    const std::vector<SearchResultHit>& hits = results.hits.hit;
    for (const auto& [id, player] : hits) {
        // The player's own hit is left out, as the cache is for the nicknames of others.
        if (player.lifeid != myLifeId())
            ServerDataCacheManager::SaveNicknameEntry(player.lifeid, player.nickname, player.getLoadout());
    }
    // Blocked users are updated as well if a hit has them. Entries without a hit stay as they are.
    for (auto* list : {&GetCurrentFriends(), &GetPendingFriendRequests(), &GetBlockedUsers()}) {
        for (FriendBase& entry : *list) {
            const auto hit = std::ranges::find(hits, entry.lifeId, [](const auto& held) { return held.fields.lifeid; });
            if (hit != hits.end())
                entry.loadout = hit->fields.getLoadout();
        }
    }
}

std::vector<PotentialFriend> FriendManager::GetUsersFromSearchResults(const SearchResults& results)
{
    std::vector<PotentialFriend> users;
    for (const auto& [id, player] : results.hits.hit) {
        if (player.lifeid != myLifeId() && IsUnconnected(player.lifeid))
            users.push_back({{.lifeId = player.lifeid, .loadout = player.getLoadout()}, player.playerid});
    }
    return users;
}

bool FriendManager::IsUnconnected(std::int64_t lifeId)
{
    // Life id 0 counts as not addable, so a hit without an id is never offered.
    return lifeId != 0 && !GetCurrentFriend(lifeId) && !FindIn(GetBlockedUsers(), lifeId);
}

FriendBase* FriendManager::GetCurrentFriend(std::int64_t lifeId)
{
    return FindIn(GetCurrentFriends(), lifeId);
}

FriendBase* FriendManager::GetFriendFromAnyList(std::int64_t lifeId)
{
    // The order decides when an id is in more than one list: the friend's entry comes before a
    // pending or blocked one.
    for (auto* list : {&GetCurrentFriends(), &GetPendingFriendRequests(), &GetBlockedUsers()}) {
        if (FriendBase* entry = FindIn(*list, lifeId))
            return entry;
    }
    return nullptr;
}

bool FriendManager::HasRequestBeenSeen(std::int64_t lifeId, FriendRequestStatus status)
{
    // For other statuses the answer is false without a look at the list.
    return (status == FriendRequestStatus::ACCEPTED || status == FriendRequestStatus::SENT) && GetCurrentFriend(lifeId);
}

std::int64_t FriendManager::GetTestFriendId()
{
    return GetCurrentFriends().empty() ? kFallbackTestFriendId : GetCurrentFriends().front().lifeId;
}

} // namespace game
