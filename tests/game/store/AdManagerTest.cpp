/*
 * Drives the ad manager through a signed-in test session: custom videos by pace, cache paths made
 * from addresses, the pace of forced ads, and the answers given to callers of interstitial and
 * rewarded ads. Settings are written into the session's server config cache before InitCustomAds
 * or Init runs. Where the order of events matters, the ad service is put on slow supply and its
 * events are raised by hand.
 */
#include "game/store/ads/AdManager.h"
#include "engine/device/AdService.h"
#include "engine/device/Application.h"
#include "game/app/PrefManager.h"
#include "game/server/SessionTest.h"

namespace game {
namespace {

class Ads : public SessionTest {
protected:
    // The ads member is initialised before this body runs, so the manager is spawned first and the
    // sign-in follows.
    Ads() { SignIn(); }

    static ZRCustomVideoAd Streamed(const std::string& id, int pace, std::string target = "https://fair.example/")
    {
        return {.videoID = id,
                .videoUrl = "https://videos.example/" + id,
                .androidTargetUrl = target,
                .playEveryXAds = pace};
    }

    void Configure(std::vector<ZRCustomVideoAd> list)
    {
        // The list has to be in the cache before InitCustomAds is called.
        session->serverConfigCache.customVideoAds = ZRCustomVideoAds{std::move(list)};
        ads->InitCustomAds();
    }

    /// The id of the video that each request gets, or "-".
    std::string Request(int times)
    {
        std::string chosen;
        while (times-- > 0)
            chosen += ads->HaveCustomAdToShow().value_or(ZRCustomVideoAd{.videoID = "-"}).videoID;
        return chosen;
    }

    Ref<AdManager> ads = Spawn("AdManager: {}")->GetComponent<AdManager>();
};

TEST_F(Ads, VideosTakeTurnsByTheirPaceAndEachPlayerHasCountsOfTheirOwn)
{
    Configure({Streamed("X", 0, ""), Streamed("A", 3), Streamed("B", 5)});
    // A returns after three requests without it, at 5 and 9. B's five are counted only over
    // requests that A did not take (3, 4, 6, 7, 8), so it returns at 10. X, with pace 0 and no
    // target address, gets no turn.
    EXPECT_EQ(Request(10), "AB--A---AB");
    // Another player starts with fresh counts, so A and B are both due again at once.
    SignIn("ffffffffffffffffffffffff");
    EXPECT_EQ(Request(3), "AB-");
}

TEST_F(Ads, AnAddressCannotNameAFileOutsideTheCache)
{
    const std::filesystem::path cache = Application::Get().DataFolder() / AdManager::CUSTOM_AD_DOWNLOAD_FOLDER;
    // The file name is the last segment once the query is cut off, with backslashes counted as
    // separators. An address that ends in ".." or a slash gives an empty path.
    const std::pair<std::string, std::string> cases[] = {{"http://a/b/../clip.mp4?x=/etc/passwd", cache / "clip.mp4"},
                                                         {"http://a/..\\..\\clip.mp4", cache / "clip.mp4"},
                                                         {"http://a/b/..", ""},
                                                         {"http://a/b/", ""}};
    for (const auto& [address, file] : cases)
        EXPECT_EQ(AdManager::GetURLToShow({.videoUrl = address}), file) << address;
}

TEST_F(Ads, AForcedAdIsDueAtThePaceOfTheHighestBandReached)
{
    ServerConfigCache& config = session->serverConfigCache;
    session->playerProfile.forceAds = true;
    // The expected list fits bands that begin just past their threshold. 5 and 7 are two and four
    // plays past 3, 8 and 9 fall under pace 0 and bring no ad, and with pace -1 both 10 and 11 are
    // due.
    config.TW_clientForceAds = "true";
    config.TW_clientAdsNormalPlaysBeforeForced = "3";
    config.TW_clientAdsNormalForcedEveryXGames = "2";
    config.TW_clientAdsEscalatedForcedPlayThreshold = "7";
    config.TW_clientAdsEscalatedForcedEveryXGames = "0";
    config.TW_clientAdsmMaxForcedPlayThreshold = "9";
    config.TW_clientAdsMaxForcedEveryXGames = "-1";
    ads->Init();
    ASSERT_TRUE(RunUntil([] { return AdService::Get().IsInterstitialReady(); }));

    std::vector<int> dueAt;
    for (int played = 0; played <= 11; ++played) {
        PrefManager::SetInt(PrefManager::pref_forcedAdGameModesPlayedSinceReset, played);
        const bool due = ads->ShouldForceAd();
        // A play that is not due raises the stored count by one, while a due one leaves it alone.
        // The count is set anew in each pass, so the passes do not affect one another.
        EXPECT_EQ(PrefManager::GetInt(PrefManager::pref_forcedAdGameModesPlayedSinceReset), played + !due);
        if (due)
            dueAt.push_back(played);
    }
    EXPECT_EQ(dueAt, (std::vector{5, 7, 10, 11}));
}

TEST_F(Ads, AnInterstitialIsAnsweredOnceAndCountsOnlyWhenShown)
{
    std::vector<bool> answers;
    const auto note = Unowned([&](bool watched) { answers.push_back(watched); });
    const auto played = [] { return PrefManager::GetInt(PrefManager::pref_forcedAdGameModesPlayedSinceReset); };
    // Nothing has been loaded before Init, so the caller is told false at once and the count stays
    // at 0.
    ads->ShowInterstitial(note);
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_EQ(played(), 0);

    AdService& service = AdService::Get();
    service.SetSupply(AdService::Supply::Slow);
    ads->Init();
    ASSERT_TRUE(RunUntil([&] { return service.IsInterstitialReady(); }));
    ads->ShowInterstitial(note);
    service.OnInterstitialShowSucceeded.Raise();
    service.OnInterstitialClosed.Raise();
    // A load failure that arrives after the close must not answer the same caller a second time.
    service.OnInterstitialLoadFailed.Raise({});
    EXPECT_EQ(answers, (std::vector{false, true}));
    EXPECT_EQ(played(), 1);
}

TEST_F(Ads, AfterATimeOutTheCallerHearsOnlyOfOneLateReward)
{
    session->serverConfigCache.TW_clientCustomAdsTimeoutSeconds = "2";
    AdService& service = AdService::Get();
    service.SetSupply(AdService::Supply::Slow);
    ads->Init();
    ASSERT_TRUE(RunUntil([this] { return ads->AreAdsAvailable(); }));

    std::vector<bool> answers;
    ads->ShowAd(BFM_Enums::AD_TYPE::RewardSC, Unowned([&](bool watched) { answers.push_back(watched); }));
    // This failure belongs to the other kind of ad, so the caller waiting for the reward must not
    // hear of it.
    service.OnInterstitialLoadFailed.Raise({});
    RunFor(1.9);
    EXPECT_TRUE(answers.empty());
    // 1.9 + 0.2 = 2.1 seconds, just past the two-second limit set above.
    RunFor(0.2);
    EXPECT_EQ(answers, std::vector{false});

    service.OnRewardedVideoRewarded.Raise({});
    service.OnRewardedVideoClosed.Raise();
    // The second close finds the reward already answered and must add nothing.
    service.OnRewardedVideoClosed.Raise();
    RunFor(0.3);
    EXPECT_EQ(answers, (std::vector{false, true}));
}

} // namespace
} // namespace game
