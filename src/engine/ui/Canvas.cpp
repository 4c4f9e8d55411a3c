/*
 * Scales and places a root canvas so that its content, laid out in units near the reference size,
 * covers the window or a camera's view, and converts between pixels and that space. Nested
 * canvases take mode, camera and scale from the root, and add only an order. Whether a canvas is
 * the root is cached in `mWasRoot`, which is refreshed at creation, enabling and parent changes;
 * `Root` and `Fit` trust it.
 */
#include "engine/ui/Canvas.h"

#include "engine/device/Display.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

REGISTER_COMPONENT(Canvas)

std::vector<Ref<Canvas>> Canvas::All()
{
    return World::Current().FindComponents<Canvas>();
}

Canvas* Canvas::RootOf(const SceneObject& object)
{
    // Ancestors are asked first, so the outermost canvas wins and the object's own counts only
    // when there is none above.
    Canvas* outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return outer ? outer : object.GetComponent<Canvas>().Get();
}

const Canvas& Canvas::Root() const
{
    return mWasRoot ? *this : *RootOf(Object());
}

int Canvas::SortingOrder() const
{
    if (mSortingOrder || IsRoot())
        return mSortingOrder.value_or(0);
    // Offsets add up as far as the nearest canvas with its own order: offsets of 2 and 1 below a
    // root at 5 give 8. A canvas that is not the root has one above it, so the parent exists.
    return Object().Parent()->GetComponentInParent<Canvas>()->SortingOrder() + mSortingOffset;
}

CanvasMode Canvas::Mode() const
{
    const CanvasMode mode = Root().mMode;
    return mode == CanvasMode::Camera && !GetCamera() ? CanvasMode::Overlay : mode;
}

Camera* Canvas::GetCamera() const
{
    const Canvas& root = Root();
    if (root.mMode == CanvasMode::Overlay)
        return nullptr;
    return root.mCamera ? root.mCamera.Get() : Camera::Main().Get();
}

Rect Canvas::PixelRect() const
{
    const Camera* camera = GetCamera();
    return camera ? camera->PixelRect() : Rect{{}, Object().GetWorld().Get<Display>().Size()};
}

float Canvas::PixelsPerUnit() const
{
    // A 2560x720 window has ratios of 2 and 1: unset gives 1, a match of 0 gives 2, and 0.5 gives
    // about 1.41. The floor of one pixel keeps the result above zero, since `Fit` divides by it.
    const Vec2 ratio = glm::max(PixelRect().size, 1.0f) / kReferenceSize;
    const std::optional<float> match = Root().mMatch;
    return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

Vec2 Canvas::WorldToScreen(const Vec3& point) const
{
    const Camera* camera = GetCamera();
    return camera ? camera->WorldToScreen(point) : point;
}

Vec3 Canvas::ScreenToWorld(Vec2 pixel, const SceneObject& plane) const
{
    const Camera* camera = GetCamera();
    const Ray ray = camera ? camera->ScreenPointToRay(pixel) : Ray{{pixel, 0}};
    const Vec3 normal = plane.Forward();
    const float approach = glm::dot(ray.direction, normal);
    // A ray parallel to the plane never meets it, so its origin is returned instead of dividing by
    // zero.
    return approach != 0 ? ray.At(glm::dot(plane.Position() - ray.origin, normal) / approach) : ray.origin;
}

void Canvas::Fit()
{
    if (!mWasRoot || mMode == CanvasMode::World)
        return;
    const Vec2 pixels = glm::max(PixelRect().size, 1.0f);
    const Vec2 units = pixels / PixelsPerUnit();
    GetRect().DriveSize(units.x, units.y);

    const Camera* camera = GetCamera();
    const float worldHeight = camera ? camera->ViewSizeAt(mPlaneDistance).y : pixels.y;
    // The parent's scale is divided out. An overlay in a 1920x1080 window is 720 units high and
    // gets a scale of 1.5, or 0.75 under a parent scaled by 2. A parent scale of zero cannot be
    // undone, so the scale is then left alone.
    const float inherited = Object().Parent() ? Object().Parent()->WorldScale().y : 1;
    if (inherited != 0)
        Object().SetLocalScale(Vec3(worldHeight / units.y / inherited));
    Object().SetRotation(camera ? camera->Object().Rotation() : kNoRotation);
    Object().SetPosition(camera ? camera->Object().Position() + camera->Object().Forward() * mPlaneDistance
                                : Vec3(pixels * 0.5f, 0));
}

DrawPlace Canvas::GetDrawPlace() const
{
    using Space = DrawPlace::Space;
    const CanvasMode mode = Mode();
    const Space space = mode == CanvasMode::Overlay  ? Space::Overlay
                        : mode == CanvasMode::Camera ? Space::Camera
                                                     : Space::World;
    return {space, mode == CanvasMode::Camera ? GetCamera() : nullptr, Root().Object().GetLayer(), SortingOrder()};
}

void Canvas::Affect(WidgetState& state)
{
    state.takesInputAlways |= mTakesInputAlways;
    // An order of its own replaces what was inherited and drops the clip. The root adds no offset.
    if (mSortingOrder) {
        state.sortingOrder = *mSortingOrder;
        state.clip.reset();
    } else if (state.root != this) {
        state.sortingOrder += mSortingOffset;
    }
}

void Canvas::OnCreate()
{
    Widget::OnCreate();
    UiSystem::Of(*this).Add(*this);
    OnParentChanged();
}

void Canvas::OnParentChanged()
{
    const bool wasFitted = std::exchange(mWasRoot, IsRoot()) && mMode != CanvasMode::World;
    // A root that becomes nested still has the scale, rotation and position of its last fit. They
    // are reset so that it fills its new parent, because `Fit` does nothing for a nested canvas.
    if (wasFitted && !mWasRoot) {
        Object().SetLocalScale(Vec3(1));
        Object().SetLocalRotation(kNoRotation);
        Object().SetLocalPosition({});
        GetRect().FillParent();
    }
    Fit();
}

} // namespace engine
