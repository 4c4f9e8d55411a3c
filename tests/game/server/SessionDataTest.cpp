/*
 * Checks the state a session keeps between server answers: the typed response cache, friend lists,
 * nicknames, the player profile, configuration, prices and the folder manifest. Each test hands
 * response records straight to the code, some of them parsed from JSON, and reads the result back
 * through the static managers, the session or the record itself. The fixture signs a player in
 * first, since the cache and the friend lists belong to the player who is signed in.
 */
#include "game/app/PrefManager.h"
#include "game/server/SessionTest.h"
#include "game/server/cache/ServerDataCacheManager.h"
#include "game/server/friends/FriendManager.h"
#include "protocol/Settings.h"

namespace game {
namespace {

using Cache = ServerDataCacheManager;
using enum ServerCacheDataType;
using ProductType = BFM_Enums::ProductType;
using Friends = std::vector<FriendBase>;

constexpr const char* kOtherPlayerId = "ffffffffffffffffffffffff";

class SessionDataTest : public SessionTest {
protected:
    SessionDataTest() { SignIn(); }

    // Gives each id the nickname "Player" plus the id, and banner 3, so that a test can tell later
    // whether a name or banner came from a search.
    static SearchResults Hits(std::initializer_list<std::int64_t> lifeIds)
    {
        SearchResults results;
        for (const std::int64_t id : lifeIds)
            results.hits.hit.push_back(
                {.fields = {.lifeid = id, .nickname = fmt::format("Player{}", id), .banner = 3}});
        return results;
    }
};

TEST_F(SessionDataTest, ACachedAnswerExpiresByTheServersClock)
{
    Cache::UpdateCacheEntry(PROFILE_SUMMARY, PlayerProfileResponse{.skinsMax = 8});
    // The entry has only just been stored, yet asking with 5 as the second argument calls for a
    // refresh. Without that argument it lasts 600 seconds.
    EXPECT_TRUE(Cache::ShouldDataBeRefreshed(PROFILE_SUMMARY, 5));
    clock.Advance(599);
    EXPECT_FALSE(Cache::ShouldDataBeRefreshed(PROFILE_SUMMARY));
    // The local clock stays at 599 seconds. This answer puts the server's time one second ahead,
    // which makes the entry 600 seconds old and due. Expiry does not delete it, so its data can
    // still be read.
    session->HandlePlayerResponse(PlayerResponse{.serverTime = Time::Utc().AddSeconds(1)});
    EXPECT_TRUE(Cache::ShouldDataBeRefreshed(PROFILE_SUMMARY));
    EXPECT_EQ(Cache::GetCacheData<PlayerProfileResponse>(PROFILE_SUMMARY)->skinsMax, 8);
}

TEST_F(SessionDataTest, AnotherPlayerGetsNeitherTheCacheNorTheFriendsButKeepsTheNicknames)
{
    // After the number 7, which SignIn also gives the player, the lists are friends, blocked and
    // pending, in that order.
    FriendManager::UpdateFromFriendResponse({7, Friends{{1}}, Friends{{2}}, Friends{{3}}});
    FriendManager::UpdateNicknames(Hits({1}));
    EXPECT_FALSE(Cache::ShouldDataBeRefreshed(FRIENDS));

    SignIn(kOtherPlayerId);
    EXPECT_TRUE(Cache::ShouldDataBeRefreshed(FRIENDS));
    EXPECT_FALSE(Cache::GetCacheData<FriendResponse>(FRIENDS));
    for (const int lifeId : {1, 2, 3})
        EXPECT_FALSE(FriendManager::GetFriendFromAnyList(lifeId));
    EXPECT_EQ(Cache::GetNickname(1), "Player1");
}

TEST_F(SessionDataTest, AnAbsentFriendListStaysAndAnEmptyOneEmpties)
{
    FriendManager::UpdateFromFriendResponse({7, Friends{{1}}, Friends{{2}}, Friends{{3}}});
    // Number 7 is on none of the three lists, so no nickname is kept for it.
    FriendManager::UpdateNicknames(Hits({1, 7}));
    EXPECT_EQ(FriendManager::GetCurrentFriend(1)->loadout->bannerIndex, 3);
    EXPECT_FALSE(Cache::GetNickname(7));

    // Left out are 0, the friend 1, the blocked 2 and the player's own 7. Number 3 is only pending
    // and can still be added, like the stranger 4.
    const auto addable = FriendManager::GetUsersFromSearchResults(Hits({0, 1, 2, 3, 4, 7}));
    ASSERT_EQ(addable.size(), 2u);
    EXPECT_EQ(std::pair(addable[0].lifeId, addable[1].lifeId), std::pair(3L, 4L));

    // The JSON has no blocked list, so that one keeps its entry, while the empty pending list
    // replaces the old one. Friend 1 arrives without a loadout: the name is filled in again from
    // the nicknames, but the banner goes from 3 back to 0.
    FriendManager::UpdateFromFriendResponse(FromJson<FriendResponse>(R"({"friends": [{"lifeId": 1}], "pending": []})"));
    EXPECT_EQ(ToJson(FriendManager::GetCurrentFriend(1)->loadout),
              R"({"bannerIndex":0,"titleIndex":0,"nicknameString":"Player1"})");
    EXPECT_EQ(FriendManager::GetBlockedUsers().size(), 1u);
    EXPECT_TRUE(FriendManager::GetPendingFriendRequests().empty());
}

TEST_F(SessionDataTest, ALongNicknameSearchKeepsTheFirst199AndTheLast)
{
    // The blocked list stays null, but the other two must exist because the loop writes through
    // them. Friends get 1 to 150, pending gets 151 to 210.
    FriendResponse response{7, Friends{}, {}, Friends{}};
    for (int lifeId = 1; lifeId <= 210; ++lifeId)
        (lifeId <= 150 ? response.friends : response.pending)->push_back({lifeId});
    FriendManager::UpdateFromFriendResponse(response);

    const auto ids = FriendManager::GetNicknameSearchRequest().lifeIds;
    ASSERT_EQ(ids.size(), 200u);
    // Of 210 ids, 200 fit. Index 198 holds 199 and the last place goes to 210, so 200 to 209 are
    // dropped.
    EXPECT_EQ(std::pair(ids[198], ids[199]), std::pair(199L, 210L));
}

TEST_F(SessionDataTest, AProfileInheritsItsBracketsAndRefreshesTheCachedProducts)
{
    Cache::UpdateCacheEntry(PLAYER_PRODUCT_RESPONSE, PlayerProductResponse{});
    session->HandleCachedPlayerResponse(PlayerResponse{.fallbackBrackets = std::vector{2, 3}});
    // This answer carries no brackets, so the profile keeps 2 and 3 from the one before. The
    // cached products take over its hc of 40, and the empty call that follows changes neither.
    session->HandleCachedPlayerResponse(PlayerResponse{.hc = 40});
    session->HandlePlayerResponse({});
    EXPECT_EQ(session->playerProfile.fallbackBrackets, (std::vector{2, 3}));
    EXPECT_EQ(Cache::GetCacheData<PlayerProductResponse>(PLAYER_PRODUCT_RESPONSE)->playerResponse->hc, 40);

    // Only currency with id 2 sets hc. Currency 1 with 900 and boost 2 with 5 leave it at 40, and
    // the next list sets it to 15.
    session->HandleProductList({{ProductType::CURRENCY, 1, 900}, {ProductType::BOOST, 2, 5}});
    EXPECT_EQ(session->playerProfile.hc, 40);
    session->HandleProductList({{ProductType::CURRENCY, 2, 15}});
    EXPECT_EQ(session->playerProfile.hc, 15);
}

TEST_F(SessionDataTest, AForcedPurchaseConfirmationLastsUntilTheStoreHasDoneIt)
{
    session->HandleCachedPlayerResponse(PlayerResponse{.forceIAPConfirm = true});
    // An answer without the flag does not withdraw the confirmation. Once ForceIAPConfirmCompleted
    // is set, the next answer clears both preferences.
    session->HandleCachedPlayerResponse(PlayerResponse{});
    EXPECT_TRUE(PrefManager::GetBool("ForceIAPConfirm"));
    PrefManager::SetBool("ForceIAPConfirmCompleted", true);
    session->HandleCachedPlayerResponse(PlayerResponse{});
    EXPECT_FALSE(PrefManager::GetBool("ForceIAPConfirm") || PrefManager::GetBool("ForceIAPConfirmCompleted"));
}

TEST_F(SessionDataTest, ConfigurationFallsBackOnItsDefaults)
{
    // The timer may come as a number or as text with blanks and a sign, so " +20 " gives 20. A
    // negative value, null, or one as large as 300 gives the default of 15.
    const std::pair<const char*, int> timers[] = {{"9", 9}, {R"(" +20 ")", 20}, {"300", 15}, {"-1", 15}, {"null", 15}};
    for (const auto& [json, seconds] : timers) {
        const auto config = FromJson<ClientConfig>(fmt::format(R"({{"TW_clientMatchmakingTimer": {}}})", json));
        EXPECT_EQ(ServerConfigCache(config).GetMatchmakingTimer(), seconds) << json;
    }

    ServerConfigCache config({.TW_clientForceAds = "TRUE",
                              .TW_clientCustomAds = R"({"ads": [{"skipIfHasGameID": 3}, {"skipIfHasGameID": 2}]})",
                              .TW_clientAppRatings = R"({"ratingStartInterval": 4})"});
    // Unusable text leaves the values from the constructor in place, so the rating interval is
    // still 4 and both ads still exist.
    for (const char* unusable : {"", "null", "{not json"}) {
        config.SetAppRating(unusable);
        config.SetCustomAds(unusable);
    }
    // An ad is disabled when its skipIfHasGameID is among the reported games, here 3 but not 2.
    // The repeated 3 does no harm, and the empty call afterwards does not enable the first ad
    // again.
    config.UpdateLoggedInGames(std::vector{3, 3});
    config.UpdateLoggedInGames({});
    EXPECT_FALSE(config.ShouldForceAds());
    // No threshold was configured, which reads as the largest int, a limit that no int count can
    // exceed.
    EXPECT_EQ(config.GetAdsMaxForcedThreshold(), 2147483647);
    EXPECT_EQ(config.ratingStartInterval, 4);
    EXPECT_TRUE(config.customVideoAds->ads.at(0).isDisabled && !config.customVideoAds->ads.at(1).isDisabled);
}

TEST_F(SessionDataTest, PricesAreFoundInTheFirstMatchingProductOnly)
{
    // Coins and Twin share type and id. The price search stops at Coins, so price 2, which only
    // Twin has, is not found. The list of purchase codes goes through all products instead: it
    // passes over Coins, which has no code, and keeps the repeated "a".
    const ProductPricingContainer prices{
        1,
        {{"Coins", ProductType::CURRENCY, 1, 0, {{.productPriceId = 1, .hc = 10}}},
         {"Twin", ProductType::CURRENCY, 1, 0, {{.productPriceId = 2, .externalPurchaseCode = "a"}}},
         {"Pass", ProductType::SEASON_PASS, 1, 0, {{.externalPurchaseCode = "a"}}}}};
    EXPECT_EQ(prices.GetPrice(ProductType::CURRENCY, 1, 1)->hc, 10);
    EXPECT_FALSE(prices.GetPrice(ProductType::CURRENCY, 1, 2) || prices.GetPrice(ProductType::NICKNAME, 1, 1));
    EXPECT_EQ(prices.GetProductsByType(ProductType::CURRENCY).size(), 2u);
    EXPECT_EQ(prices.GetIAPProductCodes(), (std::vector<std::string>{"a", "a"}));
}

TEST_F(SessionDataTest, TheManifestJudgesTheRoundedVersionAndTheLastMatchingFolderWins)
{
    // The two ranges meet at 1.02. Version 1.015 is rounded to 1.02, which lies in both, so the
    // later folder wins and the kill switch lets it pass. The target check uses the unrounded
    // 1.015 and calls it outdated. Version 1.045 becomes 1.04 and is still in the second range,
    // while 1.05 is in none.
    session->FolderContainer = {1.02f, 1.02f, 0, 0, 0, {{1, 1.02f, "old"}, {1.02f, 1.04f, "new"}}};
    const struct {
        const char* version;
        const char* folder;
        bool killed;
        bool outdated;
    } cases[] = {{"1.005", "old", true, true},
                 {"1.015", "new", false, true},
                 {"1.02", "new", false, false},
                 {"1.045", "new", false, false},
                 {"1.05", "", false, false}};
    for (const auto& c : cases) {
        Settings settings = Settings::Current();
        settings.appVersion = c.version;
        Settings::Install(settings);
        EXPECT_EQ(session->ActiveFolder(), c.folder) << c.version;
        EXPECT_EQ(session->FolderContainer->IsKilledSwitched(), c.killed) << c.version;
        EXPECT_EQ(session->FolderContainer->IsBelowTargetAppVersion(), c.outdated) << c.version;
    }
}

TEST_F(SessionDataTest, MaintenanceIsAnnouncedAnHourAheadAndItsBoundsAreOutside)
{
    // The window lasts 30 minutes. A start 60 minutes away is not yet near, one 59 minutes away
    // is. At the very start the time counts as near but not inside, a minute later as both, and at
    // the very end as neither.
    const struct {
        int startsInMinutes;
        bool inside;
        bool near;
    } cases[] = {{60, false, false}, {59, false, true}, {0, false, true}, {-1, true, true}, {-30, false, false}};
    for (const auto& c : cases) {
        const std::int64_t start = Time::Utc().AddMinutes(c.startsInMinutes).UnixSeconds();
        const ActiveFolderContainer manifest{.maintStart = start, .maintEnd = start + 30 * 60};
        EXPECT_EQ(manifest.IsInMaintenanceWindow(), c.inside) << c.startsInMinutes;
        EXPECT_EQ(manifest.IsInOrNearMaintenanceWindow(), c.near) << c.startsInMinutes;
    }
}

} // namespace
} // namespace game
