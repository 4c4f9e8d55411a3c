/*
 * Each spawn copies and shuffles the spawn points found by `Init`, keeps as many as there are
 * seats and puts a box on each. The boxes leave when five seconds are up or when the local seat
 * grabs one, whichever comes first; both go through `ClearOtherPowerups`. The list of seats that
 * have grabbed is emptied with each spawn, so a seat may grab again next time.
 */
#include "game/match/powerups/PowerupSpawner.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/app/SoundManager.h"
#include "game/match/controller/LocalSeats.h"
#include "game/playfield/targets/TargetMain.h"
#include "game/playfield/targets/TargetManager.h"
#include "game/ui/rendering/ShaderUtility.h"

namespace game {
namespace {

constexpr float kStaySeconds = 5;
/// A box that has left here may still be hit on another peer.
constexpr float kLingerSeconds = 10;

} // namespace

REGISTER_COMPONENT(PowerupSpawner)

std::vector<Ref<SceneObject>> PowerupSpawner::FindSpawnPoints() const
{
    std::vector<Ref<SceneObject>> points;
    Object().Walk(Search::ActiveOnly, [&](SceneObject& point) {
        if (&point != &Object())
            points.emplace_back(&point);
    });
    // `Spawn` cuts the shuffled list to `kSeatCount`; a shorter one would be padded with null
    // points instead.
    if (points.size() < kSeatCount)
        throw DataError(fmt::format("a power-up spawner needs {} spawn points below it", kSeatCount));
    return points;
}

void PowerupSpawner::Validate() const
{
    FindSpawnPoints();
}

void PowerupSpawner::Init()
{
    RandomTimedSpawner::Init();
    mSpawnedPowerups.clear();
    mPlayerNumbersGrabbedPowerupsThisSpawn.clear();
    mRandomSpawnPoints = FindSpawnPoints();
}

void PowerupSpawner::Spawn()
{
    mSpawnedPowerups.clear();
    mPlayerNumbersGrabbedPowerupsThisSpawn.clear();

    std::vector<Ref<SceneObject>> points = mRandomSpawnPoints;
    mRandom.Shuffle(points);
    points.resize(kSeatCount);
    for (const Ref<SceneObject>& point : points) {
        const Ref<SceneObject> box = Instantiate(TargetManager::Instance->TemplateOf(Targets::PowerupBox), point);
        mSpawnedPowerups.push_back(box);
        ShaderUtility::FixShaders(box);
        box->GetComponent<TargetMain>()->InitTarget(false);
    }
    SoundManager::PlaySoundAndForget(sounds::powerup_spawn);
    CallAfter(kStaySeconds, &PowerupSpawner::ClearOtherPowerups);
}

void PowerupSpawner::ClearOtherPowerups()
{
    // Emptying the list first keeps a box from being sent away twice: after a local grab at two
    // seconds, the timer's call at five finds nothing left of this spawn.
    for (const Ref<SceneObject>& box : std::exchange(mSpawnedPowerups, {})) {
        if (!box)
            continue;
        if (const Ref<TargetMain> target = box->GetComponent<TargetMain>())
            target->LeavePlay();
        if (const Ref<Animator> animator = box->GetComponentInChildren<Animator>()) {
            if (animator->IsActiveAndEnabled())
                animator->SetTrigger("doExit");
            Destroy(box, kLingerSeconds);
        }
        // While the box lingers for its exit, its collider must not take hits here.
        if (const Ref<Collider> collider = box->GetComponentInChildren<Collider>())
            collider->SetEnabled(false);
    }
}

bool PowerupSpawner::CanGrabPowerup(std::uint8_t aPlayerNumber) const
{
    return std::ranges::count(mPlayerNumbersGrabbedPowerupsThisSpawn, aPlayerNumber) == 0;
}

void PowerupSpawner::PlayerGrabbedPowerup(std::uint8_t aPlayerNumber)
{
    if (CanGrabPowerup(aPlayerNumber))
        mPlayerNumbersGrabbedPowerupsThisSpawn.push_back(aPlayerNumber);
    // Another seat's grab is recorded but leaves the boxes standing on this peer.
    if (aPlayerNumber == LocalSeat())
        ClearOtherPowerups();
}

} // namespace game
