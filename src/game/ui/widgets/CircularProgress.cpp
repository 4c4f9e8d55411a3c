/*
 * Shows and hides a busy spinner, on direct calls or, unless told to ignore them, on the central
 * progress events. Showing raises the canvas above the others, moves the spinner over its target
 * and starts the ring; hiding stops the ring and disables the canvas. Enabling and disabling the
 * component both reset it to hidden.
 */
#include "game/ui/widgets/CircularProgress.h"

#include "engine/ui/UiTweens.h"
#include "game/app/CentralDispatch.h"
#include "game/ui/widgets/CanvasOrder.h"

namespace game {
namespace {

constexpr float kFullestRing = 0.993f;
constexpr float kFillSeconds = 1.5f;

} // namespace

REGISTER_COMPONENT(CircularProgress)

void CircularProgress::OnEnable()
{
    if (!ignoreCentralDispatch) {
        CentralDispatch::OnProgressNeeded.Add(this, &CircularProgress::showProcessing);
        CentralDispatch::OnProgressDone.Add(this, &CircularProgress::doneProcessing);
    }
    doneProcessing();
}

void CircularProgress::OnDisable()
{
    CentralDispatch::OnProgressNeeded.RemoveAll(this);
    CentralDispatch::OnProgressDone.RemoveAll(this);
    doneProcessing();
}

void CircularProgress::showProcessing(SceneObject* target)
{
    BringToFront();
    MoveOver(target);
    if (circleOutline)
        Spin();
}

void CircularProgress::doneProcessing()
{
    if (circleOutline) {
        // The endless tween has to die first, or it would go on writing the fill amount.
        KillTweens(circleOutline);
        circleOutline->SetFillAmount(0);
    }
    progressCanvas->SetEnabled(false);
}

void CircularProgress::BringToFront()
{
    std::vector<Ref<Canvas>> others = CanvasesToCover();
    // The bars do not count: with a menu at 5 and "TopBar" at 20, the spinner gets 6 and stays
    // below the bar.
    std::erase_if(others, [](const Canvas* canvas) { return IsNamedOneOf(*canvas, {"TopBar", "BottomBar"}); });
    progressCanvas->SetSortingOrder(OrderInFrontOf(others));
    progressCanvas->SetEnabled(true);
    if (ignoreCentralDispatch && !progressCanvas->IsRoot())
        progressCanvas->GetRect().FillParent();

    const Ref<Canvas> front = Frontmost(others);
    // Takes over the front canvas's mode and camera, except from an exciter canvas that has no
    // camera.
    if (front && (front->GetCamera() || front->Name() != CanvasName::kExciter)) {
        progressCanvas->mMode = front->Mode();
        progressCanvas->mCamera = front->GetCamera();
        progressCanvas->Fit();
    }
}

void CircularProgress::MoveOver(SceneObject* target)
{
    RectTransform& rect = RectTransform::Of(*spinner);
    rect.SetAnchoredPosition({0, 0});
    // One that is part of a panel stays in the middle of it, wherever that slides.
    if (!target || Object().IsWithin(*target))
        return;
    const Ref<RectTransform> area = target->GetComponent<RectTransform>();
    // Goes through screen pixels, since the target may be on another canvas or in the world.
    const Vec2 pixel = area ? area->ScreenRect().Center() : progressCanvas->WorldToScreen(target->Position());
    spinner->SetPosition(progressCanvas->ScreenToWorld(pixel, *spinner));
}

void CircularProgress::Spin()
{
    KillTweens(circleOutline);
    circleOutline->SetFillAmount(0);
    circleOutline->mFillClockwise = true;
    // Fills for 1.5 seconds and empties for 1.5. Flipping the direction at each turn makes the
    // ring empty onward round the circle instead of backing up the way it came.
    TweenFill(*circleOutline, kFullestRing, kFillSeconds)
        .Ease(Ease::Linear)
        .Loops(Tween::kForever, TweenLoop::Yoyo)
        .OnLoop(this, [this] { circleOutline->mFillClockwise = !circleOutline->mFillClockwise; });
}

} // namespace game
