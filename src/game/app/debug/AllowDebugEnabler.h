#pragma once

#include "game/Prelude.h"

namespace game {

/// Shows its object only while the player has unlocked the debug options.
class AllowDebugEnabler final : public Component {
public:
    void Enable(bool aEnable);

private:
    void OnStart() override;
    void OnDestroy() override;
};
BOOST_DESCRIBE_STRUCT(AllowDebugEnabler, (Component), ())

} // namespace game
