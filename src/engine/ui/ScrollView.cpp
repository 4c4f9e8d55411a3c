/*
 * Scrolls a content rectangle inside its parent by dragging, wheel and code. Input handlers set a
 * target, a speed or a wheel distance; OnLateUpdate measures the speed during a drag and, once it
 * is released, lets Coast carry the content on and spring it back from past the ends. Movement
 * goes through MoveTo, which also updates the thumb and raises OnValueChanged. While nothing
 * moves, Arrange holds the offset within the range after a change of size.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

/// The share of a fling's speed that is left after a second.
constexpr float kSpeedKeptPerSecond = 0.135f;
constexpr float kRestingSpeed = 4;
/// How much of a drag past the end the content follows.
constexpr float kOverdragShare = 0.35f;
/// Rates of exponential approach, per second.
constexpr float kSpringRate = 16;
constexpr float kWheelRate = 20;
constexpr float kSpeedSmoothingRate = 25;
constexpr float kUnitsPerNotch = 90;
constexpr float kCloseEnough = 0.25f;
constexpr float kShortestThumb = 0.1f;

// The share of a remaining distance to cover in this time. Being exponential, it gives the same
// path at any frame rate: at rate 20, 0.05 seconds cover 1 - 1/e, about 63%.
float Approach(float rate, float seconds)
{
    return 1 - std::exp(-rate * seconds);
}

/// An offset grows as the content moves left and up.
Vec2 AsOffset(Vec2 contentMove)
{
    return {-contentMove.x, contentMove.y};
}

} // namespace

REGISTER_COMPONENT(ScrollView)

RectTransform& ScrollView::Viewport() const
{
    return RectTransform::Of(*mContent->Object().Parent());
}

Vec2 ScrollView::Range() const
{
    return glm::max(mContent->Size() - Viewport().Size(), 0.0f);
}

Vec2 ScrollView::Offset() const
{
    const Rect view = Viewport().LocalRect();
    const Rect content = mContent->LocalRect();
    const Vec2 position = mContent->Object().LocalPosition();
    // Compares the upper left corners, so 0 means that they coincide, and content whose top is 30
    // units above the viewport's has a vertical offset of 30.
    return AsOffset(position + Vec2(content.min.x - view.min.x, content.Max().y - view.Max().y));
}

void ScrollView::SetOffset(Vec2 offset)
{
    // The range depends on both sizes, so pending layout has to be done before the offset is
    // clamped to it.
    ForceLayout();
    StopMovement();
    MoveTo(Held(offset));
}

Vec2 ScrollView::NormalizedPosition() const
{
    const Vec2 range = Range();
    const Vec2 offset = Offset();
    // Offsets grow downwards but the normalised y grows upwards. An axis with nothing to scroll
    // reports its left or top end, which also avoids dividing by zero.
    return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? 1 - offset.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    ForceLayout();
    SetOffset(Vec2(position.x, 1 - position.y) * Range());
}

void ScrollView::StopMovement()
{
    mOffsetSpeed = mWheelDistance = {};
}

bool ScrollView::ClaimsDrag(const PointerEvent& event) const
{
    const Vec2 way = glm::abs(event.position - event.pressPosition);
    // A drag across the view's own axis is left to an enclosing ScrollView, if there is one.
    const bool alongOwnAxis = way.x > way.y ? mHorizontal : mVertical;
    const SceneObject* parent = Object().Parent();
    return alongOwnAxis || !parent || !parent->GetComponentInParent<ScrollView>();
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    mDragging = ClaimsDrag(event);
    if (!mDragging)
        return;
    StopMovement();
    mMoving = true;
    // Steps back by this event's own movement, so that the content follows that part of the drag
    // as well.
    mDragStartPoint = Viewport().ScreenToLocal(event.position - event.delta);
    mDragStartOffset = mOffsetLastFrame = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (!mDragging)
        return;
    const Vec2 wanted = mDragStartOffset + AsOffset(Viewport().ScreenToLocal(event.position) - mDragStartPoint);
    // Inside the range both values are equal and the content follows exactly; 100 units past the
    // end it moves only 35.
    MoveTo(glm::mix(Held(wanted), wanted, kOverdragShare));
}

void ScrollView::OnWheel(const PointerEvent& event)
{
    // A view that scrolls only sideways takes the vertical wheel as sideways movement.
    const Vec2 notches = mVertical ? Vec2(event.delta.x, -event.delta.y) : Vec2(event.delta.x - event.delta.y, 0);
    mOffsetSpeed = {};
    // The target is clamped together with what is still to be covered, so notches do not pile up
    // at the end: at offset 150 of 200, one notch of 90 leaves a distance of 50.
    mWheelDistance = (Held(Offset() + mWheelDistance + notches * kUnitsPerNotch) - Offset()) * Axes();
    mMoving = true;
}

void ScrollView::OnCreate()
{
    Arranger::OnCreate();
    for (RectTransform* rect : {mContent.Get(), &Viewport()})
        rect->OnResized.Add(this, [this] { UiSystem::Of(*this).QueueArrangers(Object()); });
}

void ScrollView::OnDisable()
{
    Arranger::OnDisable();
    mDragging = mMoving = false;
    StopMovement();
}

void ScrollView::OnLateUpdate()
{
    const float seconds = Time::UnscaledDelta();
    if (!mMoving || seconds <= 0)
        return;
    if (!mDragging)
        return Coast(seconds);
    const Vec2 speed = (Offset() - mOffsetLastFrame) / seconds;
    mOffsetLastFrame = Offset();
    // Blending over several frames keeps a single uneven one from deciding the speed of the fling.
    if (mInertia)
        mOffsetSpeed = glm::mix(mOffsetSpeed, speed, Approach(kSpeedSmoothingRate, seconds));
}

void ScrollView::Coast(float seconds)
{
    const Vec2 wheelStep = mWheelDistance * Approach(kWheelRate, seconds);
    mWheelDistance -= wheelStep;
    Vec2 offset = Offset() + wheelStep + mOffsetSpeed * seconds;
    mOffsetSpeed *= std::pow(kSpeedKeptPerSecond, seconds);

    // Past an end, the spring takes back a share of the excess each frame, while the speed is
    // damped at twice that rate.
    const Vec2 excess = (offset - Held(offset)) * Axes();
    const float spring = Approach(kSpringRate, seconds);
    offset -= excess * spring;
    mOffsetSpeed *= 1.0f - Vec2(excess.x != 0, excess.y != 0) * Approach(2 * kSpringRate, seconds);

    mMoving =
        glm::length(mOffsetSpeed) > kRestingSpeed || glm::length(excess) + glm::length(mWheelDistance) > kCloseEnough;
    if (!mMoving) {
        // Covers the small remainder at once, so that the view rests exactly on its target and
        // within the range.
        offset = Held(offset + mWheelDistance);
        StopMovement();
    }
    MoveTo(offset);
}

void ScrollView::Arrange()
{
    // Clamping during a movement would cancel the overdrag and the spring.
    if (!mMoving)
        MoveTo(Held(Offset()));
    ShowThumb();
}

Vec2 ScrollView::Held(Vec2 offset) const
{
    return glm::clamp(offset, Vec2(0), Range());
}

void ScrollView::MoveTo(Vec2 offset)
{
    const Vec2 move = AsOffset(offset - Offset()) * Axes();
    if (move == Vec2(0))
        return;
    mContent->SetAnchoredPosition(mContent->AnchoredPosition() + move);
    ShowThumb();
    OnValueChanged.Raise(NormalizedPosition());
}

void ScrollView::ShowThumb()
{
    if (!mThumb)
        return;
    const int axis = mVertical ? 1 : 0;
    const bool scrolls = Range()[axis] > kCloseEnough;
    mThumb->SetEnabled(scrolls);
    if (!scrolls)
        return;
    const float length = std::max(Viewport().Size()[axis] / mContent->Size()[axis], kShortestThumb);
    Vec2 min(0);
    Vec2 max(1);
    // With a viewport of 300 and content of 1200 the length is 0.25, and at the top of the list
    // the thumb spans 0.75 to 1. Clamping keeps it on its track during an overdrag.
    min[axis] = Clamp01(NormalizedPosition()[axis]) * (1 - length);
    max[axis] = min[axis] + length;
    mThumb->GetRect().SetAnchors(min, max);
}

} // namespace engine
