#pragma once

#include "engine/ui/RectTransform.h"
#include "game/Prelude.h"

namespace game {

/// Where a toast rests while this rectangle is shown: a screen puts one where a toast covers nothing that matters
/// there. The toast keeps its shape, is centred in the rectangle, shrinks to fit it, and follows it as the screen
/// moves. Of the places shown on the screen, the one in the frontmost canvas counts, and of those the one shown last;
/// with none, toasts rest low on the left.
class ToastPlace final : public Component {
public:
    static Ref<ToastPlace> Frontmost();

private:
    void OnEnable() override;
    void OnDisable() override;
};
BOOST_DESCRIBE_STRUCT(ToastPlace, (Component), ())

} // namespace game
