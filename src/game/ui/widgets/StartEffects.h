#pragma once

#include "engine/animation/AnimatorController.h"
#include "game/Prelude.h"

namespace game {

/// Gives the animator on its object one of several controllers.
class RandomAnimationControllerPicker final : public Component {
public:
    std::vector<Asset<AnimatorController>> mAnimationControllers;

    void SetRandom();

private:
    void OnStart() override { SetRandom(); }
};
BOOST_DESCRIBE_STRUCT(RandomAnimationControllerPicker, (Component), (mAnimationControllers, SetRandom))

class PlaySoundOnStart final : public Component {
public:
    SoundName mSound;
    AudioEventName mEvent;

private:
    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(PlaySoundOnStart, (Component), (mSound, mEvent))

/// Makes the range of the light on its object follow the object's scale.
class SpotlightRangeScaler final : public Component {
private:
    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(SpotlightRangeScaler, (Component), ())

/// Sets the sorting order of the renderer on its object.
class MeshRendererOrder final : public Component {
public:
    int Order = 0;

    void OnFieldsChanged() override;

private:
    void OnEnable() override { OnFieldsChanged(); }
};
BOOST_DESCRIBE_STRUCT(MeshRendererOrder, (Component), (Order))

} // namespace game
