#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// A hand that taps over and over, to show where to.
class UITouchHand final : public Component {
public:
    Ref<SceneObject> mTouchHandSection;
    Ref<SceneObject> mTouchHand;
    Ref<Image> mTouchHandCircle;

    void PlayTouchHandAnimation();
    /// At a place in the section's parent.
    void PlayTouchHandAnimation(Vec2 localPosition);
    void Stop() { mTouchHandSection->SetActive(false); }
};
BOOST_DESCRIBE_STRUCT(UITouchHand, (Component), (mTouchHandSection, mTouchHand, mTouchHandCircle, Stop))

} // namespace game
