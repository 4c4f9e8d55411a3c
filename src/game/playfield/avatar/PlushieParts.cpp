/*
 * Registers the plushie components and chooses, by the name of the plush's controller, which
 * animator controller a cosmetic runs.
 */
#include "game/playfield/avatar/PlushieParts.h"

namespace game {

REGISTER_COMPONENT(PlayerPlushieBase)
REGISTER_COMPONENT(PlayerPlushieCosmetic)
REGISTER_COMPONENT(PlayerPlushieStandalone)

const Asset<AnimatorController>&
PlayerPlushieCosmetic::ControllerFor(const Asset<AnimatorController>& plushController) const
{
    // The pairs hold references, so the result refers to this component's member or to the
    // argument itself, and must not outlive it.
    const std::pair<std::string_view, const Asset<AnimatorController>&> overrides[] = {
        {"controller_plushie", mAnimatorGameplayOverride},
        {"controller_plushie_menuScreen", mAnimatorMainMenuOverride},
        {"controller_plushie_resultsScreen", mAnimatorResultsOverride},
    };
    for (const auto& [name, own] : overrides) {
        if (own && plushController->AssetName() == name)
            return own;
    }
    return plushController;
}

} // namespace game
