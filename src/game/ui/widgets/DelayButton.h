#pragma once

#include "engine/ui/Button.h"
#include "game/Prelude.h"

namespace game {

/// A button whose click can be held back. It then takes no other until a second after that click.
class DelayButton final : public Button {
public:
    bool addDelay = false;
    float delayAmount = 0;

    void OnPointerClick(const PointerEvent& event) override;

private:
    void DelayedClick();
    void ResetClickability() { alreadyClicked = false; }

    bool alreadyClicked = false;
    PointerEvent mEventData;
};
BOOST_DESCRIBE_STRUCT(DelayButton, (Button), (addDelay, delayAmount))

} // namespace game
