/*
 * Carries one ad request from its start to its answer. `ShowAd` and `ShowInterstitial` store the
 * ad's type and the caller's callback, try one of the game's own videos, and otherwise turn to the
 * mediation service with a timeout running. The overlay or the service's events then lead to
 * `PerformCallback`, which brings the sound back and answers the caller. There is one set of state
 * for all requests, so a new request replaces whatever was still waiting. The service's events
 * arrive only between `OnEnable` and `OnDisable`.
 */
#include "game/store/ads/AdManager.h"

#include "engine/device/AdService.h"
#include "engine/device/Application.h"
#include "game/app/BF_Logger.h"
#include "game/app/GameManager.h"
#include "game/app/SoundManager.h"
#include "game/store/analytics/AnalyticsManager.h"
#include "game/ui/menus/ModalMenuNavData.h"
#include "game/ui/navigation/NavigationManager.h"
#include "protocol/Settings.h"

namespace game {
namespace {

/// A reward may be reported just after its video has closed.
constexpr double kLateRewardSeconds = 0.25;
constexpr double kTrackingDialogSeconds = 0.5;

} // namespace

REGISTER_COMPONENT(AdManager)

void AdManager::Init()
{
    BF_Logger::LogAppTrace("AdManager:Init called");
    InitMediation();
}

Sequence AdManager::StartAppleTrackingDialog()
{
    co_await Seconds(kTrackingDialogSeconds);
    InitMediation();
}

void AdManager::InitMediation()
{
    AdService& service = AdService::Get();
    BF_Logger::LogAppTrace("AdManager: mediation version {}, engine version {}", AdService::kVersion,
                           Settings::Current().appVersion);
    // The integration check is left out of production builds.
    if (!EnvironmentParameters::IsProductionBuild())
        service.ValidateIntegration();
    BF_Logger::LogAppTrace("FB enableTracking: N/A for Android");
    service.Initialize(Settings::Current().services.adsAppKey, {AdUnit::RewardedVideo, AdUnit::Interstitial});
    // Tells `AreAdsAvailable` that it need not start the service itself. It records the attempt,
    // not its success.
    adMediationInitAttempted = true;
    service.LoadInterstitial();
}

bool AdManager::AreAdsAvailable()
{
    if (!adMediationInitAttempted) {
        BF_Logger::LogAppTrace("AdManager:AreAdsAvailable | mAdMediationActive was active but not initialized yet");
        InitMediation();
    }
    return AdService::Get().IsRewardedVideoAvailable();
}

void AdManager::ShowAd(BFM_Enums::AD_TYPE adTypeIn, Callback<bool> onResult)
{
    BeginRequest(adTypeIn, std::move(onResult));
    if (TryShowCustomAd(false))
        return;
    // This has to come before the show call: an event raised inside that call must find the
    // timeout running to stop it, and the watched flag already cleared.
    AwaitMediationAd();
    AdService::Get().ShowRewardedVideo(IS_DEFAULT_REWARD_AD);
    BF_Logger::LogAppTrace("AdManager:GlobalShowAd | Mediation ad was available");
}

void AdManager::ShowInterstitial(Callback<bool> onResult)
{
    BF_Logger::LogAppTrace("AdManager:ShowInterstitial entered");
    BeginRequest(BFM_Enums::AD_TYPE::Interstitial, std::move(onResult));
    AdService& service = AdService::Get();
    if (TryShowCustomAd(true)) {
        // The game's own video never reaches `OnInterstitialClosed`, where a mediation ad is
        // counted, so it is counted here.
        CountGameMode();
    } else if (service.IsInterstitialReady()) {
        BF_Logger::LogAppTrace("AdManager: Showing Forced Interstitial");
        AwaitMediationAd();
        service.ShowInterstitial();
    } else {
        BF_Logger::LogAppTrace("AdManager: No interstitial is ready. Rewarded video available: {}",
                               service.IsRewardedVideoAvailable());
        // Sets the service up again for a later request; the present one is refused straight away.
        service.Initialize(Settings::Current().services.adsAppKey, {AdUnit::Interstitial});
        Fail();
    }
}

void AdManager::BeginRequest(BFM_Enums::AD_TYPE type, Callback<bool> onResult)
{
    // Otherwise the timeout of an earlier request could answer the new caller.
    playAdTimeout.Stop();
    adTypeInProgress = type;
    callback = std::move(onResult);
    timedOut = false;
}

bool AdManager::TryShowCustomAd(bool callbackHandlesTransition)
{
    const std::optional<ZRCustomVideoAd> ad = HaveCustomAdToShow();
    if (!ad)
        return false;
    BF_Logger::LogAppTrace("AdManager:GlobalShowAd | Custom ad was available - {} - {}", ad->videoID, ad->videoUrl);
    SoundManager::PauseEverything();
    const ModalMenuNavData navData{.mainMenuPanelMovement = BFM_Enums::MenuPanelMovement::MENU_N_TOPBAR,
                                   .callbackHandlesTransition = callbackHandlesTransition};
    // The overlay answers through `PerformCallback` as the mediation events do. No timeout runs
    // for these videos.
    const NodeData data{{NodeKey::ModalMenuNavData, navData},
                        {NodeKey::ZRCustomVideoAd, CustomAdShowing{*ad, {this, &AdManager::PerformCallback}}}};
    NavigationManager::LoadMenuOverlay("ZRYouTubePlayer", false, data, true);
    return true;
}

void AdManager::AwaitMediationAd()
{
    // Without this, an ad that is closed early would report the success of the one before.
    adMediationSuccessfullyWatched = false;
    SoundManager::PauseEverything();
    playAdTimeout = StartSequence(TimeOutStart());
}

Sequence AdManager::TimeOutStart()
{
    co_await Seconds(GameManager::Instance()->serverConfigCache.GetCustomAdsTimeoutSeconds());
    // Set before the caller is told, since the caller may begin a new request from inside its
    // callback. `BeginRequest` clears the flag, and setting it afterwards would mark that new
    // request as timed out. The callback is kept for an ad that is watched late.
    timedOut = true;
    SoundManager::UnPauseEverything();
    callback(false);
}

void AdManager::PerformCallback(bool value)
{
    // All is put away first, since the caller may answer with its next request, or play a sound.
    const Callback<bool> caller = std::exchange(callback, nullptr);
    const bool alreadyRefused = std::exchange(timedOut, false);
    playAdTimeout.Stop();
    SoundManager::UnPauseEverything();
    // After a timeout the caller already has its false: a second false is dropped, and a true
    // still goes through.
    if (value || !alreadyRefused)
        caller(value);
}

void AdManager::Fail()
{
    // Reported first, because the caller's answer may start another request and change
    // `adTypeInProgress`.
    AnalyticsManager::AdFailed(adTypeInProgress);
    PerformCallback(false);
}

void AdManager::OnEnable()
{
    if (!IsRegistered())
        return;
    ListenToRewardedVideos();
    ListenToInterstitials();
    Application::Get().OnPause.Add(this, &AdManager::OnApplicationPause);
}

void AdManager::OnDisable()
{
    // Drops whatever this object has added to each event passed in. An event that is newly
    // listened to must be added to the lists below as well, or it would keep calling a disabled
    // object.
    const auto leave = [this](auto&... events) { (events.RemoveAll(this), ...); };
    AdService& ads = AdService::Get();
    leave(ads.OnRewardedVideoAvailabilityChanged, ads.OnRewardedVideoOpened, ads.OnRewardedVideoStarted,
          ads.OnRewardedVideoEnded, ads.OnRewardedVideoRewarded, ads.OnRewardedVideoClicked, ads.OnRewardedVideoClosed,
          ads.OnRewardedVideoShowFailed);
    leave(ads.OnInterstitialReady, ads.OnInterstitialLoadFailed, ads.OnInterstitialOpened,
          ads.OnInterstitialShowSucceeded, ads.OnInterstitialClicked, ads.OnInterstitialClosed,
          ads.OnInterstitialShowFailed, Application::Get().OnPause);
    // No answer can arrive any more, so nothing else would bring the sound back.
    if (std::exchange(callback, nullptr))
        SoundManager::UnPauseEverything();
}

void AdManager::OnApplicationPause(bool paused)
{
    AdService::Get().SetApplicationPaused(paused);
    // Runs on leaving and on returning, and the timeout is not started again. From then on the
    // answer rests on the service's events.
    playAdTimeout.Stop();
}

void AdManager::ListenToRewardedVideos()
{
    AdService& ads = AdService::Get();
    ads.OnRewardedVideoAvailabilityChanged.Add(this, [](bool value) {
        BF_Logger::LogAppTrace("AdManager: RewardedVideoAvailabilityChangedEvent, value = {}", value);
    });
    ads.OnRewardedVideoOpened.Add(this, [this] { OnMediationAdOpened("AdManager: RewardedVideoAdOpenedEvent"); });
    ads.OnRewardedVideoStarted.Add(this, [this] { OnMediationAdOpened("AdManager: RewardedVideoAdStartedEvent"); });
    ads.OnRewardedVideoEnded.Add(this, [] { BF_Logger::LogAppTrace("AdManager: RewardedVideoAdEndedEvent"); });
    ads.OnRewardedVideoRewarded.Add(this, [this](const AdPlacement& placement) {
        BF_Logger::LogAppTrace("AdManager: RewardedVideoAdRewardedEvent, amount = {} name = {}", placement.rewardAmount,
                               placement.rewardName);
        // The reward only marks the ad as watched. The caller hears of it when the video closes.
        adMediationSuccessfullyWatched = true;
        AnalyticsManager::WatchedAd(adTypeInProgress);
    });
    ads.OnRewardedVideoClicked.Add(this, [](const AdPlacement& placement) {
        BF_Logger::LogAppTrace("AdManager: RewardedVideoAdClickedEvent, name = {}", placement.rewardName);
    });
    ads.OnRewardedVideoClosed.Add(this, [this] {
        BF_Logger::LogAppTrace("AdManager: RewardedVideoAdClosedEvent.  Saved result was: {}",
                               adMediationSuccessfullyWatched);
        // The answer waits a moment, as the reward may still be on its way.
        StartSequence(RewardVideoAdClosedEventSequence());
    });
    ads.OnRewardedVideoShowFailed.Add(this, [this](const AdError& error) {
        BF_Logger::LogAppTrace("AdManager: RewardedVideoAdShowFailedEvent, code :  {}, description : {}", error.code,
                               error.description);
        Fail();
    });
}

void AdManager::ListenToInterstitials()
{
    AdService& ads = AdService::Get();
    ads.OnInterstitialReady.Add(this, [] { BF_Logger::LogAppTrace("AdManager: InterstitialAdReadyEvent"); });
    ads.OnInterstitialLoadFailed.Add(this, &AdManager::OnInterstitialLoadFailed);
    ads.OnInterstitialOpened.Add(this, [this] { OnMediationAdOpened("AdManager: InterstitialAdOpenedEvent"); });
    ads.OnInterstitialShowSucceeded.Add(this, [this] {
        BF_Logger::LogAppTrace("AdManager: InterstitialAdShowSucceededEvent");
        // Interstitials have no reward event, so being shown is what counts as watched.
        adMediationSuccessfullyWatched = true;
    });
    ads.OnInterstitialClicked.Add(this, [] { BF_Logger::LogAppTrace("AdManager: InterstitialAdClickedEvent"); });
    ads.OnInterstitialClosed.Add(this, &AdManager::OnInterstitialClosed);
    ads.OnInterstitialShowFailed.Add(this, [this](const AdError& error) {
        BF_Logger::LogAppTrace("AdManager: InterstitialAdShowFailedEvent{}, description : {}", error.code,
                               error.description);
        Fail();
    });
}

void AdManager::OnMediationAdOpened(std::string_view event)
{
    BF_Logger::LogAppTrace(event);
    // The timeout covers only the wait for the ad to open, not its length.
    playAdTimeout.Stop();
}

Sequence AdManager::RewardVideoAdClosedEventSequence()
{
    co_await Seconds(kLateRewardSeconds);
    BF_Logger::LogAppTrace("AdManager: RewardVideoAdClosedEventSequence.  Saved result was: {}",
                           adMediationSuccessfullyWatched);
    // The flag is read after the wait, so a reward that came in during that quarter of a second
    // counts.
    PerformCallback(adMediationSuccessfullyWatched);
}

void AdManager::OnInterstitialLoadFailed(const AdError& error)
{
    BF_Logger::LogAppTrace("AdManager: InterstitialAdLoadFailedEvent{}, description : {}", error.code,
                           error.description);
    // Interstitials load in the background, also while a rewarded video or one of the game's own is playing.
    if (adTypeInProgress == BFM_Enums::AD_TYPE::Interstitial && playAdTimeout.IsRunning())
        Fail();
    else
        AnalyticsManager::AdFailed(BFM_Enums::AD_TYPE::Interstitial);
}

void AdManager::OnInterstitialClosed()
{
    BF_Logger::LogAppTrace("AdManager: InterstitialAdClosedEvent");
    PerformCallback(adMediationSuccessfullyWatched);
    // The service is asked for the next interstitial as soon as this one is done, so that it can
    // be ready when `ShouldForceAd` asks.
    AdService::Get().LoadInterstitial();
    // Moves the count off the value at which the ad was due. With a threshold of 10 and a pace of
    // 3, it goes from 13 to 14; left at 13, the next check would force another ad at once.
    CountGameMode();
}

} // namespace game
