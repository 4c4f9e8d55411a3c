#pragma once

#include "engine/render/Camera.h"
#include "engine/render/TriangleList.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class CanvasMode {
    /// Over everything that cameras draw. Its world space is the window's pixels.
    Overlay,
    /// Fills a camera's view at `mPlaneDistance`, under every overlay.
    Camera,
    /// An ordinary object of its own size, seen by every camera that sees its layer.
    World
};
BOOST_DESCRIBE_ENUM(CanvasMode, Overlay, Camera, World)

/// The root of a piece of UI, named by its object. One inside another takes the outer one's mode; it can hide its
/// subtree by being disabled, and draw it in an order of its own. Meshes and particles below a canvas are drawn
/// straight after it.
class Canvas final : public Widget, public DrawSurface {
public:
    static constexpr Vec2 kReferenceSize{1280, 720};

    CanvasMode mMode = CanvasMode::Overlay;
    /// When unset, the main camera. It must not be a descendant of the canvas, which follows it.
    OptionalRef<Camera> mCamera;
    float mPlaneDistance = 10;
    /// Higher is in front. A nested canvas that sets it escapes the masks above it.
    std::optional<int> mSortingOrder;
    /// For a nested canvas with no order of its own: that much in front of the canvas above it, wherever that stands.
    int mSortingOffset = 0;
    /// 0 matches the reference width and 1 its height. When unset, the reference size always fits inside.
    std::optional<float> mMatch;
    /// Takes input even while the dispatcher is switched off.
    bool mTakesInputAlways = false;

    /// Those on active objects, enabled or not, in hierarchy order.
    static std::vector<Ref<Canvas>> All();
    /// The outermost canvas at or above an object, or null.
    static Canvas* RootOf(const SceneObject& object);

    bool IsRoot() const { return RootOf(Object()) == this; }
    int SortingOrder() const;
    void SetSortingOrder(int order) { mSortingOrder = order; }
    /// Of the root canvas, as are all below. A camera canvas with no camera acts as an overlay.
    CanvasMode Mode() const;
    /// Null for an overlay.
    Camera* GetCamera() const;

    /// The part of the window that it covers.
    Rect PixelRect() const;
    float PixelsPerUnit() const;
    Vec2 WorldToScreen(const Vec3& point) const;
    /// Where a pixel lies on the plane of one of its objects.
    Vec3 ScreenToWorld(Vec2 pixel, const SceneObject& plane) const;

    /// Fits a root canvas to its window or camera now, as each frame does.
    void Fit();

    DrawPlace GetDrawPlace() const override;
    void Affect(WidgetState& state) override;

private:
    void OnCreate() override;
    void OnEnable() override { OnParentChanged(); }
    void OnParentChanged() override;
    const Canvas& Root() const;

    bool mWasRoot = false;
};
BOOST_DESCRIBE_STRUCT(Canvas, (Widget),
                      (mMode, mCamera, mPlaneDistance, mSortingOrder, mSortingOffset, mMatch, mTakesInputAlways))

} // namespace engine
