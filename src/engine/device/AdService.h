#pragma once

#include "engine/scene/World.h"

#include <set>

namespace engine {

class DeviceSheet;

enum class AdUnit { RewardedVideo, Interstitial };

struct AdError {
    int code = 0;
    std::string description;
};

struct AdPlacement {
    std::string name;
    std::string rewardName;
    int rewardAmount = 0;
};

/// Stands in for an ad-mediation service. Its one advertisement is a test card that can be closed at any time. Every
/// event is raised in a later frame than the call that led to it.
class AdService final : public Tracked {
public:
    static constexpr std::string_view kVersion = "test card 1";
    static constexpr double kRewardedSeconds = 5;

    /// How the pretended network behaves: `NoFill` has nothing to show, and `Slow` opens an ad only after half a
    /// minute.
    enum class Supply { Normal, NoFill, Slow };

    explicit AdService(World&) {}
    static AdService& Get() { return World::Current().Get<AdService>(); }

    /// Adds the units to those in use. A rewarded video then loads by itself.
    void Initialize(std::string_view appKey, std::initializer_list<AdUnit> units);
    /// Logs what an ad would lack.
    void ValidateIntegration() const;
    void SetSupply(Supply supply);
    /// An ad does not run on while the app is in the background.
    void SetApplicationPaused(bool paused) { mInterrupted |= paused; }

    bool IsRewardedVideoAvailable() const { return mRewardedAvailable; }
    void ShowRewardedVideo(std::string placementName);

    void LoadInterstitial();
    bool IsInterstitialReady() const { return mInterstitialReady; }
    void ShowInterstitial();

    Event<bool> OnRewardedVideoAvailabilityChanged;
    Event<> OnRewardedVideoOpened;
    Event<> OnRewardedVideoStarted;
    Event<> OnRewardedVideoEnded;
    Event<const AdPlacement&> OnRewardedVideoRewarded;
    Event<const AdPlacement&> OnRewardedVideoClicked;
    Event<> OnRewardedVideoClosed;
    Event<const AdError&> OnRewardedVideoShowFailed;

    Event<> OnInterstitialReady;
    Event<const AdError&> OnInterstitialLoadFailed;
    Event<> OnInterstitialOpened;
    Event<> OnInterstitialShowSucceeded;
    Event<> OnInterstitialClicked;
    Event<> OnInterstitialClosed;
    Event<const AdError&> OnInterstitialShowFailed;

private:
    bool CanLoad(AdUnit unit) const { return mUnits.contains(unit) && mSupply != Supply::NoFill; }
    void SetRewardedAvailable(bool available);
    Sequence LoadRewardedVideo();
    Sequence FetchInterstitial();
    Sequence RunRewardedVideo(AdPlacement placement);
    Sequence RunInterstitial();
    Sequence OpenCard(std::string body, Callback<> onClicked);
    Sequence CountDown();
    bool IsCardOpen() const;

    std::set<AdUnit> mUnits;
    Supply mSupply = Supply::Normal;
    bool mRewardedAvailable = false;
    bool mInterstitialReady = false;
    /// The app was paused since the last frame.
    bool mInterrupted = false;
    Ref<DeviceSheet> mCard;
};

} // namespace engine
