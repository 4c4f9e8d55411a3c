#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// The busy spinner, which shows in front of the other canvases.
class CircularProgress final : public Component {
public:
    Ref<Canvas> progressCanvas;
    /// What moves over the target.
    Ref<SceneObject> spinner;
    /// Filled radially.
    OptionalRef<Image> circleOutline;
    /// False for a scene's own spinner, which answers `CentralDispatch::OnProgressNeeded`.
    bool ignoreCentralDispatch = true;

    /// Over the target, or with null in the middle.
    void showProcessing(SceneObject* target = nullptr);
    void doneProcessing();

private:
    void OnEnable() override;
    void OnDisable() override;

    void BringToFront();
    void MoveOver(SceneObject* target);
    void Spin();
};
BOOST_DESCRIBE_STRUCT(CircularProgress, (Component), (progressCanvas, spinner, circleOutline, ignoreCentralDispatch))

} // namespace game
