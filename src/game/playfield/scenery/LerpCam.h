#pragma once

#include "game/Prelude.h"

namespace game {

/// Glides a camera to another local position.
class LerpCam final : public Component {
public:
    /// With `rtnHome`, it lingers there for two seconds and glides back.
    void LerpCamToPos(const Vec3& target, float inTime, bool rtnHome);
    void ThereAndBack() { LerpCamToPos({0, 1.88f, 16}, 2, true); }

private:
    Sequence ReturnHome(Vec3 home, float afterSeconds);
};
BOOST_DESCRIBE_STRUCT(LerpCam, (Component), (ThereAndBack))

} // namespace game
