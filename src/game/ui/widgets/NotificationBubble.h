#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class NotificationBubble final : public Component {
public:
    Ref<Text> amountText;
    Ref<Image> bg;

    /// 0 hides the bubble, 1 shows "!", and more shows the number.
    void Show(int amount);
};
BOOST_DESCRIBE_STRUCT(NotificationBubble, (Component), (amountText, bg))

} // namespace game
