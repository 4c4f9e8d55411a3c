#pragma once

#include "engine/ui/Canvas.h"
#include "game/Prelude.h"

namespace game {

/// Keeps a panel out from under a notch.
class SafeAreaSetter final : public Component {
public:
    /// When unset, the nearest canvas and this object's rectangle.
    OptionalRef<Canvas> _canvas;
    OptionalRef<RectTransform> _panelSafeArea;

private:
    void OnStart() override;
    void OnUpdate() override;
};
BOOST_DESCRIBE_STRUCT(SafeAreaSetter, (Component), (_canvas, _panelSafeArea))

/// Makes its canvas match the height of a wide screen, and the width of any other.
class ZRCanvasMatchModeChanger final : public Component {
public:
    /// When unset, the main camera.
    OptionalRef<Camera> _camera;

private:
    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(ZRCanvasMatchModeChanger, (Component), (_camera))

/// Makes an orthographic camera draw into a rectangle of the interface.
class GUI3DCameraFitter final : public Component {
public:
    OptionalRef<RectTransform> mTargetRectTransform;
    /// The camera of the rectangle's canvas; unset for an overlay.
    OptionalRef<Camera> mOriginCamera;
    OptionalRef<Camera> mTargetCamera;

    void Fit();
    void SetRectAndFit(RectTransform* rect);

private:
    void OnStart() override { Fit(); }
};
BOOST_DESCRIBE_STRUCT(GUI3DCameraFitter, (Component), (mTargetRectTransform, mOriginCamera, mTargetCamera, Fit))

/// Hands its rectangle to the scene's `GUI3DCameraFitter` whenever it is enabled.
class SetCameraFitter final : public Component {
public:
    bool mSetAfterFrame = true;

private:
    void OnEnable() override { StartSequence(HandOver()); }
    Sequence HandOver();
};
BOOST_DESCRIBE_STRUCT(SetCameraFitter, (Component), (mSetAfterFrame))

} // namespace game
