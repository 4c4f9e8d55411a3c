#pragma once

#include "game/Prelude.h"

namespace game {

class PlayerController;

/// Dresses a plush that stands for no player in a fixed look.
class AssemblePlushie final : public Component {
public:
    static constexpr int kNone = -1;

    Ref<PlayerController> mPlayerController;
    int mSkin = 0;
    int mOutfit = 0;
    int mPortal = kNone;
    int mBlaster = kNone;

private:
    void OnStart() override { StartSequence(Assemble()); }

    Sequence Assemble();
};
BOOST_DESCRIBE_STRUCT(AssemblePlushie, (Component), (mPlayerController, mSkin, mOutfit, mPortal, mBlaster))

/// A designer's note of how a plush that is scenery should look. It does nothing.
class AssemblePlushie_NonPlayer final : public Component {
public:
    bool mSpawnBase = false;
    bool mRandomSkin = false;
    bool mStandalone = false;
    bool mRandomCostume = false;
    bool mOptional = false;
    bool mMatchPlayer = false;
    bool mUnlockedOnly = false;
    bool mServerOnly = false;
    std::vector<Ref<SceneObject>> mOverrides;
};
BOOST_DESCRIBE_STRUCT(AssemblePlushie_NonPlayer, (Component),
                      (mSpawnBase, mRandomSkin, mStandalone, mRandomCostume, mOptional, mMatchPlayer, mUnlockedOnly,
                       mServerOnly, mOverrides))

} // namespace game
