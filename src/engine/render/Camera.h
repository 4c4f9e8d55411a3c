#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CameraClear { Sky, Color, Depth };
BOOST_DESCRIBE_ENUM(CameraClear, Sky, Color, Depth)

/// Looks along its object's z. Screen points are pixels from the lower left, with z the distance ahead of the camera.
class Camera final : public Component {
public:
    bool mOrthographic = false;
    /// Vertical, in degrees.
    float mFieldOfView = 50;
    /// On a screen too narrow to show this many degrees from side to side, the view widens.
    float mMinHorizontalFieldOfView = 0;
    /// Half the height that an orthographic camera sees.
    float mOrthographicSize = 5;
    float mNear = 0.3f;
    float mFar = 200;
    /// Cameras draw from the lowest depth up.
    float mDepth = 0;
    LayerMask mLayers = LayerMask::All();
    /// `Sky` shows the background colour where there is no sky; `Depth` keeps what earlier cameras drew.
    CameraClear mClear = CameraClear::Sky;
    Color mBackground = Color::FromHex(0x241650);
    /// The part of the screen that it fills, in fractions: x, y, width, height.
    Vec4 mViewport{0, 0, 1, 1};
    /// From 0 to 1: softens all that this camera sees, as behind a menu. A blurred camera is the cheaper to draw.
    float mBlur = 0;
    /// Cameras that draw straight after this one, in order, over its picture and whatever their depth and clear.
    std::vector<Ref<Camera>> mStack;
    /// Drawn into in place of the screen.
    std::shared_ptr<Texture> mTarget;

    /// The first enabled camera whose object has the tag "MainCamera".
    static Ref<Camera> Main();

    Rect PixelRect() const;
    float Aspect() const;
    /// `mFieldOfView`, or more on a narrow screen.
    float VerticalFieldOfView() const;
    /// The width and height in world units of what it sees at a distance.
    Vec2 ViewSizeAt(float distance) const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 pixel) const;
    Vec3 ScreenToWorld(const Vec3& screen) const;
    Vec3 WorldToScreen(const Vec3& world) const;
    /// As the two above, with x and y from 0 to 1 across the camera's own rectangle.
    Vec3 ViewportToWorld(const Vec3& viewport) const;
    Vec3 WorldToViewport(const Vec3& world) const;

    void Validate() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
};
BOOST_DESCRIBE_STRUCT(Camera, (Component),
                      (mOrthographic, mFieldOfView, mMinHorizontalFieldOfView, mOrthographicSize, mNear, mFar, mDepth,
                       mLayers, mClear, mBackground, mViewport, mBlur, mStack))

} // namespace engine
