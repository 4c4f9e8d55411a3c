#pragma once

#include "game/Prelude.h"
#include "protocol/records/Friends.h"

#include <any>

namespace game {

enum class ServerCacheDataType {
    PLAYER_PRODUCT_RESPONSE,
    BRACKET_RESPONSE,
    SALE_BUNDLE_SUMMARY,
    SALES_BUNDLES,
    COSMETIC_SUMMARY,
    PACKS_SUMMARY,
    /// By season number.
    SEASON_PASS_SUMMARY,
    /// By life id; 0 is the player's own.
    PROFILE_SUMMARY,
    RIVAL_LEADERBOARD,
    GLOBAL_LEADERBOARD,
    MAILBOX_SUMMARY,
    FRIENDS
};

struct NicknameEntry {
    std::int64_t lifeId = 0;
    std::string nickname;
    PlayerLoadout loadout;
};

/// Keeps the signed-in player's answers for a while, so that a screen need not ask each time it opens. Whoever changes
/// the data removes its entry. It also keeps other players' nicknames, for good.
class ServerDataCacheManager {
public:
    static constexpr int TIME_TO_LIVE_SECONDS = 600;
    static constexpr int PENDING_TIME_TO_LIVE_SECONDS = 60;

    /// There is no entry, it has expired in server time, or the player has changed (which empties the cache).
    static bool ShouldDataBeRefreshed(ServerCacheDataType serverCacheDataType, std::int64_t dataID = 0);

    /// `nullptr` as the data leaves a mere marker.
    template <class Answer>
    static void UpdateCacheEntry(ServerCacheDataType cacheDataType, Answer cacheData, std::int64_t dataID = 0,
                                 int customTimeToLive = TIME_TO_LIVE_SECONDS)
    {
        Store(cacheDataType, std::make_shared<Answer>(std::move(cacheData)), dataID, customTimeToLive);
    }

    template <class Answer>
    static void UpdatePendingRequestCacheEntry(ServerCacheDataType cacheDataType, Answer cacheData, std::int64_t dataID,
                                               int customTimeToLive)
    {
        UpdateCacheEntry(cacheDataType, std::move(cacheData), dataID, customTimeToLive);
    }

    /// The stored answer itself, expired or not. Null when there is none of that type.
    template <class Answer>
    static std::shared_ptr<Answer> GetCacheData(ServerCacheDataType cacheDataType, std::int64_t dataID = 0)
    {
        const auto* answer = std::any_cast<std::shared_ptr<Answer>>(Find(cacheDataType, dataID));
        return answer ? *answer : nullptr;
    }

    /// As `GetCacheData`, but null too when it should be refreshed.
    template <class Answer>
    static std::shared_ptr<Answer> GetFreshData(ServerCacheDataType cacheDataType, std::int64_t dataID = 0)
    {
        return ShouldDataBeRefreshed(cacheDataType, dataID) ? nullptr : GetCacheData<Answer>(cacheDataType, dataID);
    }

    /// Says whether there was one.
    static bool RemoveCacheEntry(ServerCacheDataType cacheDataType, std::int64_t dataID = 0);
    static void RemoveAllCacheEntryOfType(ServerCacheDataType cacheDataType);
    /// The nicknames stay.
    static void ClearCache();

    static const NicknameEntry* GetNicknameEntry(std::int64_t lifeId);
    static Nullable<std::string> GetNickname(std::int64_t lifeId);
    static void SaveNicknameEntry(std::int64_t lifeId, std::string nickname, PlayerLoadout loadout);

private:
    static void Store(ServerCacheDataType type, std::any data, std::int64_t id, int seconds);
    static const std::any* Find(ServerCacheDataType type, std::int64_t id);
};

} // namespace game
