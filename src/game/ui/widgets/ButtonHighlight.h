#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// The two looks of a tab button's background: two sprites, two colours for a box, or both.
class ButtonHighlight final : public Component {
public:
    Ref<Image> mBG;
    Asset<Sprite> mNormalSprite;
    Asset<Sprite> mHighlightSprite;
    std::optional<Color> mNormalColor;
    std::optional<Color> mHighlightColor;

    void SetHighlight(bool highlighted);
};
BOOST_DESCRIBE_STRUCT(ButtonHighlight, (Component),
                      (mBG, mNormalSprite, mHighlightSprite, mNormalColor, mHighlightColor))

} // namespace game
