#pragma once

#include "game/Prelude.h"

namespace game {

/// Marks the target sets that are released together.
class TargetGrp final : public Component {
public:
    float StartDelay = 0;
    /// The next wave follows once this share of the targets is gone.
    float EndOnLossPrcnt = 100;
    /// The targets run their paths once and end.
    bool EndAfterCycle = false;
};
BOOST_DESCRIBE_STRUCT(TargetGrp, (Component), (StartDelay, EndOnLossPrcnt, EndAfterCycle))

} // namespace game
