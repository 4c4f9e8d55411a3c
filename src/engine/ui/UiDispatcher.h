#pragma once

#include "engine/ui/PointerHandlers.h"

namespace engine {

class Input;

/// Hands the pointer to the widgets. While it is disabled, only canvases marked `takesInputAlways` get anything.
class UiDispatcher : public Component {
public:
    /// How far, in pixels, a press moves before it is a drag.
    int mDragThreshold = 10;

    /// The one created last. A world whose scenes hold none gets one that outlives scenes.
    static UiDispatcher& Current();

    /// The frontmost object that catches the pointer at a pixel, or null.
    Ref<SceneObject> HitTest(Vec2 pixel) const;
    Ref<SceneObject> Hovered() const;
    bool IsPointerOverUi() const { return Hovered(); }

    /// Delivers this frame's events; the UI system calls it.
    void Dispatch(const Input& input);

protected:
    void OnCreate() override;

private:
    PointerEvent EventAt(Vec2 pixel) const;
    void Hover(const PointerEvent& event);
    void Press(Vec2 pixel);
    void Move(Vec2 pixel);
    void BeginDrag(const PointerEvent& event);
    void Release(Vec2 pixel);
    void Turn(Vec2 pixel, Vec2 notches);

    Vec2 mPressPosition{};
    Vec2 mLastPosition{};
    /// What the press landed on, until it becomes a drag; and the object that handles it.
    Ref<SceneObject> mGrabbed;
    Ref<SceneObject> mPressed;
    std::vector<Ref<DragHandler>> mDragged;
    std::vector<Ref<HoverHandler>> mHovering;
};
BOOST_DESCRIBE_STRUCT(UiDispatcher, (Component), (mDragThreshold))

} // namespace engine
