/*
 * Runs both kinds of ad as sequences that share one card and raise events along the way. A show
 * request waits a frame, is refused if nothing is ready or a card is open, and otherwise opens the
 * card and polls it each frame until it is closed. A rewarded video then loads its successor by
 * itself, while an interstitial is fetched only on request.
 */
#include "engine/device/AdService.h"

#include "engine/content/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceSheet.h"

namespace engine {
namespace {

constexpr double kLoadSeconds = 0.5;
constexpr double kOpenSeconds = 0.2;
constexpr double kSlowOpenSeconds = 30;

const AdError kNoFill{1, "There is no ad to show"};

Localization& Texts()
{
    return World::Current().Get<Localization>();
}

std::string CountdownText(double secondsLeft)
{
    // Rounded up, so 4.3 seconds left reads as 5 and the count does not show 0 while time remains.
    return Texts().Get("TestAdRewarded", int(std::ceil(secondsLeft)));
}

} // namespace

void AdService::Initialize(std::string_view appKey, std::initializer_list<AdUnit> units)
{
    // Units are added only below, so without a successful call CanLoad stays false and every load
    // finds nothing.
    if (appKey.empty())
        return Log::Warning("No ads will load, since the application key is empty");
    mUnits.insert(units);
    LoadRewardedVideo().Start(this);
}

void AdService::ValidateIntegration() const
{
    Guarded("The test card", [] { World::Current().Assets().LoadTemplate(DeviceSheet::kTemplate); });
}

void AdService::SetSupply(Supply supply)
{
    mSupply = supply;
    // This can only take readiness away. Going back to a normal supply does not make an
    // interstitial ready; that takes a new fetch.
    mInterstitialReady &= CanLoad(AdUnit::Interstitial);
    LoadRewardedVideo().Start(this);
}

void AdService::SetRewardedAvailable(bool available)
{
    if (std::exchange(mRewardedAvailable, available) != available)
        OnRewardedVideoAvailabilityChanged.Raise(available);
}

Sequence AdService::LoadRewardedVideo()
{
    co_await RealSeconds(kLoadSeconds);
    // Asked after the wait, so a supply that changed in the meantime counts.
    SetRewardedAvailable(CanLoad(AdUnit::RewardedVideo));
}

void AdService::ShowRewardedVideo(std::string placementName)
{
    RunRewardedVideo({std::move(placementName), "Reward", 1}).Start(this);
}

Sequence AdService::RunRewardedVideo(AdPlacement placement)
{
    co_await NextFrame();
    if (!mRewardedAvailable || IsCardOpen()) {
        OnRewardedVideoShowFailed.Raise(kNoFill);
        co_return;
    }
    // Used up before the card opens. While OpenCard waits, IsCardOpen is still false, so this flag
    // is what turns a second request away.
    SetRewardedAvailable(false);
    const Callback<> onClicked(this, [this, placement] { OnRewardedVideoClicked.Raise(placement); });
    co_await OpenCard(CountdownText(kRewardedSeconds), onClicked);
    OnRewardedVideoOpened.Raise();
    OnRewardedVideoStarted.Raise();
    // The next video may become available while this card still shows; the IsCardOpen test above
    // then refuses it.
    LoadRewardedVideo().Start(this);

    co_await CountDown();
    // CountDown also ends when the card is closed early. Only a card that is still open shows that
    // the full time has passed and earns the reward.
    if (IsCardOpen()) {
        mCard->SetBody(Texts().Get("TestAdFinished"));
        OnRewardedVideoEnded.Raise();
        OnRewardedVideoRewarded.Raise(placement);
    }
    while (IsCardOpen())
        co_await NextFrame();
    OnRewardedVideoClosed.Raise();
}

Sequence AdService::CountDown()
{
    for (double left = kRewardedSeconds; left > 0 && IsCardOpen();) {
        mCard->SetBody(CountdownText(left));
        co_await NextFrame();
        // The first frame after a pause is left out, since its unscaled delta can span the whole
        // time away and would use up the countdown at once.
        if (!std::exchange(mInterrupted, false))
            left -= Time::UnscaledDelta();
    }
}

void AdService::LoadInterstitial()
{
    FetchInterstitial().Start(this);
}

Sequence AdService::FetchInterstitial()
{
    co_await RealSeconds(kLoadSeconds);
    mInterstitialReady = CanLoad(AdUnit::Interstitial);
    if (mInterstitialReady)
        OnInterstitialReady.Raise();
    else
        OnInterstitialLoadFailed.Raise(kNoFill);
}

void AdService::ShowInterstitial()
{
    RunInterstitial().Start(this);
}

Sequence AdService::RunInterstitial()
{
    co_await NextFrame();
    // The card is tested first, so a refusal because of an open card does not use up the
    // interstitial that is ready.
    if (IsCardOpen() || !std::exchange(mInterstitialReady, false)) {
        OnInterstitialShowFailed.Raise(kNoFill);
        co_return;
    }
    const Callback<> onClicked(this, [this] { OnInterstitialClicked.Raise(); });
    co_await OpenCard(Texts().Get("TestAdInterstitial"), onClicked);
    OnInterstitialOpened.Raise();
    OnInterstitialShowSucceeded.Raise();
    while (IsCardOpen())
        co_await NextFrame();
    OnInterstitialClosed.Raise();
}

Sequence AdService::OpenCard(std::string body, Callback<> onClicked)
{
    co_await RealSeconds(mSupply == Supply::Slow ? kSlowOpenSeconds : kOpenSeconds);
    if (IsCardOpen())
        mCard->Close();
    mCard = DeviceSheet::Show(Texts().Get("TestAdTitle"), std::move(body), {{"CloseAd", Texts().Get("TestAdClose")}});
    mCard->OnTouched.Add(std::move(onClicked));
}

bool AdService::IsCardOpen() const
{
    return mCard && mCard->IsActiveAndEnabled();
}

} // namespace engine
