#pragma once

#include "game/Prelude.h"

namespace game {

/// Pops the back buttons in, a moment after their screen.
class BackButtonController final : public Component {
public:
    Ref<SceneObject> buttons;

    void Show();
    void Hide() { Object().SetActive(false); }
};
BOOST_DESCRIBE_STRUCT(BackButtonController, (Component), (buttons, Show, Hide))

/// What a back button is bound to.
class BackButtonScript final : public Component {
public:
    void handleBackButtonPush();
};
BOOST_DESCRIBE_STRUCT(BackButtonScript, (Component), (handleBackButtonPush))

} // namespace game
