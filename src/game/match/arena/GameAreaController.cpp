/*
 * Sets up a level for a round and checks that its content can be played. Init prepares the timed
 * spawners, applies fog, sky and ambient light, numbers the target sources and places the camera;
 * ControlledUpdate then passes each step of play to the spawners. OnUpdate separately moves a
 * scrolling arena, whether or not Init has run. PlayManager::Instance must exist before Init,
 * which asks it for the camera.
 */
#include "game/match/arena/GameAreaController.h"

#include "engine/render/RenderSystem.h"
#include "game/app/CentralDispatch.h"
#include "game/app/display/QualityManager.h"
#include "game/match/PlayManager.h"
#include "game/match/powerups/PowerupSpawner.h"
#include "game/online/services/NetworkRandomSeeder.h"
#include "game/online/services/NetworkTargetSyncController.h"
#include "game/playfield/waves/TargetGrp.h"
#include "game/playfield/waves/TargetSeq.h"

namespace game {

REGISTER_COMPONENT(GameAreaController)

void GameAreaController::Validate() const
{
    if (Object().GetComponentsInChildren<TargetSource>(Search::IncludeInactive).size() > TargetIdentity::kMostSources)
        throw DataError(fmt::format("an arena holds at most {} sets and spawners", TargetIdentity::kMostSources));
}

// Inactive objects count in these searches, so a level that is still switched off can be checked
// before use.
void GameAreaController::RequirePlayable(SceneObject& level)
{
    const Ref<GameAreaController> arena = level.GetComponentInChildren<GameAreaController>(Search::IncludeInactive);
    if (!arena || arena->SeqTrgs.empty())
        throw DataError("an active level needs a GameAreaController with SeqTrgs");
    // Sequences are looked for under the first entry alone, so a TargetSeq under a later one does
    // not satisfy the check.
    const auto sequences = arena->SeqTrgs.front()->GetComponentsInChildren<TargetSeq>(Search::IncludeInactive);
    if (sequences.empty())
        throw DataError("an active level needs a TargetSeq");
    for (const Ref<TargetSeq>& sequence : sequences) {
        const auto groups = sequence->Object().GetComponentsInChildren<TargetGrp>(Search::IncludeInactive);
        // none_of is true for an empty list, so a sequence without groups is refused as well as
        // one whose groups are all inactive.
        if (std::ranges::none_of(groups, [](const Ref<TargetGrp>& group) { return group->Object().IsActive(); }))
            throw DataError(fmt::format("the sequence {} needs an active TargetGrp", sequence->Name()));
    }
}

void GameAreaController::Init()
{
    mTimedSpawners = Object().GetComponentsInChildren<RandomTimedSpawner>(Search::IncludeInactive);
    for (const Ref<RandomTimedSpawner>& spawner : mTimedSpawners) {
        spawner->Init();
        // If several are found, the last one wins. With none, the pointer stays as it was, and
        // callers test it for null.
        if (auto* boxes = dynamic_cast<PowerupSpawner*>(spawner.Get()))
            mPowerupSpawner = boxes;
    }
    SetRenderSettings();
    NetworkTargetSyncController::InitTargetAreaSyncers(this);
    EnrolTargetSources();
    SetCameraPosition(PlayManager::Instance->GetCamPosController());
}

void GameAreaController::EnrolTargetSources()
{
    // One seed is drawn for the whole arena, after the spawners' Init calls. Peers share the
    // seeds, so changing the number or order of draws on one of them would give it different
    // values.
    const int roundSeed = NetworkRandomSeeder::GetNextSeed();
    int number = 0;
    // Numbers run from 0 in search order, inactive sources included, so three sources get 0, 1 and
    // 2 with the same seed.
    for (const Ref<TargetSource>& source : Object().GetComponentsInChildren<TargetSource>(Search::IncludeInactive))
        source->Enrol(roundSeed, number++);
}

void GameAreaController::ControlledUpdate()
{
    for (const Ref<RandomTimedSpawner>& spawner : mTimedSpawners)
        spawner->ControlledUpdate();
}

bool GameAreaController::GetTargetSettings(int& strtTrgs, int& maxTrgs, int& trgInc, float& seqDelay) const
{
    std::tie(strtTrgs, maxTrgs, trgInc, seqDelay) = std::tie(StrtTrgs, MaxTrgs, TrgInc, SeqDelay);
    return RandomSequence;
}

void GameAreaController::OnStart()
{
    CentralDispatch::OnQualityChange.Add(this, &GameAreaController::SetQualitySettings);
}

void GameAreaController::OnUpdate()
{
    if (!Scroller)
        return;
    Vec3 position = Object().Position() + Object().Forward() * ZOffset;
    // The swing replaces the height instead of adding to it, so y runs between -VDist and VDist.
    // At a VSpeed of 0.25 the sine peaks after 2 seconds and repeats every 8.
    if (VDist != 0)
        position.y = VDist * float(std::sin(Time::Now() * kPi * VSpeed));
    Object().SetPosition(position);
}

void GameAreaController::SetRenderSettings()
{
    RenderSettings& settings = RenderSystem::Current().settings;
    settings.fogColor = mFogColor;
    settings.fogStart = mFogStartDistance;
    settings.fogEnd = mFogEndDistance;
    settings.sky = mSkyboxMaterial;
    settings.ambient = mAmbientColor;
    // The subscription in OnStart reports changes, so the present quality has to be applied here.
    SetQualitySettings(QualityManager::GetQuality());
}

void GameAreaController::SetQualitySettings(BFM_Enums::QualityType quality)
{
    if (mPostProcessing)
        mPostProcessing->SetActive(quality == BFM_Enums::QualityType::High);
}

void GameAreaController::SetCameraPosition(SceneObject* aCamera) const
{
    if (!aCamera)
        return;
    // The default is written too when there is no override, so a placement left by an earlier
    // arena does not remain.
    aCamera->SetLocalPosition(OverRideCamPos ? newCamPos : kDefaultCamPos);
    aCamera->SetLocalRotation(Euler(OverRideCamPos ? newCamRot : kDefaultCamRot));
}

void GameAreaController::EnablePlayerLights(bool aEnable)
{
    for (const Ref<SceneObject>& light : mPlayerLights)
        light->SetActive(aEnable);
}

} // namespace game
