/*
 * Keeps server answers in memory by data type and id, each with the server time at which it goes
 * stale. `ShouldDataBeRefreshed` tells whether a fetch is due, `Store` records the answer and
 * `Find` hands it out. The first two drop the entries of another player; `Find` checks neither
 * player nor expiry. Nicknames sit in a separate map without expiry, which `ClearCache` leaves
 * alone.
 */
#include "game/server/cache/ServerDataCacheManager.h"

#include "game/app/ServerTimeManager.h"
#include "game/server/account/AuthManager.h"

namespace game {
namespace {

struct ServerDataCacheEntry {
    /// In server time.
    DateTime expiresAt;
    // Has to be cast back to exactly the type that was stored, as `std::any_cast` does not
    // convert.
    std::any cacheData;
};

struct ServerDataCache final : Tracked {
    explicit ServerDataCache(World&) {}

    const ServerDataCacheEntry* Find(ServerCacheDataType dataType, std::int64_t dataID) const
    {
        const auto found = cacheEntryList.find({dataType, dataID});
        return found != cacheEntryList.end() ? &found->second : nullptr;
    }

    /// Drops the entries unless they belong to the player who is signed in.
    void FollowPlayer()
    {
        const std::string& playerId = AuthManager::currentPlayerAuth().playerId;
        // An empty id never counts as a match, so while nobody is signed in, even what `Store` has
        // just kept is gone at the next check.
        if (playerId.empty() || playerId != currentCachedPlayer)
            cacheEntryList.clear();
        currentCachedPlayer = playerId;
    }

    std::map<std::pair<ServerCacheDataType, std::int64_t>, ServerDataCacheEntry> cacheEntryList;
    std::string currentCachedPlayer;
    std::map<std::int64_t, NicknameEntry> cachedNicknameList;
};

ServerDataCache& Cache()
{
    return World::Current().Get<ServerDataCache>();
}

} // namespace

bool ServerDataCacheManager::ShouldDataBeRefreshed(ServerCacheDataType serverCacheDataType, std::int64_t dataID)
{
    Cache().FollowPlayer();
    const ServerDataCacheEntry* entry = Cache().Find(serverCacheDataType, dataID);
    // Zero time left counts as expired: an entry stored for 60 seconds is due at second 60.
    return !entry || ServerTimeManager::GetTimeLeft(entry->expiresAt) <= TimeSpan{};
}

void ServerDataCacheManager::Store(ServerCacheDataType type, std::any data, std::int64_t id, int seconds)
{
    Cache().FollowPlayer();
    Cache().cacheEntryList[{type, id}] = {ServerTimeManager::GetTimestamp().AddSeconds(seconds), std::move(data)};
}

const std::any* ServerDataCacheManager::Find(ServerCacheDataType type, std::int64_t id)
{
    const ServerDataCacheEntry* entry = Cache().Find(type, id);
    // Points into the map itself, so it holds until the entry is removed or cleared, and a `Store`
    // under the same key changes what it shows.
    return entry ? &entry->cacheData : nullptr;
}

bool ServerDataCacheManager::RemoveCacheEntry(ServerCacheDataType cacheDataType, std::int64_t dataID)
{
    return Cache().cacheEntryList.erase({cacheDataType, dataID}) > 0;
}

void ServerDataCacheManager::RemoveAllCacheEntryOfType(ServerCacheDataType cacheDataType)
{
    std::erase_if(Cache().cacheEntryList, [=](const auto& entry) { return entry.first.first == cacheDataType; });
}

void ServerDataCacheManager::ClearCache()
{
    Cache().cacheEntryList.clear();
}

const NicknameEntry* ServerDataCacheManager::GetNicknameEntry(std::int64_t lifeId)
{
    const auto& nicknames = Cache().cachedNicknameList;
    const auto found = nicknames.find(lifeId);
    return found != nicknames.end() ? &found->second : nullptr;
}

Nullable<std::string> ServerDataCacheManager::GetNickname(std::int64_t lifeId)
{
    const NicknameEntry* entry = GetNicknameEntry(lifeId);
    return entry ? Nullable<std::string>(entry->nickname) : std::nullopt;
}

void ServerDataCacheManager::SaveNicknameEntry(std::int64_t lifeId, std::string nickname, PlayerLoadout loadout)
{
    Cache().cachedNicknameList[lifeId] = {lifeId, std::move(nickname), std::move(loadout)};
}

} // namespace game
