#pragma once

#include "engine/ui/PointerHandlers.h"
#include "game/Prelude.h"

namespace game {

/// Passes the drags and presses that reach this object on to the handlers on another, such as a list's selector.
class DragForwarder final : public Component, public DragHandler, public PressHandler {
public:
    Ref<SceneObject> listViewSelector;

    void OnBeginDrag(const PointerEvent& event) override { Forward(&DragHandler::OnBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Forward(&DragHandler::OnDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { Forward(&DragHandler::OnEndDrag, event); }
    void OnPointerDown(const PointerEvent& event) override { Forward(&PressHandler::OnPointerDown, event); }

private:
    template <class Handler>
    void Forward(void (Handler::*call)(const PointerEvent&), const PointerEvent& event) const
    {
        for (const Ref<Handler>& handler : HandlersOn<Handler>(listViewSelector))
            (*handler.*call)(event);
    }
};
BOOST_DESCRIBE_STRUCT(DragForwarder, (Component), (listViewSelector))

} // namespace game
