#pragma once

#include "game/Prelude.h"

namespace game {

/// A kill effect that draws a beaten target's fall. The target itself goes at once, so the effect takes over its child
/// "Look".
class ToppleEffect final : public Component {
public:
    /// What the effect's animation tips over.
    Ref<SceneObject> mHinge;

    void TakeLookOf(SceneObject& target);
};
BOOST_DESCRIBE_STRUCT(ToppleEffect, (Component), (mHinge))

} // namespace game
