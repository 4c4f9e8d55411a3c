#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

/// The fractions of the parent that a rectangle's corners hold on to. In content: `[x, y]`, `[x0, y0, x1, y1]`, or one
/// of Fill, Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, and the strips that stretch
/// along one axis: TopEdge, BottomEdge, LeftEdge, RightEdge, Across, Down.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

/// In content: one number, `[sideways, vertical]` or `[left, top, right, bottom]`.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    Vec2 Total() const { return Low() + High(); }
    Rect Shrink(const Rect& rect) const { return {rect.min + Low(), rect.size - Total()}; }
};

template <>
struct Codec<Anchors> {
    static void Read(const Value& value, Anchors& anchors, ReadContext& context);
};

template <>
struct Codec<Insets> {
    static void Read(const Value& value, Insets& insets, ReadContext& context);
};

/// A rectangle anchored in its parent's, in canvas units with y up. The object's position is the pivot; moving the
/// object moves the rectangle. With no fields set it fills its parent, and with only a size it is centred
/// (and still fills an axis whose length is 0).
class RectTransform final : public Component {
public:
    /// The object's own, which is added if it has none.
    static RectTransform& Of(SceneObject& object);

    /// Relative to the pivot.
    Rect LocalRect();
    Vec2 Size() { return LocalRect().size; }
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    /// The size itself, whatever the anchors.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetLength(0, width); }
    void SetHeight(float height) { SetLength(1, height); }
    /// The size less the distance between the anchors.
    Vec2 SizeDelta();
    void SetSizeDelta(Vec2 delta);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    /// Setting the anchors or the pivot keeps the anchored position and the size delta.
    Vec2 AnchorMin() const { return GetAnchors().min; }
    Vec2 AnchorMax() const { return GetAnchors().max; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    /// Unless it is set, the middle of the anchors.
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);
    void FillParent(Insets inset = {});

    /// Bottom left, top left, top right, bottom right. On an overlay canvas the world is measured in pixels.
    std::array<Vec3, 4> WorldCorners();
    /// The bounds in window pixels, from the lower left.
    Rect ScreenRect();
    Vec2 ScreenToLocal(Vec2 pixel);

    void OnFieldsChanged() override;

    Event<> OnResized;

    /// For layouts: what content asked for along an axis, if it gave a length there.
    std::optional<float> FixedLength(int axis) const;
    bool Stretches(int axis) const { return GetAnchors().min[axis] != GetAnchors().max[axis]; }
    const Insets& Inset() const { return mInset; }
    /// For layouts: overrides the lengths that are given, and puts the rectangle at a place in the parent's space.
    void DriveSize(std::optional<float> width, std::optional<float> height);
    void DriveRect(const Rect& place);

private:
    void OnEnable() override { Refresh(); }
    void OnParentChanged() override;

    Anchors GetAnchors() const;
    Vec2 InsetShift() const;
    Vec2 OwnSizeDelta() const;
    Rect ParentRect() const;
    void Reshape(const Anchors& anchors, Vec2 pivot, Vec2 position, Vec2 sizeDelta);
    void SetLength(int axis, float length);
    Vec2 AnchorPoint(const Rect& parent) const;
    void AdoptMove(const Rect& parent);
    void Refresh() { Refresh(ParentRect()); }
    void Refresh(const Rect& parent);
    void RefreshChildren(const SceneObject& object);

    std::optional<Anchors> mAnchor;
    std::optional<Vec2> mPivot;
    /// Counts only along an axis that does not stretch.
    Vec2 mSize{};
    /// From the parent's edges; along an axis that does not stretch, from the edge that it is anchored to.
    Insets mInset;
    Vec2 mOffset{};
    /// Where this component last put the object. A difference means that someone else has moved it.
    std::optional<Vec2> mPlaced;

    std::array<std::optional<float>, 2> mDriven;
    std::optional<Rect> mRect;
    const SceneObject* mLaidOutBy = nullptr;

    BOOST_DESCRIBE_CLASS(RectTransform, (Component), (), (), (mAnchor, mPivot, mSize, mInset, mOffset, mPlaced))
};

} // namespace engine
