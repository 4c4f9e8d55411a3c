#pragma once

#include "engine/ui/UiDispatcher.h"
#include "game/Prelude.h"

namespace game {

/// A scene's dispatcher.
class CustomStandaloneInputModule final : public UiDispatcher {
public:
    /// What lies under the pointer, whichever dispatcher is in use.
    static Ref<SceneObject> GetHovered() { return Current().Hovered(); }
};
BOOST_DESCRIBE_STRUCT(CustomStandaloneInputModule, (UiDispatcher), ())

/// Makes a drag begin after a tenth of an inch, for the dispatcher on its object or else the world's. The world keeps
/// one dispatcher across scenes, since a second one would miss the switching off and on of input by navigation.
class EventSystemDragDPIScaler final : public Component {
private:
    void OnCreate() override;
};
BOOST_DESCRIBE_STRUCT(EventSystemDragDPIScaler, (Component), ())

} // namespace game
