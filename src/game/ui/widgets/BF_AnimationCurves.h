#pragma once

#include "engine/animation/Curve.h"
#include "game/Prelude.h"

namespace game {

/// The easings that the menus share.
struct BF_AnimationCurves {
    /// Overshoots, dips and settles.
    static inline const Curve growIn{
        {0, 0}, {0.63f, 1.1f, 0.01238763f, 0.01238763f}, {0.8991455f, 0.95f, -0.1829215f, -0.1829215f}, {1, 1}};
    /// Pulls back a little before it moves.
    static inline const Curve slideOut{
        {0, 0, -0.04538113f, -0.04538113f}, {0.06666667f, -0.013333f, -0.2633768f, -0.2633768f}, {1, 1}};
};

} // namespace game
