/*
 * Fits panels, canvases and a camera to the screen. The safe area is compared every frame, the
 * canvas match is chosen once at start, and the camera is fitted at start and whenever a rectangle
 * is handed to it.
 */
#include "game/ui/widgets/ScreenFitters.h"

#include "game/app/BF_Logger.h"
#include "game/app/display/OrientationManager.h"

namespace game {
namespace {

constexpr float kWideAspect = 1.75f;

} // namespace

REGISTER_COMPONENT(SafeAreaSetter)
REGISTER_COMPONENT(ZRCanvasMatchModeChanger)
REGISTER_COMPONENT(GUI3DCameraFitter)
REGISTER_COMPONENT(SetCameraFitter)

void SafeAreaSetter::OnStart()
{
    if (!_canvas)
        _canvas = Object().GetComponentInParent<Canvas>();
    if (!_panelSafeArea)
        _panelSafeArea = &RectTransform::Of(Object());
}

void SafeAreaSetter::OnUpdate()
{
    const Ref<OrientationManager> orientation = OrientationManager::Instance();
    if (!orientation || !orientation->hasSafeArea())
        return;
    const Rect safe = orientation->GetSafeArea();
    const Vec2 pixels = _canvas->PixelRect().size;
    // Anchors are fractions of the canvas: a safe area from 120 to 2280 on a height of 2400 gives
    // 0.05 and 0.95.
    const Anchors anchors{safe.min / pixels, safe.Max() / pixels};
    if (anchors.min != _panelSafeArea->AnchorMin() || anchors.max != _panelSafeArea->AnchorMax())
        _panelSafeArea->SetAnchors(anchors.min, anchors.max);
}

void ZRCanvasMatchModeChanger::OnStart()
{
    if (!_camera)
        _camera = Camera::Main();
    if (!_camera)
        return BF_Logger::LogAppTrace("ZRCanvasMatchModeChanger unable to find camera to scale");
    // 1920 by 1080 is about 1.78 and matches the height; 4 to 3 is about 1.33 and matches the
    // width.
    if (Canvas* canvas = Canvas::RootOf(Object()))
        canvas->mMatch = _camera->Aspect() > kWideAspect ? 1.0f : 0.0f;
}

void GUI3DCameraFitter::Fit()
{
    if (!mTargetRectTransform || !mTargetCamera)
        return;
    // The code below relies on corner 0 being the lower left, 2 the upper right and 3 the one
    // beneath it.
    const std::array<Vec3, 4> corners = mTargetRectTransform->WorldCorners();
    const auto onScreen = [this](Vec2 corner) {
        // Without an origin camera the corners already count as pixels.
        return (mOriginCamera ? Vec2(mOriginCamera->WorldToScreen({corner, 0})) : corner) / Display::Get().Size();
    };
    const Vec2 low = onScreen(corners[0]);
    mTargetCamera->mViewport = {low, onScreen(corners[2]) - low};
    // An orthographic size is half the visible height, so the camera sees as many world units as
    // the rectangle is high.
    mTargetCamera->mOrthographicSize = (corners[2].y - corners[3].y) / 2;

    Vec3 position = mTargetCamera->Object().Position();
    // Only the height follows the rectangle.
    position.y = mTargetRectTransform->Object().Position().y;
    mTargetCamera->Object().SetPosition(position);
}

void GUI3DCameraFitter::SetRectAndFit(RectTransform* rect)
{
    mTargetRectTransform = rect;
    Fit();
}

Sequence SetCameraFitter::HandOver()
{
    // The rectangle is measured at the hand-over, so waiting takes in changes made during the
    // frame of enabling.
    if (mSetAfterFrame)
        co_await NextFrame();
    if (const Ref<GUI3DCameraFitter> fitter = Object().GetWorld().FindComponent<GUI3DCameraFitter>())
        fitter->SetRectAndFit(&RectTransform::Of(Object()));
}

} // namespace game
