#pragma once

#include "game/Prelude.h"

namespace game {

/// Marks one wave of a level. A round releases one of the groups below it, and shows the props below it.
class TargetSeq final : public Component {
public:
    /// Content may carry it; nothing reads it.
    int NumGrps = 0;
};
BOOST_DESCRIBE_STRUCT(TargetSeq, (Component), (NumGrps))

} // namespace game
