/*
 * Converts between pixels, viewport fractions and world points, and builds the view and projection
 * matrices. Everything rests on `ViewSizeAt`, so that picking and drawing agree. A pixel becomes a
 * fraction of `PixelRect`, then an offset in the camera's space, then a world point; the way back
 * runs in reverse. Enabled cameras are listed in their world's `RenderSystem`.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

REGISTER_COMPONENT(Camera)

Ref<Camera> Camera::Main()
{
    for (Camera* camera : RenderSystem::Current().Cameras()) {
        if (camera->Object().Tag() == "MainCamera")
            return camera;
    }
    return nullptr;
}

Rect Camera::PixelRect() const
{
    // Each side is at least one pixel, so `Aspect` and `ScreenToWorld` can divide by it.
    const Vec2 whole = mTarget ? mTarget->Size() : Object().GetWorld().Get<RenderSystem>().ScreenSize();
    return {glm::round(Vec2(mViewport.x, mViewport.y) * whole),
            glm::max(glm::round(Vec2(mViewport.z, mViewport.w) * whole), 1.0f)};
}

float Camera::Aspect() const
{
    const Vec2 size = PixelRect().size;
    return size.x / size.y;
}

float Camera::VerticalFieldOfView() const
{
    // The tangents of the half angles differ by the aspect. For 60 degrees across at an aspect of
    // 0.5, tan(30°) / 0.5 is about 1.155, which needs about 98 degrees vertically.
    const float needed = 2 * std::atan(std::tan(glm::radians(mMinHorizontalFieldOfView) / 2) / Aspect());
    return std::max(mFieldOfView, glm::degrees(needed));
}

Vec2 Camera::ViewSizeAt(float distance) const
{
    const float halfHeight =
        mOrthographic ? mOrthographicSize : distance * std::tan(glm::radians(VerticalFieldOfView()) / 2);
    return Vec2(Aspect(), 1) * (2 * halfHeight);
}

Mat4 Camera::ViewMatrix() const
{
    // Only rotation and position are undone; the object's scale has no effect on the view.
    return glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const
{
    // A frustum is given by its edges on the near plane. Both projections map depth to the range
    // from -1 to 1.
    const Vec2 half = ViewSizeAt(mNear) / 2.0f;
    return mOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, mNear, mFar)
                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, mNear, mFar);
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const
{
    // Taking a point on each plane suits both projections: the rays fan out in perspective and run
    // parallel in an orthographic view.
    const Vec3 near = ScreenToWorld({pixel, mNear});
    return {near, Normalized(ScreenToWorld({pixel, mFar}) - near)};
}

Vec3 Camera::ScreenToWorld(const Vec3& screen) const
{
    const Rect rect = PixelRect();
    return ViewportToWorld({(Vec2(screen) - rect.min) / rect.size, screen.z});
}

Vec3 Camera::WorldToScreen(const Vec3& world) const
{
    const Rect rect = PixelRect();
    const Vec3 viewport = WorldToViewport(world);
    return {rect.min + Vec2(viewport) * rect.size, viewport.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& viewport) const
{
    const Vec3 local((Vec2(viewport) - 0.5f) * ViewSizeAt(viewport.z), viewport.z);
    return Object().Position() + Object().Rotation() * local;
}

Vec3 Camera::WorldToViewport(const Vec3& world) const
{
    const Vec3 local = glm::inverse(Object().Rotation()) * (world - Object().Position());
    const Vec2 size = ViewSizeAt(local.z);
    // In perspective the view has no size at distance 0, so the middle is returned. Behind such a
    // camera the size is negative and mirrors x and y; callers can tell by the negative z.
    return {size.y == 0 ? Vec2(0.5f) : Vec2(local) / size + 0.5f, local.z};
}

void Camera::Validate() const
{
    // Only perspective needs a near plane above 0, as its view shrinks to nothing there.
    if (mFar <= mNear || (!mOrthographic && mNear <= 0))
        throw DataError("a camera needs 0 < near < far");
}

void Camera::OnEnable()
{
    Object().GetWorld().Get<RenderSystem>().mCameras.push_back(this);
}

void Camera::OnDisable()
{
    std::erase(Object().GetWorld().Get<RenderSystem>().mCameras, this);
}

} // namespace engine
