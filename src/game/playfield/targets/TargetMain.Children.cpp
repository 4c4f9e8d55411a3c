/*
 * Lets a target spawn children into a fixed set of slots around it. UpdateSpawner tries on a
 * timer, and a freed slot may be refilled after a second; both go through CreateChildTarget, which
 * claims a slot and sets the child up. A dying child gives its slot back through LeaveSlot, which
 * relies on the spawner still being its parent.
 */
#include "game/playfield/targets/TargetMain.h"
#include "game/app/BF_Logger.h"
#include "game/playfield/scenery/ShowEffect.h"
#include "game/playfield/targets/TargetManager.h"
#include "game/playfield/targets/TargetRules.h"
#include "game/ui/rendering/ShaderUtility.h"

namespace game {
namespace {

constexpr float kSpawnEffectSeconds = 3;
constexpr float kRefillSeconds = 1;

} // namespace

void TargetMain::UpdateSpawner()
{
    multi_SpawnInt -= Time::Delta();
    if (multi_SpawnInt > 0)
        return;
    // Restarted even when no child can be made, so a full set of slots waits a whole interval for
    // the next try.
    multi_SpawnInt = Multi_SpawnInterval;
    BF_Logger::LogDebug("Child Target Created: {}", CreateChildTarget() ? "True" : "False");
}

bool TargetMain::CreateChildTarget()
{
    const auto free = std::ranges::find(multi_Slots, false, &ChildSlot::taken);
    // The total limit applies only when destroyed children are not replaced: with a maximum of 3
    // the fourth is refused. Otherwise the free slots are the limit.
    const bool spent = !Multi_SpawnIfDestroyed && multi_SpawnCt >= Multi_SpawnMax;
    if (mDestroyed || spent || Multi_SpawnTyp.empty() || free == multi_Slots.end())
        return false;
    const int slot = int(free - multi_Slots.begin());

    // Peers fill the slots in different orders, so a child is known by its slot and by how many held it before.
    std::optional<TargetIdentity> identity;
    if (mIdentity) {
        // With 4 slots, slot 2 gives 3 to its first child and 7 to its second, so two children of
        // one parent never share a number.
        identity = mIdentity->After(1 + free->childrenSoFar * int(multi_Slots.size()) + slot);
        if (!identity)
            return false;
    }
    // Not the child's own seed, whose first draw would tie its rolls to its type.
    Random dice(identity ? ~identity->Seed() : mRandom.Next());
    const TargetManager& registry = *TargetManager::Instance;
    const Ref<SceneObject> original = registry.TemplateOf(dice.Pick(Multi_SpawnTyp));
    if (!original)
        return false;

    const Vec3 center = Multi_CntrSpawnPos ? Multi_CntrSpawnPos->Position() : Object().Position();
    const Vec3 position = center + ChildSlotOffset(slot, Multi_TrgOffsets);
    ShowEffect(registry.TemplateOf(Multi_SpawnEffect), position, Object().Rotation(), kSpawnEffectSeconds);
    const Ref<TargetMain> child = Instantiate(original.Get(), position, kNoRotation)->GetComponent<TargetMain>();
    child->Object().SetParent(&Object());
    ShaderUtility::FixShaders(&child->Object());
    // Claimed only once the child exists, so the early returns above leave the slot and the counts
    // untouched.
    free->taken = true;
    ++free->childrenSoFar;
    ++multi_SpawnCt;

    child->multi_SlotDx = slot;
    child->TrgType = TrgSetTypes::Child;
    child->OverRideScaleAndRotation(Multi_TrgScale, 0);
    // Slot, type and scale are set before this call, so the child is initialised with them in
    // place.
    child->InitTargetAs(identity, false);
    return true;
}

bool TargetMain::FreeChildSlot(int slot)
{
    if (slot < 0 || slot >= int(multi_Slots.size()))
        return false;
    // childrenSoFar is kept, which gives the slot's next child a different number.
    multi_Slots[slot].taken = false;
    // CreateChildTarget repeats its checks after the delay, so a spawner destroyed meanwhile makes
    // nothing.
    if (Multi_SpawnIfDestroyed)
        CallAfter(kRefillSeconds, [this] { CreateChildTarget(); });
    return true;
}

void TargetMain::LeaveSlot()
{
    // A negative slot means that the target is nobody's child.
    if (multi_SlotDx >= 0)
        Object().Parent()->GetComponent<TargetMain>()->FreeChildSlot(multi_SlotDx);
}

} // namespace game
