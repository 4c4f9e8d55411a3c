#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// Shows the frame rate, and offers a few switches to debug controls.
class FPS final : public Component {
public:
    static constexpr float cFPSUpdateInterval = 1;

    Ref<Text> mText;

    /// 0, 1 and 2 leave the picture at 100, 80 and 60 % of its present size.
    void SetResoultion(int aQuality);
    void ToggleObject(Ref<SceneObject> aObject) { aObject->SetActive(!aObject->IsActive()); }
    void ToggleBehaviour(Ref<Component> aBehaviour) { aBehaviour->SetEnabled(!aBehaviour->IsEnabled()); }

private:
    void OnUpdate() override;

    int mFPSFrames = 0;
    float mFPSTimer = 0;
    float mFPSAccum = 0;
};
BOOST_DESCRIBE_STRUCT(FPS, (Component), (mText, SetResoultion, ToggleObject, ToggleBehaviour))

} // namespace game
