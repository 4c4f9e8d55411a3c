#pragma once

#include "game/Prelude.h"

namespace game {

/// Makes the target beside it blow up when it is destroyed, to its destroyer's credit.
class TargetBehaviorExplode final : public Component {
public:
    float mExplosionRadius = 5;

    void Explode(std::uint8_t aOwnerPlayerNumber);

private:
    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(TargetBehaviorExplode, (Component), (mExplosionRadius))

} // namespace game
