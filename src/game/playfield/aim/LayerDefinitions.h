/*
 * Looks up layers by name at each call and wraps each in a mask of its own, from which the joint
 * mask is put together.
 */
#pragma once

#include "game/Prelude.h"

namespace game {

/// The physics layers that a shot can hit.
struct LayerDefinitions {
    static Layer LayerCode_Default() { return Layer::Named("Default"); }
    static Layer LayerCode_Target() { return Layer::Named("target"); }
    static Layer LayerCode_Water() { return Layer::Named("Water"); }
    static Layer LayerCode_Terrain() { return Layer::Named("terrain"); }
    static Layer LayerCode_Prop() { return Layer::Named("prop"); }

    static LayerMask LayerMask_Default() { return LayerMask().With(LayerCode_Default()); }
    static LayerMask LayerMask_Target() { return LayerMask().With(LayerCode_Target()); }
    static LayerMask LayerMask_Water() { return LayerMask().With(LayerCode_Water()); }
    static LayerMask LayerMask_Terrain() { return LayerMask().With(LayerCode_Terrain()); }
    static LayerMask LayerMask_Prop() { return LayerMask().With(LayerCode_Prop()); }

    static LayerMask ShootableLayerMask()
    {
        // A layer counts as shootable only if its mask is joined here, so a new one needs its
        // lookup, its mask and a place in this expression.
        return {LayerMask_Default().bits | LayerMask_Target().bits | LayerMask_Water().bits | LayerMask_Terrain().bits |
                LayerMask_Prop().bits};
    }
};

} // namespace game
