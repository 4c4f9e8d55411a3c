#pragma once

#include "game/Prelude.h"

namespace game {

struct ObjectChance {
    OptionalRef<SceneObject> mGO;
    /// A weight.
    float mChance = 1;
};
BOOST_DESCRIBE_STRUCT(ObjectChance, (), (mGO, mChance))

/// Shows one of several objects, or makes one of several templates as its child.
class RandomObjectPickerVariableChance final : public Component {
public:
    bool mIsTemplate = false;
    std::vector<ObjectChance> mObjectChances;

    /// Draws one value. A pick with a seeded generator, which all peers share, stands when the picker wakes later.
    void SetRandom(Random* seeded = nullptr);
    Ref<SceneObject> GetRandomObject(Random* seeded = nullptr) const;

private:
    void OnCreate() override;

    Ref<SceneObject> mPickedObject;
    bool mSeeded = false;
};
BOOST_DESCRIBE_STRUCT(RandomObjectPickerVariableChance, (Component), (mIsTemplate, mObjectChances))

} // namespace game
