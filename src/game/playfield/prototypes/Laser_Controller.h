#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// Shows off laser effects: the held mouse button fires one, and the keys go through them.
class Laser_Controller final : public Component {
public:
    Ref<SceneObject> FirePoint;
    OptionalRef<Camera> Cam;
    /// Where it aims when the mouse is over nothing.
    float MaxLength = 0;
    /// A laser is switched off through its `Animator`'s trigger "doDisable", if it has one.
    std::vector<Ref<SceneObject>> LaserTemplates;
    OptionalRef<Text> HelpText;

    void Validate() const override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Fire();
    void Release();
    void Choose();
    void Aim();

    int LaserIndex = 0;
    Ref<SceneObject> Instance;
    /// Seconds since the choice last changed.
    float buttonSaver = 0;
};
BOOST_DESCRIBE_STRUCT(Laser_Controller, (Component), (FirePoint, Cam, MaxLength, LaserTemplates, HelpText))

} // namespace game
