/*
 * Turns a hit on one part of a target into a TargetHit and passes it to the main target. Bullets
 * and other damage sources both go through Damage, which updates the shooter's streak, wears down
 * a breakable section and then calls TakeDamage. Init has to run first, since it finds the main
 * target and records the strength that each new layer starts with.
 */
#include "game/playfield/targets/TargetSection.h"

#include "engine/render/MeshRenderer.h"
#include "game/app/BF_Logger.h"
#include "game/match/PlayManager.h"
#include "game/match/statistics/StatsController.h"
#include "game/playfield/seats/Player.h"
#include "game/playfield/targets/TargetManager.h"
#include "game/playfield/targets/TargetRules.h"
#include "game/playfield/weapons/ShotBehavior.h"
#include "game/server/tasks/TaskManager.h"

namespace game {

REGISTER_COMPONENT(TargetSection)
REGISTER_COMPONENT(TargetSectionPowerup)

void TargetSection::Init()
{
    if (const SceneObject* parent = Object().Parent())
        MainTrg = parent->GetComponent<TargetMain>();
    if (!MainTrg && setMainTrg)
        MainTrg = setMainTrg->GetComponent<TargetMain>();
    _startPts = BreakPts;
}

bool TargetSection::CanTakeDamageFromPlayer(std::uint8_t) const
{
    // A section without a main target accepts hits.
    return !MainTrg || MainTrg->IsHitable();
}

bool TargetSectionPowerup::CanTakeDamageFromPlayer(std::uint8_t aPlayerNumber) const
{
    return !PlayManager::Instance->PowerupAlreadyAwardedToThisPlayer(aPlayerNumber);
}

void TargetSection::HitFromBullet(const ShotBehavior& aShotBehavior)
{
    const std::uint8_t owner = aShotBehavior.GetOwnerPlayerNumber();
    // Damage goes first, so that Slow can ignore a target this hit has already destroyed.
    Damage(owner, aShotBehavior.Object().Position(), aShotBehavior.DamageAdd, false);
    if (MainTrg && aShotBehavior.HasSlowEffect())
        MainTrg->Slow(aShotBehavior.GetSlowEffectAmount(), aShotBehavior.GetSlowEffectDuration());
    if (MainTrg && IsLocalSeat(owner))
        TaskManager::AddToTargetHitTask(MainTrg->Object(), Area);
    if (Area == TargetArea::Head)
        StatsController::IncrementStat(BFM_Enums::Stat::BullseyesHit, owner);
}

void TargetSection::DamageFromOtherSource(std::uint8_t aOwnerPlayerNumber)
{
    Damage(aOwnerPlayerNumber, Object().Position(), 0, true);
}

void TargetSection::Damage(std::uint8_t owner, const Vec3& position, int dmgAdd, bool frmAOE)
{
    TargetHit hit;
    hit.atkPts = AtkPts + dmgAdd;
    // The cast drops the fraction: a filter of 0.5 would turn 25 points into 12.
    hit.atkVal = frmAOE ? int(PlayManager::Instance->AOEPointsFilter * float(AtkVal)) : AtkVal;
    hit.aOwnerPlayerNumber = owner;
    hit.impactPt = position;
    hit.sectionObj = &Object();
    hit.killBonus = KillBonus;
    hit.hotStreak = UpdateHotStreak(owner, frmAOE);
    // A shielded target takes no harm, so its layers must not wear away unseen.
    if (Breakable && !(MainTrg && MainTrg->IsShielded()))
        WearDown(hit);

    if (MainTrg)
        MainTrg->TakeDamage(hit);
    else
        BF_Logger::LogDebug("TargetSection Damage no main target");
}

int TargetSection::UpdateHotStreak(std::uint8_t owner, bool frmAOE) const
{
    // Area damage and sections worth no points end the streak, whereas the next check returns 0
    // but leaves the streak as it was.
    if (frmAOE || AtkVal <= 0) {
        TargetManager::Instance->StopHotStreak(owner);
        return 0;
    }
    if (Area != TargetArea::Head && MainTrg && !MainTrg->QualifysForHotStreak())
        return 0;
    const int streak = TargetManager::Instance->SetHotStreak(owner);
    if (const auto stat = StreakStatOf(streak))
        StatsController::IncrementStat(*stat, owner);
    return streak;
}

void TargetSection::WearDown(TargetHit& hit)
{
    // Surplus damage is not carried into the next layer. With 50 points and two layers, hits of 30
    // leave 20, then -10, which removes a layer and restores the full 50.
    BreakPts -= hit.atkPts;
    if (BreakPts > 0)
        return;
    if (Layers <= 1) {
        hit.sectionDestroyed = true;
        hit.fatalHit = Area == TargetArea::Head;
        return;
    }
    --Layers;
    BreakPts = _startPts;
    hit.layerBonus = LayerBonus;
    // The section still stands, so this hit carries the layer bonus and no kill bonus.
    hit.killBonus = 0;
    if (const Ref<MeshRenderer> outerLook = GetComponent<MeshRenderer>())
        outerLook->SetEnabled(false);
}

} // namespace game
