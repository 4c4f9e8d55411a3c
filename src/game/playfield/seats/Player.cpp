/*
 * Sets a seat up and keeps its avatar, score and statistics current. InitPlayer looks up the
 * seat's client and box, dresses the plush, gives the gun its callbacks and equips the default
 * weapon before it marks the seat initialised. ResetPlayer readies the same seat for another
 * round, and the hit, slime and eject methods drive the avatar. Accuracy comes in separately,
 * through target events from CentralDispatch.
 */
#include "game/playfield/seats/Player.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/animation/TransformConstraint.h"
#include "engine/device/Haptics.h"
#include "game/app/CentralDispatch.h"
#include "game/app/SoundManager.h"
#include "game/content/BF_AssetServer.h"
#include "game/content/catalogues/EntryOrFirst.h"
#include "game/match/PlayManager.h"
#include "game/match/statistics/StatsController.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/playfield/avatar/PlayerController.h"
#include "game/playfield/bots/PlayerAI.h"
#include "game/playfield/scenery/GeneralFunctions.h"
#include "game/playfield/seats/PlayerPositions.h"
#include "game/playfield/targets/TargetManager.h"
#include "game/playfield/weapons/RayGun.h"
#include "game/ui/widgets/AppColors.h"

namespace game {

REGISTER_COMPONENT(Player)

namespace {

constexpr float kCameraAnchorDelaySeconds = 3;
constexpr float kHitShakeSeconds = 0.75f;
/// From the eject to the plush's landing.
constexpr float kLandingSeconds = 3.5f;

} // namespace

bool IsLocalSeat(int playerNumber)
{
    const Ref<ZRNetworkSceneManager> session = ZRNetworkSceneManager::Instance();
    // The range check comes first, so a number that is no seat never matches, whatever the session
    // reports as the local number.
    return session && IsSeatNumber(playerNumber) && session->GetLocalPlayerNumber() == playerNumber;
}

void Player::OnEnable()
{
    CentralDispatch::OnTargetHitAccuracy.Add(this, &Player::OnTargetHitAccuracy);
}

void Player::OnDisable()
{
    CentralDispatch::OnTargetHitAccuracy.Remove(this, &Player::OnTargetHitAccuracy);
}

void Player::OnSpawn()
{
    // A disabled player does not listen for target hits, which keeps the shot counters on the
    // owner's peer.
    if (!IsOwner())
        SetEnabled(false);
}

void Player::InitPlayer(std::uint8_t aPlayerNum, std::uint8_t aMaxPlayers)
{
    const Ref<ZRNetworkSceneManager> session = ZRNetworkSceneManager::Instance();
    const NetworkPlayerInfo record = session->GetPlayerInfoForPlayerNumber(aPlayerNum);
    mPlayerNumber = aPlayerNum;
    mClientId = session->GetClientIdFromPlayerNumber(aPlayerNum);
    SetPosition(aPlayerNum, aMaxPlayers);
    KeepWhenOwnerLeaves();

    mPlayerController->Init(aPlayerNum);
    mPlayerController->DressPlayer(record);
    mRotationTransform = mPlayerController->mPlayerRotObj;
    const Ref<BF_AssetServer> assets = BF_AssetServer::Instance();
    const Portal& portal =
        EntryOrFirst(assets->PortalDatabase->Portals, record.mPortal, BFM_Enums::CosmeticType::Portal);
    if (!portal.Prefab.empty())
        assets->InstantiateAsync(portal.Prefab, {this, &Player::OnPortal}, &mPlayerController->Object());

    // The callbacks and both gun mounts must be in place before the first EquipGun, which reports
    // its model to OnGunModel.
    mGun->Init({this, &Player::OnShoot}, {this, &Player::OnOutOfBullets}, aPlayerNum, mPlayerController->mGunParent,
               mPlayerController->mGunParentDualWield);
    EquipGun(BFM_Enums::WeaponType::Default);
    // From here on ReplayShot accepts shots from the owner.
    mInitialized = true;
    CallAfter(kCameraAnchorDelaySeconds, &Player::SetPlrCamTransform);
}

void Player::SetPosition(std::uint8_t aPlayerNum, std::uint8_t)
{
    // The seating must already be set up and, if wanted, scrambled: before that its order is all
    // zeros, which would give box 0 and a zero position.
    const Ref<PlayerPositions> boxes = PlayerPositions::Find();
    Vec3 position = Object().Position();
    mPlrBoxPos = boxes->GetPosForPlayer(aPlayerNum, position);
    // The seats share one facing, that of the MinPosition marker, whichever box they stand in.
    Object().SetRotation(boxes->Object().FindChild("MinPosition")->Rotation());
    Object().SetPosition(position);
    Object().SetName(fmt::format("PLAYER_{} Box: {}", aPlayerNum, mPlrBoxPos));
}

void Player::OnPortal(Ref<SceneObject> portal)
{
    portal->SetLocalRotation(kNoRotation);
    mPlayerController->HookUpConstraintsToRig(*portal, false);
    mPlayerController->AddAnimatorSync(*portal);
}

void Player::SetPlrCamTransform()
{
    const Ref<SceneObject> camera = Object().GetWorld().Find("MainCamera");
    const std::vector<Ref<SceneObject>> anchors = GeneralFunctions::GetAllChildObjects(Object(), "MainCameraPosition");
    // Without a camera or an anchor in the plush there is nothing to tie together, and the seat
    // works on without it.
    if (!camera || anchors.empty())
        return;
    // The anchor is moved onto the camera first and then constrained to it.
    anchors.front()->SetPosition(camera->Position());
    anchors.front()->AddComponent<TransformConstraint>()->mSource = camera;
}

void Player::ResetPlayer()
{
    mPlayerController->SetAnimationTrigger("doStageEnter");
    EquipGun(BFM_Enums::WeaponType::Default);
    ClrBullsEyeSeq();
}

void Player::EnableAI(bool aEnable)
{
    mPlayerAI->SetEnabled(aEnable);
}

void Player::GetHit()
{
    SceneObject& avatar = mPlayerController->Object();
    // Finishes a shake that is still running, so that a quick second hit starts from the rest
    // position and the avatar does not drift.
    CompleteTweens(avatar);
    TweenShakePosition(avatar, kHitShakeSeconds, {.strength = Vec3(0.5f), .vibrato = 20, .randomness = 90});
    // An ejected plush still shakes but keeps its current animation.
    if (!mIsEjected)
        mPlayerController->SetAnimationTrigger("doGetHit");
}

void Player::PlayExitAnimation()
{
    mPlayerController->SetAnimationTrigger("doStageExit");
    SoundManager::FireCustomEvent(audioEvents::player_portal_go);
}

void Player::PlaySlimeAnimation()
{
    if (!mIsEjected)
        mPlayerController->SlimePlayer();
}

void Player::PlayEjectAnimation()
{
    // EjectQueuedPlayers raises this flag before it sends its ejects. Reading it also clears it,
    // so that a later eject is not taken for one made by a target.
    const bool byTarget = std::exchange(TargetManager::Instance->AtkEffect, false);
    const bool isOwnFlight = !byTarget && IsLocalSeat(mPlayerNumber);
    if (isOwnFlight) {
        CallAfter(kLandingSeconds, [] {
            // The match may have ended during the 3.5 seconds, so the manager is looked up again
            // when the timer fires.
            if (PlayManager::Instance)
                PlayManager::Instance->PlayHapticPattern(HapticPreset::MediumImpact);
        });
    }
    // Set before the trigger, so that the animator already has the right value when the eject
    // begins.
    mPlayerController->SetAnimationBool("isOtherPlayer", !isOwnFlight);
    mPlayerController->SetAnimationTrigger("doEject");
}

void Player::SetScore(int aScore)
{
    // Listeners are told on each call, even when the score stays the same.
    mScore = aScore;
    mScoreChangeEvent.Raise(mScore);
}

int Player::SetBullsEyeSeq()
{
    // Writes only when the streak beats the stored best: with a best of 4 the fifth hit stores 5,
    // and the next streak stores nothing until it reaches 6.
    if (++mBullsEyeSeq > StatsController::GetStat(BFM_Enums::Stat::HighestHotstreak, mPlayerNumber))
        StatsController::SetStat(BFM_Enums::Stat::HighestHotstreak, mPlayerNumber, mBullsEyeSeq);
    return mBullsEyeSeq;
}

void Player::OnTargetHitAccuracy(bool aTargetHit, std::uint8_t aPlayerNumber)
{
    // The event carries the hits of all seats, so each player picks out its own.
    if (aPlayerNumber != mPlayerNumber)
        return;
    ++mShotsFired;
    mShotsHit += aTargetHit;
    // Stored as a whole percentage, cut off rather than rounded: 2 hits in 3 shots give 66.
    StatsController::SetStat(BFM_Enums::Stat::Accuracy, mPlayerNumber, std::int64_t(GetAccuracy() * 100));
}

float Player::GetAccuracy() const
{
    // Before the first shot the result is 0, which avoids a division by zero.
    return mShotsFired > 0 ? float(mShotsHit) / float(mShotsFired) : 0;
}

Color Player::GetPlayerColor() const
{
    // Seats count from 1 and the palette from 0, so this needs the number that InitPlayer sets.
    return AppColors::mPlayerColors.at(mPlayerNumber - 1);
}

} // namespace game
