#pragma once

#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"

namespace game {

/// Switches its object, or one component, on at some graphics levels and off at the others.
class QualityEnabler final : public Component {
public:
    OptionalRef<Component> mUseThisComponentInstead;
    std::vector<BFM_Enums::QualityType> mEnableOnQualities;

private:
    void OnStart() override;
    void Apply(BFM_Enums::QualityType quality);
};
BOOST_DESCRIBE_STRUCT(QualityEnabler, (Component), (mUseThisComponentInstead, mEnableOnQualities))

/// Another object is active while this component is enabled.
class EnableDisableOther final : public Component {
public:
    Ref<SceneObject> mOtherObject;

private:
    void OnEnable() override;
    void OnDisable() override;
};
BOOST_DESCRIBE_STRUCT(EnableDisableOther, (Component), (mOtherObject))

class EnableDisableOtherMulti final : public Component {
public:
    std::vector<Ref<SceneObject>> mOtherObjects;

private:
    void OnEnable() override;
    void OnDisable() override;
};
BOOST_DESCRIBE_STRUCT(EnableDisableOtherMulti, (Component), (mOtherObjects))

class EnableObjectWithRandom final : public Component {
public:
    /// In percent.
    float mRandomChanceToEnable = 100;

    void EnableRandom();

private:
    void OnStart() override { EnableRandom(); }
};
BOOST_DESCRIBE_STRUCT(EnableObjectWithRandom, (Component), (mRandomChanceToEnable, EnableRandom))

} // namespace game
