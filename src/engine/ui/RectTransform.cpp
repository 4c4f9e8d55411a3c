/*
 * Keeps each object's rectangle and local position in step with the rectangle above it. `Refresh`
 * derives both from anchors, pivot, insets, offset and size, then passes a changed rectangle down
 * to the descendants. Setters rewrite those inputs, mostly through `Reshape`, and end in a
 * refresh. Lengths from layouts and fitters sit in `mDriven` and override the object's own size
 * without replacing it. `mPlaced` remembers the last position set here, which is how a move made
 * directly on the object is noticed.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Lower and upper corners as fractions of the parent, with y pointing up. Where both agree along
// an axis the anchor is a point, and where they differ the object stretches.
const std::map<std::string, Anchors> kAnchorPresets = {
    {"Fill", {{0, 0}, {1, 1}}},         {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}},   {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"Top", {{0.5f, 1}, {0.5f, 1}}},    {"Bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"TopLeft", {{0, 1}, {0, 1}}},      {"TopRight", {{1, 1}, {1, 1}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},   {"BottomRight", {{1, 0}, {1, 0}}},
    {"TopEdge", {{0, 1}, {1, 1}}},      {"BottomEdge", {{0, 0}, {1, 0}}},
    {"LeftEdge", {{0, 0}, {0, 1}}},     {"RightEdge", {{1, 0}, {1, 1}}},
    {"Across", {{0, 0.5f}, {1, 0.5f}}}, {"Down", {{0.5f, 0}, {0.5f, 1}}},
};

} // namespace

REGISTER_COMPONENT(RectTransform)

void Codec<Anchors>::Read(const Value& value, Anchors& anchors, ReadContext&)
{
    if (value.IsText()) {
        const auto preset = kAnchorPresets.find(value.AsText());
        if (preset == kAnchorPresets.end())
            throw DataError("unknown anchor '" + value.AsText() + "'");
        anchors = preset->second;
    } else if (value.Items().size() == 2) {
        // Two numbers make a point anchor, with both corners the same. Four give the lower corner,
        // then the upper one.
        anchors = {FromValue<Vec2>(value), FromValue<Vec2>(value)};
    } else {
        const auto corners = FromValue<Vec4>(value);
        anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
    }
}

void Codec<Insets>::Read(const Value& value, Insets& insets, ReadContext&)
{
    const bool pair = value.IsList() && value.Items().size() == 2;
    // A pair is repeated, so 8 and 4 read as 8, 4, 8, 4.
    const Vec4 sides = pair ? Vec4(FromValue<Vec2>(value), FromValue<Vec2>(value)) : FromValue<Vec4>(value);
    insets = {sides[0], sides[1], sides[2], sides[3]};
}

RectTransform& RectTransform::Of(SceneObject& object)
{
    const Ref<RectTransform> own = object.GetComponent<RectTransform>();
    return own ? *own : *object.AddComponent<RectTransform>();
}

Rect RectTransform::LocalRect()
{
    // Only a running component hears of a new parent.
    if (!mRect || !IsActiveAndEnabled())
        Refresh();
    return *mRect;
}

void RectTransform::SetSize(Vec2 size)
{
    SetLength(0, size.x);
    SetLength(1, size.y);
}

void RectTransform::SetLength(int axis, float length)
{
    // An equal size is not enough to stop here: a layout may have driven this length while the
    // object's own differs, and then the request must still be recorded.
    if (Size()[axis] == length && (Stretches(axis) || mSize[axis] == length))
        return;
    Anchors anchors = GetAnchors();
    // A layout reads a length only from an axis that does not stretch.
    if (mLaidOutBy)
        anchors.min[axis] = anchors.max[axis] = Pivot()[axis];
    Vec2 delta = OwnSizeDelta();
    // Under a parent 200 wide with anchors from 0 to 1, a length of 150 is a delta of -50. With
    // point anchors the delta is the length itself.
    delta[axis] = length - ParentRect().size[axis] * (anchors.max[axis] - anchors.min[axis]);
    // A driven length would otherwise keep hiding the new one.
    mDriven[axis].reset();
    Reshape(anchors, Pivot(), AnchoredPosition(), delta);
}

Vec2 RectTransform::SizeDelta()
{
    return mLaidOutBy ? Size() : Size() - ParentRect().size * (AnchorMax() - AnchorMin());
}

void RectTransform::SetSizeDelta(Vec2 delta)
{
    const Vec2 change = delta - SizeDelta();
    for (int axis = 0; axis < 2; ++axis) {
        // Only a changed axis is set, so the other keeps its anchors and its driven length.
        if (change[axis] != 0)
            SetLength(axis, Size()[axis] + change[axis]);
    }
}

Vec2 RectTransform::AnchoredPosition()
{
    // Refreshing first takes in any move made directly on the object.
    Refresh();
    return mOffset + InsetShift();
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    // Marks the current position as known. Otherwise `Refresh` could take an earlier direct move
    // for a new one and overwrite the offset set here.
    mPlaced = Vec2(Object().LocalPosition());
    mOffset = position - InsetShift();
    Refresh();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    Reshape({min, max}, Pivot(), AnchoredPosition(), OwnSizeDelta());
}

Vec2 RectTransform::Pivot() const
{
    const Anchors anchors = GetAnchors();
    // Without a pivot of its own, an object anchored to a point uses that point, so `TopLeft` puts
    // its upper left corner there. A stretched axis uses the middle.
    return mPivot.value_or(Vec2(Stretches(0) ? 0.5f : anchors.min.x, Stretches(1) ? 0.5f : anchors.min.y));
}

void RectTransform::SetPivot(Vec2 pivot)
{
    Reshape(GetAnchors(), pivot, AnchoredPosition(), OwnSizeDelta());
}

void RectTransform::FillParent(Insets inset)
{
    mAnchor = kAnchorPresets.at("Fill");
    mPivot = Pivot();
    mInset = inset;
    mDriven = {};
    // Passing the shift itself makes the offset 0, so the insets alone decide the distance from
    // the parent's edges.
    SetAnchoredPosition(InsetShift());
}

std::array<Vec3, 4> RectTransform::WorldCorners()
{
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) {
        return Object().TransformPoint({rect.min + rect.size * Vec2(x, y), 0});
    };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect RectTransform::ScreenRect()
{
    const Canvas* canvas = Canvas::RootOf(Object());
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    // Takes the bounds of all four corners, so a rotated object yields the upright box around it.
    // Without a canvas, world units count as pixels.
    for (const Vec3& corner : WorldCorners()) {
        const Vec2 pixel = canvas ? canvas->WorldToScreen(corner) : Vec2(corner);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return {low, high - low};
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixel)
{
    const Canvas* canvas = Canvas::RootOf(Object());
    return Object().InverseTransformPoint(canvas ? canvas->ScreenToWorld(pixel, Object()) : Vec3(pixel, 0));
}

void RectTransform::OnFieldsChanged()
{
    const Vec2 before = Size();
    Refresh();
    // A laid-out object reports even an unchanged size, because its driven lengths can hide a
    // change that its layout has to read.
    if (mLaidOutBy || Size() != before)
        UiSystem::Of(*this).Invalidate(Object());
}

std::optional<float> RectTransform::FixedLength(int axis) const
{
    // Reads the object's own size and not the driven one, so a layout sees the request rather than
    // its own last result.
    return !Stretches(axis) && mSize[axis] > 0 ? std::optional(mSize[axis]) : std::nullopt;
}

void RectTransform::DriveSize(std::optional<float> width, std::optional<float> height)
{
    const std::array driven{width ? width : mDriven[0], height ? height : mDriven[1]};
    if (std::exchange(mDriven, driven) != driven)
        Refresh();
}

void RectTransform::DriveRect(const Rect& place)
{
    mLaidOutBy = Object().Parent();
    mDriven = {place.size.x, place.size.y};
    // `place` is in the parent's coordinates. The offset is chosen so that the pivot lands on its
    // point within `place`: from 10, 40 long and with a pivot of 0.5, that is 30.
    SetAnchoredPosition(place.min + place.size * Pivot() - AnchorPoint(ParentRect()));
}

void RectTransform::OnParentChanged()
{
    // Lengths driven by the former parent's layout mean nothing under a new one.
    if (mLaidOutBy && mLaidOutBy != Object().Parent()) {
        mLaidOutBy = nullptr;
        mDriven = {};
    }
    Refresh();
}

Anchors RectTransform::GetAnchors() const
{
    const Vec2 sized(mSize.x > 0, mSize.y > 0);
    // Without explicit anchors, an axis with a size is centred and one without stretches: a size
    // of 100 by 0 gives 0.5 to 0.5 across and 0 to 1 upwards.
    return mAnchor.value_or(Anchors{sized * 0.5f, 1.0f - sized * 0.5f});
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const
{
    return parent.min + parent.size * glm::mix(AnchorMin(), AnchorMax(), Pivot());
}

Vec2 RectTransform::InsetShift() const
{
    // Insets of 10 on the low side and 30 on the high side, with a pivot of 0.5, shift the pivot
    // by 5 - 15 = -10.
    return mInset.Low() * (1.0f - Pivot()) - mInset.High() * Pivot();
}

Vec2 RectTransform::OwnSizeDelta() const
{
    // Along a stretched axis the insets set the size and `mSize` is not used.
    return {Stretches(0) ? -mInset.Total().x : mSize.x, Stretches(1) ? -mInset.Total().y : mSize.y};
}

Rect RectTransform::ParentRect() const
{
    const Ref<RectTransform> parent =
        Object().Parent() ? Object().Parent()->GetComponentInParent<RectTransform>() : nullptr;
    // Objects without a `RectTransform` are skipped on the way up, as `RefreshChildren` passes
    // through them on the way down.
    return parent ? parent->LocalRect() : Rect{};
}

void RectTransform::Reshape(const Anchors& anchors, Vec2 pivot, Vec2 position, Vec2 sizeDelta)
{
    mAnchor = anchors;
    mPivot = pivot;
    mSize = sizeDelta;
    // Needs the new anchors, which are assigned above. A stretched axis stores its size as insets,
    // and growth is split by the pivot: 40 more at a pivot of 0.25 takes 10 off the left and 30
    // off the right, which leaves `InsetShift` unchanged.
    const Vec2 growth = (sizeDelta + mInset.Total()) * Vec2(Stretches(0), Stretches(1));
    mInset.left -= growth.x * pivot.x;
    mInset.right -= growth.x * (1 - pivot.x);
    mInset.bottom -= growth.y * pivot.y;
    mInset.top -= growth.y * (1 - pivot.y);
    SetAnchoredPosition(position);
    UiSystem::Of(*this).Invalidate(Object());
}

void RectTransform::AdoptMove(const Rect& parent)
{
    const Vec2 position = Object().LocalPosition();
    // Before the first placement, the position the object already had counts as an offset from its
    // anchor. Later, a position other than the last one set here is a move from outside, and the
    // offset is worked out again to keep it.
    if (!mPlaced)
        mOffset += position;
    else if (position != *mPlaced)
        mOffset = position - AnchorPoint(parent) - InsetShift();
}

void RectTransform::Refresh(const Rect& parent)
{
    // Must come before `mPlaced` and the position are overwritten, or an outside move would be
    // lost.
    AdoptMove(parent);
    mPlaced = AnchorPoint(parent) + InsetShift() + mOffset;
    Object().SetLocalPosition({*mPlaced, Object().LocalPosition().z});

    const Vec2 anchored = parent.size * (AnchorMax() - AnchorMin()) + OwnSizeDelta();
    const Vec2 size = glm::max(Vec2(mDriven[0].value_or(anchored.x), mDriven[1].value_or(anchored.y)), 0.0f);
    // The local origin is the pivot, so a width of 100 with a pivot of 0.5 runs from -50 to 50. A
    // mere move leaves this rectangle equal, and the children need no refresh.
    const Rect rect{-size * Pivot(), size};
    if (std::exchange(mRect, rect) == rect)
        return;
    // `mRect` already holds the new value here, as the children measure against it. They are up to
    // date before `OnResized` is raised.
    RefreshChildren(Object());
    if (Object().IsActiveInHierarchy()) {
        UiSystem::Of(*this).QueueArrangers(Object());
        OnResized.Raise();
    }
}

void RectTransform::RefreshChildren(const SceneObject& object)
{
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (const Ref<RectTransform> child = object.Child(i).GetComponent<RectTransform>())
            child->Refresh(*mRect);
        else
            RefreshChildren(object.Child(i));
    }
}

} // namespace engine
