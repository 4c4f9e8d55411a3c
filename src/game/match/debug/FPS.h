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
    /// Takes the name of an object below this one, since an operation's argument is only text.
    void ToggleObject(const std::string& aObject);
    /// Takes "Object:Component".
    void ToggleBehaviour(const std::string& aBehaviour);

private:
    void OnUpdate() override;
    SceneObject& Below(const std::string& name) const;

    int mFPSFrames = 0;
    float mFPSTimer = 0;
    float mFPSAccum = 0;
};
BOOST_DESCRIBE_STRUCT(FPS, (Component), (mText, SetResoultion, ToggleObject, ToggleBehaviour))

} // namespace game
