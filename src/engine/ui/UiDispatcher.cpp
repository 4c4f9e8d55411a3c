/*
 * Turns the frame's input events into calls on the objects under the pointer, and passes the
 * remaining events to the focused text field. A press records what it hit and which object handles
 * it; moving past the threshold turns it into a drag, and the release ends both. Handlers are
 * sought from the hit object upwards through its parents and called through Tell.
 */
#include "engine/ui/UiDispatcher.h"

#include "engine/core/Log.h"
#include "engine/device/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Each reference is tested just before its call, since an earlier handler may have destroyed a
// later one.
template <class Handler, class Call>
void Tell(const std::vector<Ref<Handler>>& handlers, Call call, const PointerEvent& event)
{
    for (const Ref<Handler>& handler : handlers) {
        if (handler)
            Guarded("a pointer event", [&] { (handler.Get()->*call)(event); });
    }
}

} // namespace

REGISTER_COMPONENT(UiDispatcher)
REGISTER_COMPONENT(PointerEvents)

UiDispatcher& UiDispatcher::Current()
{
    return World::Current().Get<UiSystem>().Dispatcher();
}

void UiDispatcher::OnCreate()
{
    UiSystem::Of(*this).Add(*this);
}

Ref<SceneObject> UiDispatcher::HitTest(Vec2 pixel) const
{
    const std::vector<PlacedWidget> placed = UiSystem::Of(*this).Collect();
    // Walked backwards because the list runs from back to front.
    for (auto one = placed.rbegin(); one != placed.rend(); ++one) {
        const bool listens = one->state.catchesPointer && (IsActiveAndEnabled() || one->state.takesInputAlways);
        if (!listens || !one->widget->CatchesPointer())
            continue;
        const Rect bounds = one->VisibleScreenRect();
        RectTransform& rect = one->widget->GetRect();
        // Screen bounds are upright, so a rotated widget also needs the test in its own space,
        // which turns away the empty corners.
        if (!bounds.IsEmpty() && bounds.Contains(pixel) && rect.LocalRect().Contains(rect.ScreenToLocal(pixel)))
            return &rect.Object();
    }
    return nullptr;
}

Ref<SceneObject> UiDispatcher::Hovered() const
{
    return HitTest(Object().GetWorld().Get<Input>().PointerPosition());
}

void UiDispatcher::Dispatch(const Input& input)
{
    using Kind = InputEvent::Kind;
    // A wheel event carries its notches in position, so the place comes from the input. The
    // focused field is looked up per event, as the one before may have moved the focus.
    for (const InputEvent& event : input.Events()) {
        if (event.kind == Kind::PointerMove)
            Move(event.position);
        else if (event.kind == Kind::PointerDown)
            Press(event.position);
        else if (event.kind == Kind::PointerUp)
            Release(event.position);
        else if (event.kind == Kind::Wheel)
            Turn(input.PointerPosition(), event.position);
        else if (const Ref<TextField> field = UiSystem::Of(*this).mFocused)
            field->Take(event);
    }
}

PointerEvent UiDispatcher::EventAt(Vec2 pixel) const
{
    // The step is measured from mLastPosition, so Move calls this before updating it, while Press
    // sets it first and gets a step of zero.
    return {pixel, pixel - mLastPosition, mPressPosition, HitTest(pixel)};
}

void UiDispatcher::Hover(const PointerEvent& event)
{
    std::vector<Ref<HoverHandler>> hovering;
    for (SceneObject* object = event.hit; object; object = object->Parent())
        std::ranges::move(HandlersOn<HoverHandler>(object), std::back_inserter(hovering));
    const auto without = [](std::vector<Ref<HoverHandler>> all, const std::vector<Ref<HoverHandler>>& others) {
        std::erase_if(all, [&](HoverHandler* one) { return std::ranges::count(others, one, &Ref<HoverHandler>::Get); });
        return all;
    };
    const std::vector<Ref<HoverHandler>> before = std::exchange(mHovering, hovering);
    // Only differences are told, exits first. Going from one button to another in the same panel,
    // the panel hears nothing.
    Tell(without(before, hovering), &HoverHandler::OnPointerExit, event);
    Tell(without(hovering, before), &HoverHandler::OnPointerEnter, event);
}

void UiDispatcher::Press(Vec2 pixel)
{
    mPressPosition = mLastPosition = pixel;
    const PointerEvent event = EventAt(pixel);
    Hover(event);
    mGrabbed = event.hit;
    mPressed = NearestWith<PressHandler>(event.hit);
    // A press elsewhere takes the focus from the field, and its mOnEndEdit comes before the new
    // OnPointerDown.
    if (const Ref<TextField> field = UiSystem::Of(*this).mFocused; field && &field->Object() != mPressed)
        field->Unfocus();
    Tell(HandlersOn<PressHandler>(mPressed), &PressHandler::OnPointerDown, event);
}

void UiDispatcher::Move(Vec2 pixel)
{
    const PointerEvent event = EventAt(pixel);
    mLastPosition = pixel;
    Hover(event);
    // BeginDrag empties mGrabbed, so a press becomes a drag once at most. At a threshold of 10, a
    // distance of exactly 10 is not yet a drag.
    if (mGrabbed && glm::distance(pixel, mPressPosition) > float(mDragThreshold))
        BeginDrag(event);
    Tell(std::vector(mDragged), &DragHandler::OnDrag, event);
}

void UiDispatcher::BeginDrag(const PointerEvent& event)
{
    SceneObject* object = std::exchange(mGrabbed, nullptr);
    for (; object; object = object->Parent()) {
        const std::vector<Ref<DragHandler>> handlers = HandlersOn<DragHandler>(object);
        mDragged.insert(mDragged.end(), handlers.begin(), handlers.end());
        // Handlers passed on the way up join the drag too; the walk ends at the first object that
        // claims it.
        if (std::ranges::any_of(handlers, [&](DragHandler* handler) { return handler->ClaimsDrag(event); }))
            break;
    }
    // When another object claims the drag, as a scroll view may from a button within it, the
    // pressed one gets OnPointerUp now and no click later. An object that claims its own drag
    // stays pressed.
    if (object && object != mPressed)
        Tell(HandlersOn<PressHandler>(std::exchange(mPressed, nullptr)), &PressHandler::OnPointerUp, event);
    Tell(std::vector(mDragged), &DragHandler::OnBeginDrag, event);
}

void UiDispatcher::Release(Vec2 pixel)
{
    const PointerEvent event = EventAt(pixel);
    // The state is cleared before handlers run. A click needs the release to lead to the same
    // press handler as the press did, and comes between OnPointerUp and OnEndDrag.
    const Ref<SceneObject> pressed = std::exchange(mPressed, nullptr);
    mGrabbed = nullptr;
    Tell(HandlersOn<PressHandler>(pressed), &PressHandler::OnPointerUp, event);
    if (pressed && NearestWith<PressHandler>(event.hit) == pressed)
        Tell(HandlersOn<PressHandler>(pressed), &PressHandler::OnPointerClick, event);
    Tell(std::exchange(mDragged, {}), &DragHandler::OnEndDrag, event);
    // A finger that has lifted hovers over nothing; a mouse comes back with its next move.
    Hover({pixel, {}, mPressPosition, nullptr});
}

void UiDispatcher::Turn(Vec2 pixel, Vec2 notches)
{
    PointerEvent event = EventAt(pixel);
    // For a wheel handler the delta holds notches instead of pixels moved.
    event.delta = notches;
    Tell(HandlersOn<WheelHandler>(NearestWith<WheelHandler>(event.hit)), &WheelHandler::OnWheel, event);
}

} // namespace engine
