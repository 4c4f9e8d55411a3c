#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

/// Moves its content within the content's parent, the viewport, by dragging, flinging and the wheel.
class ScrollView final : public Arranger, public DragHandler, public WheelHandler {
public:
    Ref<RectTransform> mContent;
    bool mHorizontal = false;
    bool mVertical = true;
    bool mInertia = true;
    /// Shows where the view is, along its parent; hidden while everything fits.
    OptionalRef<Image> mThumb;

    /// Raised with the normalised position whenever the view has moved.
    Event<Vec2> OnValueChanged;

    RectTransform& Viewport() const;
    /// How much larger the content is than the viewport; never negative.
    Vec2 Range() const;
    /// How far the view is from the content's top left corner, in units.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);

    /// (0, 0) shows the lower left end and (1, 1) the upper right, so the top of a list is y = 1.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalPosition(float position) { SetNormalizedPosition({position, NormalizedPosition().y}); }
    void SetVerticalPosition(float position) { SetNormalizedPosition({NormalizedPosition().x, position}); }

    /// Of the content, in units a second.
    Vec2 Velocity() const { return {-mOffsetSpeed.x, mOffsetSpeed.y}; }
    void StopMovement();
    bool IsDragging() const { return mDragging; }

    bool CatchesPointer() const override { return true; }
    bool ClaimsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { mDragging = false; }
    void OnWheel(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Arrange() override;

    Vec2 Axes() const { return {mHorizontal, mVertical}; }
    Vec2 Held(Vec2 offset) const;
    void MoveTo(Vec2 offset);
    void Coast(float seconds);
    void ShowThumb();

    bool mDragging = false;
    bool mMoving = false;
    Vec2 mDragStartPoint{};
    Vec2 mDragStartOffset{};
    Vec2 mOffsetLastFrame{};
    Vec2 mOffsetSpeed{};
    /// What the wheel has asked for and the view has yet to cover.
    Vec2 mWheelDistance{};
};
BOOST_DESCRIBE_STRUCT(ScrollView, (Arranger), (mContent, mHorizontal, mVertical, mInertia, mThumb))

} // namespace engine
