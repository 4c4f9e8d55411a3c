/*
 * Applies the chosen look's sprite and colour independently; whichever is unset leaves the
 * background's current one in place.
 */
#include "game/ui/widgets/ButtonHighlight.h"

namespace game {

REGISTER_COMPONENT(ButtonHighlight)

void ButtonHighlight::SetHighlight(bool highlighted)
{
    if (const Asset<Sprite>& sprite = highlighted ? mHighlightSprite : mNormalSprite)
        mBG->SetSprite(sprite);
    if (const std::optional<Color>& color = highlighted ? mHighlightColor : mNormalColor)
        mBG->SetColor(*color);
}

} // namespace game
