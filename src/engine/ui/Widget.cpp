/*
 * Implements the state that widgets pass down: a mask narrows the clip and a group scales alpha,
 * while layout changes are forwarded to UiSystem for active objects only.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

REGISTER_COMPONENT(Mask)
REGISTER_COMPONENT(CanvasGroup)

RectTransform& Widget::GetRect() const
{
    // Looked up once and then cached, which is why mRect is mutable.
    if (!mRect)
        mRect = &RectTransform::Of(Object());
    return *mRect;
}

void Widget::InvalidateLayout()
{
    if (Object().IsActiveInHierarchy())
        UiSystem::Of(*this).Invalidate(Object());
}

void Mask::Affect(WidgetState& state)
{
    const Rect own = mInset.Shrink(GetRect().LocalRect());
    // Clips of nested masks can only be intersected in one common space, that of the root canvas.
    const auto onCanvas = [&](Vec2 local) {
        return Vec2(state.root->Object().InverseTransformPoint(Object().TransformPoint({local, 0})));
    };
    const Vec2 a = onCanvas(own.min);
    const Vec2 b = onCanvas(own.Max());
    const Rect clip{glm::min(a, b), glm::abs(b - a)};
    state.clip = state.clip ? state.clip->Intersection(clip) : clip;
}

void CanvasGroup::Affect(WidgetState& state)
{
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
    state.tint.a *= mAlpha;
    state.catchesPointer &= mCatchesPointer;
}

} // namespace engine
