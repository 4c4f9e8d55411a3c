#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// Rolls the credits until the player touches them or turns the wheel. It belongs on the scroll view's object.
class CreditsSceneController final : public Component, public WheelHandler {
public:
    Ref<ScrollView> mScrollRect;
    Ref<Text> mCreditsText;

    void OnPointerDownEvent();
    void OnWheel(const PointerEvent&) override;

private:
    static constexpr float cScrollDelay = 1;
    /// The share of the whole text that passes in a second.
    static constexpr float cScrollSpeed = 0.025f;

    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(CreditsSceneController, (Component), (mScrollRect, mCreditsText, OnPointerDownEvent))

} // namespace game
