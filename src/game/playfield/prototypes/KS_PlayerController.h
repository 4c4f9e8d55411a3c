#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// Shoots where a touch ends, and knocks over what is tagged "Target" or "BullsEye".
class KS_PlayerController final : public Component {
public:
    /// The main camera, when unset.
    OptionalRef<Camera> mainCamera;
    /// On an overlay canvas.
    OptionalRef<Image> aimCrosshair;
    SceneEvent<> OnHitTarget;
    SceneEvent<> OnMissTarget;

    Vec2 touchPosition{};

    void Shoot();

private:
    void OnStart() override;
    void OnUpdate() override;
    static bool KnockOver(const Ray& ray);
};
BOOST_DESCRIBE_STRUCT(KS_PlayerController, (Component), (mainCamera, aimCrosshair, OnHitTarget, OnMissTarget))

} // namespace game
