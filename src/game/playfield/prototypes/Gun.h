#pragma once

#include "game/Prelude.h"

namespace game {

/// Points a model at whatever lies under the mouse.
class Gun final : public Component {
public:
    Ref<SceneObject> theGun;

private:
    void OnUpdate() override;
};
BOOST_DESCRIBE_STRUCT(Gun, (Component), (theGun))

} // namespace game
