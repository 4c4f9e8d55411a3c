#pragma once

#include "game/Prelude.h"

namespace game {

/// Settings that a level's wave root may carry. Nothing reads them.
class TargetSystem final : public Component {
public:
    bool UseRandomTargetSeqs = false;
    int StartAt = 0;
    int RndSeqPool_Start = 0;
    int RndSeqPool_End = 0;
    float ChanceOfShield = 0.5f;
    float SpeedInc = 0.5f;
    OptionalRef<SceneObject> BossLvl;
    float StarTime = -5;
};
BOOST_DESCRIBE_STRUCT(TargetSystem, (Component),
                      (UseRandomTargetSeqs, StartAt, RndSeqPool_Start, RndSeqPool_End, ChanceOfShield, SpeedInc,
                       BossLvl, StarTime))

} // namespace game
