#pragma once

#include "game/Prelude.h"

namespace game {

/// What a mover does at the end of its path: stop, jump back to the start, or turn round.
enum class LoopTypes { None, Loop, Cycle };
BOOST_DESCRIBE_ENUM(LoopTypes, None, Loop, Cycle)

enum class LoopDir { Forward, Back };
BOOST_DESCRIBE_ENUM(LoopDir, Forward, Back)

/// A path, whose nodes are its children in order. A mover stops for good at a node without a `WaypointNode`.
class WayPoints final : public Component {
public:
    struct Step {
        /// Empty at the end of a one-way path, and on a path with nowhere to go.
        Ref<SceneObject> node;
        /// The mover is to jump to the node.
        bool resetPos = false;
        /// A run of the path is over.
        bool complete = false;
    };

    /// Content may carry it; the game draws no markers.
    float WaypointSize = 0.5f;
    /// It is a set's copy of a shared path.
    bool IsDynamic = false;

    /// With no current node, the one to start at. `Cycle` turns `dir` round at either end.
    Step GetNxtWaypoint(const SceneObject* current, LoopTypes loop, LoopDir& dir) const;
};
BOOST_DESCRIBE_STRUCT(WayPoints, (Component), (WaypointSize, IsDynamic))

} // namespace game
