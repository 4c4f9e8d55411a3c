/*
 * Hides a change of text by making it while the flipped object has no height, halfway through a
 * tween of twice `halfSeconds`.
 */
#include "game/ui/widgets/LabelFlip.h"

#include "engine/animation/ObjectTweens.h"

namespace game {

void FlipToText(SceneObject& owner, SceneObject& flipped, Text& label, std::string text, float halfSeconds,
                Callback<> atTurn)
{
    if (label.GetText() == text) {
        atTurn();
        return;
    }
    TweenChain flip(owner);
    flip.Append(TweenScale(flipped, Vec3(1, 0, 1), halfSeconds));
    // The text and callback are copied, as the chain outlives this call.
    flip.AppendCallback(&label, [&label, text, atTurn] {
        label.SetText(text);
        atTurn();
    });
    flip.Append(TweenScale(flipped, 1, halfSeconds));
}

} // namespace game
