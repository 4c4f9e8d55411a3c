#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"

namespace engine {

/// The light that toon shading works with.
struct Lighting {
    static constexpr std::size_t kMaxPointLights = 4;

    Vec3 toSun{};
    Vec3 sunlit{1};
    Vec3 shaded{};
    /// Position and range, and colour times intensity.
    std::array<Vec4, kMaxPointLights> pointPlaces{};
    std::array<Vec3, kMaxPointLights> pointColors{};
    std::size_t pointCount = 0;

    /// A lamp over the shoulder of a viewer who is turned this way.
    static Lighting Studio(const Quat& viewer)
    {
        return {viewer * Normalized({-0.5f, 0.6f, -0.65f}), Vec3(1), Vec3(0.76f, 0.72f, 0.85f)};
    }
};

/// One camera's way of seeing in one frame, or the overlay's.
struct View {
    /// Null for the overlay.
    const Camera* camera = nullptr;
    Vec3 position{};
    Quat rotation = kNoRotation;
    bool orthographic = true;
    Mat4 projection{1};
    Mat4 worldToClip{1};

    const Texture* target = nullptr;
    Rect pixels;
    CameraClear clear = CameraClear::Depth;
    Color background;
    float blur = 0;

    RenderSettings settings;
    Lighting lighting;

    Vec3 Forward() const { return rotation * kForward; }
    /// The direction in which the viewer sees a point.
    Vec3 SightTo(const Vec3& point) const { return orthographic ? Forward() : Normalized(point - position); }
};

} // namespace engine
