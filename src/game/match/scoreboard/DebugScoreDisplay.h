#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class Player;

/// A seat's name and running score, under its box. Despite its name, every match shows these.
class DebugScoreDisplay final : public Component {
public:
    Ref<Text> mScoreText;
    Ref<Text> mNameText;
    /// What is seen of the label. It stands right under the plush, whatever the window's shape.
    Ref<RectTransform> mTicket;

    /// Also moves the label to the player's box.
    void Init(Player& player, std::string nickName);
    void OnScoreChange(int aScore);

private:
    void PlaceTicket();

    Ref<Player> mPlayer;
};
BOOST_DESCRIBE_STRUCT(DebugScoreDisplay, (Component), (mScoreText, mNameText, mTicket))

/// The colour with its saturation and its value multiplied, as far as a screen can show it.
Color Intensified(const Color& color, float factor);

} // namespace game
