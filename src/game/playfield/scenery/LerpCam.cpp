/*
 * Moves a camera by running sequences, with the way back as a separate one that waits its turn.
 */
#include "game/playfield/scenery/LerpCam.h"

#include "game/playfield/scenery/LinearMove.h"

namespace game {

REGISTER_COMPONENT(LerpCam)

void LerpCam::LerpCamToPos(const Vec3& target, float inTime, bool rtnHome)
{
    constexpr float kLingerSeconds = 2;
    // Home is read before the move begins. ThereAndBack waits 2 + 2 seconds, then returns in 1.
    if (rtnHome)
        StartSequence(ReturnHome(Object().LocalPosition(), inTime + kLingerSeconds));
    StartSequence(MoveLinearly(&Object(), target, inTime));
}

Sequence LerpCam::ReturnHome(Vec3 home, float afterSeconds)
{
    co_await Seconds(afterSeconds);
    co_await MoveLinearly(&Object(), home, 1);
}

} // namespace game
