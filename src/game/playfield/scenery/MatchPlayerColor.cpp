/*
 * Paints the listed renderers' base and emission colour alike, so they glow in it.
 */
#include "game/playfield/scenery/MatchPlayerColor.h"

namespace game {

REGISTER_COMPONENT(MatchPlayerColor)

void MatchPlayerColor::SetToPlayerColor(Color color)
{
    for (const Ref<Renderer>& renderer : Meshes)
        renderer->mColor = renderer->mEmission = color;
}

} // namespace game
