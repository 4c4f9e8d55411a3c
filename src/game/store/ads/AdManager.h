#pragma once

#include "game/app/BFManager.h"
#include "game/store/ads/ZRCustomVideoAdTotals.h"
#include "protocol/BFM_Enums.h"
#include "protocol/records/ClientConfig.h"

namespace engine {
struct AdError;
}

namespace game {

/// What the video overlay is handed under `NodeKey::ZRCustomVideoAd`.
struct CustomAdShowing : ZRCustomVideoAd {
    /// Learns whether the ad counts as watched.
    Callback<bool> callback;
};

/// Shows rewarded and forced advertisements, one at a time: one of the game's own videos when that is due, and
/// otherwise one from the mediation service.
class AdManager final : public BFManager<AdManager> {
public:
    static constexpr const char* CUSTOM_AD_DOWNLOAD_FOLDER = "DownloadedCustomAds";
    static constexpr const char* IS_DEFAULT_REWARD_AD = "DefaultRewardedVideo";

    void Init();
    /// `Init`, half a second from now.
    Sequence StartAppleTrackingDialog();
    /// Ask before `ShowAd`.
    bool AreAdsAvailable();
    /// The callback is answered once, with whether the ad was watched. Only an ad that opens after its start has timed
    /// out, and is then watched, adds a true to that false.
    void ShowAd(BFM_Enums::AD_TYPE adTypeIn, Callback<bool> onResult);

    /// Whether an interstitial is due. When it is not, this counts as one more game played.
    bool ShouldForceAd();
    void ShowInterstitial(Callback<bool> onResult);

    /// Loads the signed-in player's counts, and brings the cache in line with the server's list of videos.
    void InitCustomAds();
    /// Counts one ad request. The ad that it gives starts its count anew.
    std::optional<ZRCustomVideoAd> HaveCustomAdToShow();
    /// The cached file in the selected language, or the address of a video that is streamed.
    static std::string GetURLToShow(const ZRCustomVideoAd& ad);
    static bool IsStreamed(std::string_view address);
    static const std::vector<ZRCustomVideoAd>& ConfiguredAds();
    static void RemoveUnusedVideos();
    void CheckDownloadNextVideo();
    /// The names of the cached files, a line each.
    static std::string GetAllLocalURLs();
    bool IsDownloadingCustomVideo() const { return downloadingCustomVideos; }
    /// A developer's sample of the server's list, as JSON.
    static std::string buildFakeVideos();

    ZRCustomVideoAdTotals storedVideoAdTotals;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused);

    void InitMediation();
    void BeginRequest(BFM_Enums::AD_TYPE type, Callback<bool> onResult);
    bool TryShowCustomAd(bool callbackHandlesTransition);
    void AwaitMediationAd();
    Sequence TimeOutStart();
    void PerformCallback(bool value);
    void Fail();

    void ListenToRewardedVideos();
    void ListenToInterstitials();
    void OnMediationAdOpened(std::string_view event);
    Sequence RewardVideoAdClosedEventSequence();
    void OnInterstitialLoadFailed(const AdError& error);
    void OnInterstitialClosed();
    static void CountGameMode();

    void LoadTotals();
    void SaveTotals() const;
    void OnDownloaded(const std::string& address, const std::string& bytes);

    BFM_Enums::AD_TYPE adTypeInProgress = BFM_Enums::AD_TYPE::Unknown;
    Callback<bool> callback;
    /// The caller has had its false, and hears only of an ad that was watched after all.
    bool timedOut = false;
    bool adMediationInitAttempted = false;
    bool adMediationSuccessfullyWatched = false;
    SequenceHandle playAdTimeout;
    bool downloadingCustomVideos = false;
    bool downloadInFlight = false;
};
BOOST_DESCRIBE_STRUCT(AdManager, (Component), ())

} // namespace game
