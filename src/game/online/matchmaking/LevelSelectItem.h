#pragma once

#include "game/Prelude.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

struct GameLevel;

/// A level's card in the reveal.
class LevelSelectItem final : public Component {
public:
    Ref<Image> mBG;
    Ref<Text> mText;
    Ref<SceneObject> mPanel;

    /// With no level, the card stays blank.
    void Init(const GameLevel* aLevel);
    void ShowPanel(bool shown) { mPanel->SetActive(shown); }
};
BOOST_DESCRIBE_STRUCT(LevelSelectItem, (Component), (mBG, mText, mPanel))

} // namespace game
