#pragma once

#include "engine/render/Material.h"
#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"

namespace game {

class PowerupSpawner;
class RandomTimedSpawner;

/// The root of a level: its air, its camera placement, its waves and its timed spawners. The menu shows one as its
/// backdrop without initialising it.
class GameAreaController final : public Component {
public:
    static inline const Vec3 kDefaultCamPos{0, 2.93f, -4.2f};
    static inline const Vec3 kDefaultCamRot{12.18f, 0, 0};

    /// Each wave releases one of its groups at random, rather than the first.
    bool RandomTrgGrps = true;
    /// The first holds the waves.
    std::vector<Ref<SceneObject>> SeqTrgs;
    std::vector<Ref<SceneObject>> mPlayerLights;

    /// Content may carry these five; the waves do not read them.
    bool RandomSequence = false;
    int StrtTrgs = 0;
    int MaxTrgs = 0;
    int TrgInc = 0;
    float SeqDelay = 0;

    Color mFogColor{0.6039216f, 0, 0.5294118f, 1};
    float mFogStartDistance = 12;
    float mFogEndDistance = 25;
    Asset<Material> mSkyboxMaterial;
    Color mAmbientColor{0.7058824f, 0.7058824f, 0.7058824f, 1};
    /// Active at high quality only.
    OptionalRef<SceneObject> mPostProcessing;

    bool OverRideCamPos = false;
    Vec3 newCamPos = kDefaultCamPos;
    Vec3 newCamRot = kDefaultCamRot;

    bool Scroller = false;
    /// Units a frame.
    float ZOffset = 0.025f;
    /// The height and the rate of the swing while it scrolls.
    float VDist = 0;
    float VSpeed = 0.25f;

    /// Once a round, on every peer. It draws from the shared seeds.
    void Init();
    /// Every frame of play.
    void ControlledUpdate();
    Ref<PowerupSpawner> GetPowerupSpawner() const { return mPowerupSpawner; }
    /// Returns `RandomSequence`.
    bool GetTargetSettings(int& strtTrgs, int& maxTrgs, int& trgInc, float& seqDelay) const;

    void SetRenderSettings();
    void SetQualitySettings(BFM_Enums::QualityType quality);
    void SetCameraPosition(SceneObject* aCamera) const;
    void EnablePlayerLights(bool aEnable);

    void Validate() const override;
    /// Throws `DataError` unless the level has an arena with waves. A level that is only a backdrop needs none.
    static void RequirePlayable(SceneObject& level);

private:
    void OnStart() override;
    void OnUpdate() override;

    void EnrolTargetSources();

    std::vector<Ref<RandomTimedSpawner>> mTimedSpawners;
    Ref<PowerupSpawner> mPowerupSpawner;
};
BOOST_DESCRIBE_STRUCT(GameAreaController, (Component),
                      (RandomTrgGrps, SeqTrgs, mPlayerLights, mFogColor, mFogStartDistance, mFogEndDistance,
                       mSkyboxMaterial, mAmbientColor, mPostProcessing, OverRideCamPos, newCamPos, newCamRot, Scroller,
                       ZOffset, VDist, VSpeed, RandomSequence, StrtTrgs, MaxTrgs, TrgInc, SeqDelay))

} // namespace game
