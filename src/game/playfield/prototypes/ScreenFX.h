#pragma once

#include "game/Prelude.h"

namespace game {

/// Settings that a prototype's screen effect carries; it does nothing by itself.
class ScreenFX final : public Component {
public:
    enum class TgtAtkType { None, Generic, StatusEffect };
    BOOST_DESCRIBE_NESTED_ENUM(TgtAtkType, None, Generic, StatusEffect)

    bool MarleCrazy = true;
    TgtAtkType TargetAttackType = TgtAtkType::Generic;
    bool IncludesPts = false;
    bool ShakeCam = false;
};
BOOST_DESCRIBE_STRUCT(ScreenFX, (Component), (MarleCrazy, TargetAttackType, IncludesPts, ShakeCam))

} // namespace game
