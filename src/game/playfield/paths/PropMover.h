#pragma once

#include "game/playfield/paths/PathMover.h"

namespace game {

/// Moves a prop or a piece of scenery. It starts by itself, and leaves its object standing at the end of the path.
class PropMover final : public PathMover {
public:
    Vec3 GetPropWPStartPos() const { return strtWayPt ? strtWayPt->Position() : Object().Position(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
};
BOOST_DESCRIBE_STRUCT(PropMover, (PathMover), ())

} // namespace game
