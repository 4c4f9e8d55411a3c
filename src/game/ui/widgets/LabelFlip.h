#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// Turns `flipped` edge-on, changes the label and turns it back, in a tween that belongs to `owner`. A label that has
/// the text already stays still, and `atTurn` is called at once.
void FlipToText(SceneObject& owner, SceneObject& flipped, Text& label, std::string text, float halfSeconds,
                Callback<> atTurn = {});

} // namespace game
