#pragma once

#include "game/app/SpriteNames.h"

namespace game {

/// Paints the image on its object.
class AppColorSetter final : public Component {
public:
    enum class eButtonColors { Green, Red, Grey, Yellow };
    BOOST_DESCRIBE_NESTED_ENUM(eButtonColors, Green, Red, Grey, Yellow)

    eButtonColors mColor = eButtonColors::Green;

private:
    void OnCreate() override;
};
BOOST_DESCRIBE_STRUCT(AppColorSetter, (Component), (mColor))

/// Paints the text on its object whenever `mColor` changes. One that starts as green leaves the text's own colour.
class AppTextColorSetter final : public Component {
public:
    enum class eTextColors { Green, LightRed, Red, Gray, Orange, Blue, LightGreen, Yellow };
    BOOST_DESCRIBE_NESTED_ENUM(eTextColors, Green, LightRed, Red, Gray, Orange, Blue, LightGreen, Yellow)

    eTextColors mColor = eTextColors::Green;

    void SetColor(int color);

private:
    void OnUpdate() override;

    int colorSet = 0;
};
BOOST_DESCRIBE_STRUCT(AppTextColorSetter, (Component), (mColor, SetColor))

/// Gives the image on its object a sprite of the scene's `SceneAssetManager`.
class AppSpriteSetter final : public Component {
public:
    SpriteName mSpriteName;

private:
    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(AppSpriteSetter, (Component), (mSpriteName))

} // namespace game
