#pragma once

#include "engine/net/shared/NetworkComponent.h"
#include "engine/net/shared/RemoteCall.h"
#include "game/Prelude.h"
#include "game/online/records/ShortVector3.h"
#include "protocol/BFM_Enums.h"

namespace game {

class PlayerAI;
class PlayerController;
class RayGun;

/// One of a match's four seats, with its plush, its gun and its score. It exists on every peer; its owner shoots, and
/// the others replay the shots. There is nothing to see until `InitPlayer`.
class Player final : public NetworkComponent {
public:
    Ref<RayGun> mGun;
    Ref<PlayerController> mPlayerController;
    /// Enabled only while a bot plays the seat.
    Ref<PlayerAI> mPlayerAI;

    /// These three are set by `InitPlayer` alone.
    std::uint8_t mPlayerNumber = 0;
    ClientId mClientId = 0;
    bool mInitialized = false;
    /// The box that it stands in, from 1.
    int mPlrBoxPos = 0;

    /// Of this round. Change it with `SetScore` and `AddScore`.
    int mScore = 0;
    Event<int> mScoreChangeEvent;
    std::uint8_t mMagnets = 0;
    /// The hot streak.
    int mBullsEyeSeq = 0;
    bool mIsEjected = false;
    /// Counted on the owner's peer only.
    int mShotsFired = 0;
    int mShotsHit = 0;

    void InitPlayer(std::uint8_t aPlayerNum, std::uint8_t aMaxPlayers);
    void SetPosition(std::uint8_t aPlayerNum, std::uint8_t aMaxPlayers);
    /// A round begins: the plush enters with its own blaster and no streak.
    void ResetPlayer();
    void EnableAI(bool aEnable = true);

    void OnShootInput();
    void AI_WpnFire(const Vec3& aim) { OnShoot(aim); }
    void EquipGun(BFM_Enums::WeaponType aType);

    void GetHit();
    void PlayExitAnimation();
    void PlaySlimeAnimation();
    void PlayEjectAnimation();

    void SetScore(int aScore);
    void AddScore(int aPoints) { SetScore(mScore + aPoints); }
    /// Lengthens the hot streak by one, and returns it.
    int SetBullsEyeSeq();
    void ClrBullsEyeSeq() { mBullsEyeSeq = 0; }
    /// From 0 to 1.
    float GetAccuracy() const;
    Color GetPlayerColor() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSpawn() override;

    void OnShoot(const Vec3& aim);
    void RelayShot(ClientId sender, const ShortVector3& aim);
    void ReplayShot(const ShortVector3& aim);
    void ShootGun(const Vec3& aim);
    void OnOutOfBullets() { EquipGun(BFM_Enums::WeaponType::Default); }
    void OnGunModel(Ref<SceneObject> model);
    Sequence UseMuzzleOfSkin();

    void OnPortal(Ref<SceneObject> portal);
    void SetPlrCamTransform();
    void OnTargetHitAccuracy(bool aTargetHit, std::uint8_t aPlayerNumber);

    ServerCall<Present<ShortVector3>> ShootServerRpc{this, 778359600, &Player::RelayShot, Caller::Owner};
    ClientCall<Present<ShortVector3>> ShootClientRpc{this, 2892176014, &Player::ReplayShot};

    /// The part of the plush that turns towards each shot.
    Ref<SceneObject> mRotationTransform;
};
BOOST_DESCRIBE_STRUCT(Player, (NetworkComponent), (mGun, mPlayerController, mPlayerAI))

/// Whether that is the seat of the person at this device. False without a session.
bool IsLocalSeat(int playerNumber);

} // namespace game
