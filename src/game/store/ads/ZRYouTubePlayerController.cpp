/*
 * Plays one video over the whole screen and tells the ad's callback whether it counted as watched.
 * OnCreate takes the ad or a plain address from the navigation data, OnStart begins playback, and
 * from then on the player's events and OnUpdate drive the overlay. The end of the video, an error,
 * a timeout, a missing address and the back button all lead to CloseVideoPlayer, which undoes the
 * changes to sound and camera before the callback runs. What happens on the way is gathered in
 * videoWatchStatus, which is read only for that callback.
 */
#include "game/store/ads/ZRYouTubePlayerController.h"

#include "engine/animation/Tween.h"
#include "engine/device/Application.h"
#include "engine/device/LinkOpener.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/SoundManager.h"
#include "game/app/display/OrientationManager.h"
#include "game/store/analytics/AnalyticsManager.h"
#include "game/ui/navigation/NavigationManager.h"

namespace game {
namespace {

constexpr double kGiveUpSeconds = 1;
constexpr float kSafeAreaSeconds = 0.4f;

/// What analytics call a video: a stream by its address, and a file by its name.
std::string ReportedName(const std::string& address)
{
    // A file at /ads/a.mp4 is reported as a.mp4. An address without a slash stays whole, because
    // npos + 1 wraps to 0.
    return AdManager::IsStreamed(address) ? address : address.substr(address.rfind('/') + 1);
}

} // namespace

REGISTER_COMPONENT(ZRYouTubePlayerController)

void ZRYouTubePlayerController::OnCreate()
{
    customVideoAd = NavigationManager::GetNodeValue<CustomAdShowing>(NodeKey::ZRCustomVideoAd);
    // An ad takes precedence over a plain address. With neither, the address stays empty and
    // OnStart closes the overlay after a short wait.
    videoURL = customVideoAd ? AdManager::GetURLToShow(*customVideoAd)
                             : NavigationManager::GetNodeValue<std::string>(NodeKey::VideoURL).value_or("");
    handleMasterVolume = NavigationManager::HasNodeDataSpecificKey(NodeKey::HandleVolume);
    // Hidden until OnUpdate has seen enough of the video play.
    closeButton->SetActive(false);
}

void ZRYouTubePlayerController::OnEnable()
{
    videoPlayer->OnStarted.Add(this, &ZRYouTubePlayerController::OnVideoStarted);
    videoPlayer->OnFinished.Add(this, &ZRYouTubePlayerController::OnVideoFinished);
    videoPlayer->OnError.Add(this, &ZRYouTubePlayerController::VideoError);
    Application::Get().OnPause.Add(this, &ZRYouTubePlayerController::OnApplicationPause);
}

void ZRYouTubePlayerController::OnDisable()
{
    videoPlayer->OnStarted.RemoveAll(this);
    videoPlayer->OnFinished.RemoveAll(this);
    videoPlayer->OnError.RemoveAll(this);
    Application::Get().OnPause.RemoveAll(this);
}

void ZRYouTubePlayerController::OnStart()
{
    NavigationManager::EndTransition();
    // The screen that asked for the ad waits behind a spinner, which would turn on top of the video.
    CentralDispatch::OnProgressDone.Raise();
    Init();
    progressCircle->showProcessing();
    if (videoURL.empty())
        StartSequence(CloseSoon());
    else
        StartVideo();
}

void ZRYouTubePlayerController::OnShowComplete()
{
    ModalMenuController::OnShowComplete();
    // Kept so that PerformCallback turns on the same camera again. Without a main camera both
    // steps are skipped.
    mainCamera = Camera::Main();
    if (mainCamera)
        mainCamera->SetEnabled(false);
}

void ZRYouTubePlayerController::StartVideo()
{
    FitSafeArea();
    if (handleMasterVolume)
        SoundManager::PauseEverything();
    // A plain address brings no volume of its own, so it gets the default.
    videoPlayer->mVolume = customVideoAd ? customVideoAd->volume : DEFAULT_VOLUME;
    videoPlayer->Play(videoURL);
    LogStreamEvent("AddressReady");
    AnalyticsManager::ShowCustomAd(ReportedName(videoURL));
    StartSequence(CheckThatVideoStarted());
}

void ZRYouTubePlayerController::FitSafeArea()
{
    const Ref<OrientationManager> orientation = OrientationManager::Instance();
    if (!orientation || !orientation->hasSafeArea() || orientation->CurrentOrientation() != ScreenOrientation::Portrait)
        return;
    // Anchors are fractions of the screen, so a safe area that ends at 2160 on a display 2400 high
    // gives 0.9. Only the top edge is moved in.
    const float top = orientation->GetSafeArea().Max().y / float(Display::Get().Height());
    TweenValue(*safeAreaPanel, safeAreaPanel->AnchorMax(), {1, top}, kSafeAreaSeconds,
               [panel = safeAreaPanel](Vec2 upper) {
                   panel->SetAnchors({0, 0}, upper);
               });
}

// Takes the place of playback when there is no address. The callback then gets false, unless the
// ad was tapped during the wait.
Sequence ZRYouTubePlayerController::CloseSoon()
{
    co_await Seconds(kGiveUpSeconds);
    CloseVideoPlayer();
}

Sequence ZRYouTubePlayerController::CheckThatVideoStarted()
{
    const int seconds = GameManager::Instance()->serverConfigCache.GetCustomAdsTimeoutSeconds();
    co_await Seconds(seconds);
    // A frame count above zero shows that the player has opened the video, so the timeout only
    // hits one that never got that far.
    if (videoPlayer->FrameCount() > 0)
        co_return;
    BF_Logger::LogError("ZRYouTubePlayerController:CheckThatVideoStarted timed out | duration was:{}", seconds);
    AnalyticsManager::RegisterCustomAdError(ReportedName(videoURL));
    CloseVideoPlayer();
}

void ZRYouTubePlayerController::OnUpdate()
{
    // Until the video is open there is no progress to show, and the division below would be by
    // zero.
    if (videoPlayer->FrameCount() == 0)
        return;
    const auto frame = double(videoPlayer->Frame());
    progressImage->SetFillAmount(float(frame / double(videoPlayer->FrameCount())));
    // Frame over frame rate is the position in seconds. At 30 frames a second, frame 450 is
    // exactly 15 and not yet enough, while frame 451 is. The ad counts as watched from the moment
    // the button appears, so closing with it still reports true.
    if (!closeButton->IsActive() && frame / videoPlayer->FrameRate() > SHOW_CLOSE_AT) {
        videoWatchStatus = true;
        closeButton->SetActive(true);
    }
}

void ZRYouTubePlayerController::OnVideoStarted()
{
    LogStreamEvent("ReadyToStart");
    progressCircle->doneProcessing();
    LogStreamEvent("VideoStarted");
}

void ZRYouTubePlayerController::OnVideoFinished()
{
    LogStreamEvent("VideoFinished");
    // A video too short to bring up the close button counts as watched through this line.
    videoWatchStatus = true;
    CloseVideoPlayer();
}

void ZRYouTubePlayerController::VideoError(const std::string& message)
{
    BF_Logger::LogError("ZRYouTubePlayerController:VideoError | {}", message);
    AnalyticsManager::RegisterCustomAdError(ReportedName(videoURL));
    CloseVideoPlayer();
}

void ZRYouTubePlayerController::OnVideoTouched()
{
    if (!customVideoAd || !customVideoAd->HasTarget())
        return;
    LinkOpener::Get().Open(customVideoAd->GetTargetURL());
    AnalyticsManager::TouchedCustomAd(ReportedName(videoURL));
    // The tap alone is enough, even if the overlay is closed right afterwards. The video itself is
    // not stopped here.
    videoWatchStatus = true;
}

void ZRYouTubePlayerController::OnApplicationPause(bool paused)
{
    videoPlayer->SetPaused(paused);
    LogStreamEvent(paused ? "VideoPaused" : "VideoResumed");
}

void ZRYouTubePlayerController::LogStreamEvent(std::string_view name) const
{
    // Only streams are traced; a video played from a file leaves no such lines.
    if (AdManager::IsStreamed(videoURL))
        BF_Logger::LogAppTrace("ZRYouTubePlayerController:  {}", name);
}

bool ZRYouTubePlayerController::handleBackButton()
{
    // Works before the close button has appeared, in which case the callback gets whatever status
    // has been reached so far.
    CloseVideoPlayer();
    return true;
}

void ZRYouTubePlayerController::CloseVideoPlayer()
{
    // Several triggers can arrive for one video, such as an error and then the timeout. The first
    // one wins, so the sound is resumed and the callback called just once.
    if (IsClosing())
        return;
    progressCircle->doneProcessing();
    if (handleMasterVolume)
        SoundManager::UnPauseEverything();
    videoPlayer->Stop();
    // `Close` is dropped during a transition, and the end of a video does not come twice.
    NavigationManager::EndTransition();
    Close();
    PerformCallback();
}

void ZRYouTubePlayerController::PerformCallback()
{
    if (mainCamera)
        mainCamera->SetEnabled(true);
    // The callback is optional: the debug list opens ads without one.
    if (customVideoAd && customVideoAd->callback) {
        BF_Logger::LogAppTrace("ZRYouTubePlayerController:PerformCallback | callback was available");
        customVideoAd->callback(videoWatchStatus);
    }
}

} // namespace game
