/*
 * Finds the node after a given one from its place among the path's children; progress stays with
 * the caller, whose `dir` is changed when a cycle turns.
 */
#include "game/playfield/paths/WayPoints.h"

namespace game {

REGISTER_COMPONENT(WayPoints)

WayPoints::Step WayPoints::GetNxtWaypoint(const SceneObject* current, LoopTypes loop, LoopDir& dir) const
{
    const int count = Object().ChildCount();
    // Going on from a node takes two nodes, which also guarantees a neighbour to turn back to.
    if (count < (current ? 2 : 1))
        return {};

    const bool forward = dir == LoopDir::Forward;
    const int stride = forward ? 1 : -1;
    const int first = forward ? 0 : count - 1;
    const int next = current ? current->SiblingIndex() + stride : first;
    if (next >= 0 && next < count)
        return {.node = &Object().Child(next)};

    switch (loop) {
    case LoopTypes::Loop:
        return {.node = &Object().Child(first), .resetPos = true, .complete = true};
    case LoopTypes::Cycle:
        dir = forward ? LoopDir::Back : LoopDir::Forward;
        // Going forward over four nodes, index 3 leads back to 2.
        return {.node = &Object().Child(current->SiblingIndex() - stride), .complete = true};
    default:
        return {.node = nullptr, .complete = true};
    }
}

} // namespace game
