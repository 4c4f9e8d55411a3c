/*
 * Swings an object about the up axis and moves it along a sine wave around its starting height.
 */
#include "game/playfield/prototypes/Hover.h"

namespace game {

REGISTER_COMPONENT(Hover)

void Hover::OnUpdate()
{
    Object().SetRotation(AngleAxis(degreesPerSecond * Time::Delta(), kUp) * Object().Rotation());
    rotRngSecs -= Time::Delta();
    if (rotRngSecs <= 0) {
        // The first turn comes after half a swing, later ones after a whole: with a limit of 5, at
        // about 5, 15 and 25 seconds.
        rotRngSecs = 2 * rotTmeLim;
        degreesPerSecond = -degreesPerSecond;
    }

    if (!HoverActive || amplitude <= 0)
        return;
    if (!posOffset)
        posOffset = Object().Position();
    const double fixedClock = std::floor(Time::Now() / Time::kFixedStep) * Time::kFixedStep;
    Vec3 position = Object().Position();
    position.y = posOffset->y + amplitude * float(std::sin(fixedClock * kPi * frequency));
    Object().SetPosition(position);
}

} // namespace game
