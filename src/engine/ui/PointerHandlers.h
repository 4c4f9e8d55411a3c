#pragma once

#include "engine/scene/SceneEvent.h"

namespace engine {

/// Positions are window pixels from the lower left.
struct PointerEvent {
    Vec2 position{};
    /// Since the last event of this drag; for the wheel, notches.
    Vec2 delta{};
    Vec2 pressPosition{};
    /// What lies under the pointer.
    Ref<SceneObject> hit;
};

// A component takes pointer events by also deriving from these, which its description leaves out.

/// Presses go to the nearest object, from the one that was hit upwards, that has an enabled handler.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when a drag takes the press away.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// A drag goes to every handler from the object that was hit upwards, as far as the first object that claims it.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// A drag that another object claims is no longer a click.
    virtual bool ClaimsDrag(const PointerEvent&) const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// Told when the pointer comes onto or leaves the object and its descendants.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(const PointerEvent& event) = 0;
};

/// The object's enabled handlers of one kind; none for null.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const SceneObject* object)
{
    std::vector<Ref<Handler>> handlers = object ? object->GetComponents<Handler>() : std::vector<Ref<Handler>>();
    std::erase_if(handlers, [](Handler* handler) { return !dynamic_cast<Component&>(*handler).IsActiveAndEnabled(); });
    return handlers;
}

/// The first object, from this one upwards, that has such a handler, or null.
template <class Handler>
SceneObject* NearestWith(SceneObject* object)
{
    while (object && HandlersOn<Handler>(object).empty())
        object = object->Parent();
    return object;
}

/// Lets content bind operations to pointer events.
class PointerEvents final : public Component, public PressHandler, public DragHandler {
public:
    SceneEvent<> mOnDown;
    SceneEvent<> mOnUp;
    SceneEvent<> mOnClick;
    SceneEvent<> mOnBeginDrag;
    SceneEvent<> mOnEndDrag;

    void OnPointerDown(const PointerEvent&) override { mOnDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { mOnUp.Raise(); }
    void OnPointerClick(const PointerEvent&) override { mOnClick.Raise(); }
    void OnBeginDrag(const PointerEvent&) override { mOnBeginDrag.Raise(); }
    void OnEndDrag(const PointerEvent&) override { mOnEndDrag.Raise(); }
};
BOOST_DESCRIBE_STRUCT(PointerEvents, (Component), (mOnDown, mOnUp, mOnClick, mOnBeginDrag, mOnEndDrag))

} // namespace engine
