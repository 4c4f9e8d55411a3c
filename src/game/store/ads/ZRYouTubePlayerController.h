#pragma once

#include "engine/media/VideoPlayer.h"
#include "game/store/ads/AdManager.h"
#include "game/ui/menus/ModalMenuController.h"
#include "game/ui/widgets/CircularProgress.h"

namespace game {

/// The modal menu "ZRYouTubePlayer": one of the game's own video ads, or the video at a plain address, on the whole
/// screen. An ad counts as watched once it has run for a while, has ended or has been tapped.
class ZRYouTubePlayerController final : public ModalMenuController {
public:
    static constexpr float SHOW_CLOSE_AT = 15;
    static constexpr float DEFAULT_VOLUME = 0.05f;

    Ref<VideoPlayer> videoPlayer;
    Ref<RectTransform> safeAreaPanel;
    Ref<SceneObject> closeButton;
    Ref<Image> progressImage;
    Ref<CircularProgress> progressCircle;

    /// Closes the overlay and reports the result, once.
    void CloseVideoPlayer();
    void OnVideoTouched();
    bool handleBackButton() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnShowComplete() override;

    void StartVideo();
    void FitSafeArea();
    Sequence CloseSoon();
    Sequence CheckThatVideoStarted();
    void OnVideoStarted();
    void OnVideoFinished();
    void VideoError(const std::string& message);
    void OnApplicationPause(bool paused);
    void LogStreamEvent(std::string_view name) const;
    void PerformCallback();

    std::optional<CustomAdShowing> customVideoAd;
    std::string videoURL;
    /// The overlay pauses and resumes the game's sound itself.
    bool handleMasterVolume = false;
    /// Off while the overlay hides all that it sees.
    Ref<Camera> mainCamera;
    bool videoWatchStatus = false;
};
BOOST_DESCRIBE_STRUCT(ZRYouTubePlayerController, (ModalMenuController),
                      (videoPlayer, safeAreaPanel, closeButton, progressImage, progressCircle, CloseVideoPlayer,
                       OnVideoTouched))

} // namespace game
