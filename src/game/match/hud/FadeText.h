#pragma once

#include "game/Prelude.h"

#include <optional>

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace game {

/// A number that rises over a hit and fades.
class FadeText final : public Component {
public:
    Ref<Text> mText;
    Ref<RectTransform> mMoveTransform;
    /// The highest place on the canvas from which a text sets off, so that it stays in view.
    int ScrnTop = 200;

    void Init(int aPlayerNumber);
    /// In the seat's colour unless another is given. A size of 0 is the usual one. A text still in flight ends at once.
    void Show(std::string aText, Vec2 aAnchorStartPosition, std::optional<Color> aOverrideColor = {},
              float aFontSize = 0);
    void ShowMultiColor(const std::string& aText, const std::string& bText, Vec2 aAnchorStartPosition, Color aColor,
                        Color bColor, float aFontSize = 0);

private:
    int mPlayerColorIndex = 0;
};
BOOST_DESCRIBE_STRUCT(FadeText, (Component), (mText, mMoveTransform, ScrnTop))

} // namespace game
