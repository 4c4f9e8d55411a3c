/*
 * Plays whole shots through the range and checks what they do to targets, scores, streaks,
 * statistics and weapons. A test typically puts up or releases a target, equips seat 1, shoots at
 * a world point or holds a pixel, and then reads the seat and the target. Simulated time moves
 * only while helpers such as ShootAt, Hold and RunFor run, so the order of those calls is part of
 * what is tested. Weapon settings are changed before the gun is equipped.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Ui.h"
#include "game/match/RangeTest.h"
#include "game/match/hud/InGameUI.h"
#include "game/online/services/NetworkTargetSyncController.h"
#include "game/playfield/paths/WaypointMover.h"
#include "game/playfield/scenery/RandomObjectPickerVariableChance.h"
#include "game/playfield/targets/TargetManager.h"
#include "game/playfield/weapons/ShotBehavior.h"
#include "game/ui/widgets/AppColors.h"

#include <set>

namespace game {
namespace {

class Shooting : public RangeTest {
protected:
    /// Targets of 100 points, one behind another on the line from the local gun through the first.
    std::vector<Ref<TargetMain>> PutUpAQueue(int count)
    {
        // The line starts one unit above the seat, and each further target stands one unit on
        // along it, so a single straight shot at the first passes through the others too.
        const Vec3 gun = Seat(1).Object().Position() + kUp;
        const Vec3 first{gun.x, 2.5f, 8};
        std::vector<Ref<TargetMain>> queue;
        for (int i = 0; i < count; ++i)
            queue.push_back(PutUp(first + Normalized(first - gun) * float(i), "TotalHitPoints: 100"));
        return queue;
    }
};

TEST_F(Shooting, HoldingFiresAtTheWeaponsRateButNotThroughAButton)
{
    // With shots falling on the half seconds, 2.2 s has room for five; a sixth would be due at
    // about 2.5 s.
    Weapon(WeaponType::Default).AttackRate = 0.49f;
    Seat(1).EquipGun(WeaponType::Default);
    Hold(PixelOf(kSky), 2.2);
    EXPECT_EQ(Count(Stat::ProjectilesFired), 5) << "at 0, 0.5, 1, 1.5 and 2 s";

    InGameUI& hud = *Match().mInGameUI;
    hud.EnableIonCannon();
    RunFor(1);
    // The gun is still equipped and able to fire here, so an unchanged count shows that a press on
    // the button is not passed on to it as well.
    Hold(hud.mIonCannonButton->GetComponent<RectTransform>()->ScreenRect().Center(), 1);
    EXPECT_EQ(Count(Stat::ProjectilesFired), 5);
    EXPECT_TRUE(world.Find("PR_Projectile_IonCannon")) << "the press went to the button";
}

TEST_F(Shooting, ASeventyFivePointTargetFallsToTheEighthHitAndSceneryEndsTheStreak)
{
    const Ref<TargetMain> target = PutUp(kMiddle, "TotalHitPoints: 75");
    // Every hit takes 10 points, so seven leave 5 and the eighth destroys the target. The pay
    // grows by 10 with each hit of the streak.
    for (const int pay : {10, 20, 30, 40, 50, 60, 70, 80}) {
        EXPECT_FALSE(target->WasDestroyed());
        const int before = Seat(1).mScore;
        ShootAt(kMiddle);
        EXPECT_EQ(Seat(1).mScore - before, pay);
    }
    EXPECT_TRUE(target->WasDestroyed());
    EXPECT_EQ(Seat(1).mBullsEyeSeq, 8);

    // A shot into the sky resets the streak but costs no score: 10 + 20 + ... + 80 stays 360.
    // Eight hits in nine shots are 88.9 percent, which is cut to 88, not rounded.
    ShootAt(kSky);
    EXPECT_EQ(Seat(1).mBullsEyeSeq, 0);
    EXPECT_EQ(Seat(1).mScore, 360);
    EXPECT_EQ(Count(Stat::Accuracy), 88);
}

TEST_F(Shooting, AHitOnATargetThatIsFallingLandsButItsKillCountsOnce)
{
    // Ten hit points mean that the first hit kills, while the five seconds of DeathDelay keep the
    // body standing to be hit again.
    const Ref<TargetMain> target = Place(kMiddle, R"(
layer: target
TargetMain: {degreesPerSecond: 0, HitShakeStrength: 0, TotalHitPoints: 10, DeathDelay: 5}
children:
  Body: {BoxCollider: {size: [2, 2, 0.2]}, TargetSection: {KillBonus: 40}, MeshRenderer: {mesh: {shape: Quad}}}
)")
                                       ->GetComponent<TargetMain>();
    ShootAt(kMiddle);
    // The first hit pays 10 for itself and 40 for the kill. The second pays 20 as the next in the
    // streak, which makes 70 in all.
    EXPECT_EQ(Seat(1).mScore, 50);
    ShootAt(kMiddle);
    EXPECT_EQ(Seat(1).mScore, 50 + 2 * 10) << "the kill bonus is paid once";
    EXPECT_EQ(Seat(1).mBullsEyeSeq, 2);
    EXPECT_EQ(Count(Stat::EnemiesDestroyed), 1);
    EXPECT_FALSE(target->WasDestroyed());
    ASSERT_TRUE(RunUntil([&] { return target->WasDestroyed(); }));
}

TEST_F(Shooting, AShieldOfTwoLevelsOfThreeTakesSixHits)
{
    // Without a number of its own, a level is a third of the shield's nine points.
    for (const int perLevel : {3, 0}) {
        const Ref<TargetMain> target = PutUp(
            kMiddle, fmt::format("Shield: Shield, ChanceOfShield: 100, shld_StrtLvl: 2, shld_PtsPerLvl: {}", perLevel),
            "Shield: {extends: targets/kit/shield, position: [0, -1.1, -0.75]}");
        // Two levels of three points are six points, and each hit takes one. While the shield
        // lasts it absorbs the whole shot: the target keeps its 75 points until the seventh hit
        // takes 10.
        for (int hit = 0; hit < 6; ++hit) {
            EXPECT_TRUE(target->IsShielded());
            ShootAt(kMiddle);
        }
        EXPECT_FALSE(target->IsShielded());
        EXPECT_EQ(target->HitPoints(), 75);
        ShootAt(kMiddle);
        EXPECT_EQ(target->HitPoints(), 65);
        // Clears the spot, since the next round puts its own target in the same place.
        target->EndTarget();
    }
}

TEST_F(Shooting, BarrelsChainAndEachBlastReachesItsOwnNeighbours)
{
    // The barrels stand at 0 and 3. The targets at -3.5 and 6.5 are each 3.5 from the nearer
    // barrel and 6.5 from the other, and the one at -7 is 7 from the nearest. A loss of exactly 10
    // shows that each neighbour was reached by one blast and not by both.
    const auto aside = [](float x) { return kMiddle + Vec3(x, 0, 0); };
    const Ref<SceneObject> first = Place(aside(0), "extends: props/barrel");
    const Ref<SceneObject> second = Place(aside(3), "extends: props/barrel");
    const Ref<TargetMain> nearFirst = PutUp(aside(-3.5f), "");
    const Ref<TargetMain> nearSecond = PutUp(aside(6.5f), "");
    const Ref<TargetMain> clear = PutUp(aside(-7), "");

    // Only the first barrel is shot; the second has to go off through the chain.
    ShootAt(kMiddle + kUp * 0.8f);
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(Count(Stat::ExplosivesDestroyed), 2);
    EXPECT_EQ(nearFirst->HitPoints(), 65);
    EXPECT_EQ(nearSecond->HitPoints(), 65);
    EXPECT_EQ(clear->HitPoints(), 75);
}

TEST_F(Shooting, IceSlowsAndTintsATargetForAWhile)
{
    const Ref<TargetMain> target = Release("Zombie_Boss", {kMiddle - kUp, kMiddle - Vec3(50, 1, 0)}, 1);
    const Ref<MeshRenderer> look = target->Object().GetComponentInChildren<MeshRenderer>();
    // Gives the units covered in one second, positive because the path runs towards lower x. Each
    // call also uses up a second of the slowdown, so the waits around it count towards the three
    // seconds.
    const auto speed = [&] {
        const float from = target->Object().Position().x;
        RunFor(1);
        return from - target->Object().Position().x;
    };
    // Released at speed 1, the target should move at a quarter of that while slowed.
    Weapon(WeaponType::IceRay).SlowAmount = 0.25f;
    Weapon(WeaponType::IceRay).SlowDuration = 3;
    Seat(1).EquipGun(WeaponType::IceRay);

    ShootAt(kMiddle);
    EXPECT_NEAR(speed(), 0.25f, 0.02f);
    EXPECT_EQ(look->mColor, AppColors::mSlowEffectColor);
    RunFor(1.5);
    EXPECT_NEAR(speed(), 1, 0.05f);
    EXPECT_EQ(look->mColor, Color::White());
}

TEST_F(Shooting, ATargetOnAPathWithNowhereToGoStaysPut)
{
    const Ref<TargetMain> onOneNode = Release("Duck", {kMiddle});
    const Ref<TargetMain> onNone = Release("Duck", {});
    // A target without nodes has no place of its own to compare with, so the position it was
    // released at is noted before time passes.
    const Vec3 start = onNone->Object().Position();
    RunFor(2);
    EXPECT_EQ(onOneNode->Object().Position(), kMiddle);
    EXPECT_EQ(onNone->Object().Position(), start);
}

TEST_F(Shooting, ASetWithoutAPathMakesNothing)
{
    const Ref<SceneObject> set = Spawn("{TargetSet: {TrgTyp: Duck}, WaypointMover: {}}");
    EXPECT_FALSE(set->GetComponent<TargetSet>()->CreateTarget());
    // The search includes inactive objects, so a target that was made and merely left switched off
    // would be found as well.
    EXPECT_TRUE(world.FindComponents<TargetMain>(Search::IncludeInactive).empty());
}

TEST_F(Shooting, AChildWhoseDeathIsAlsoLearntFromTheHostIsReplacedOnce)
{
    // An interval of 999 s keeps the mother from spawning by herself during the test, so any child
    // comes from the explicit call or from a replacement.
    const Ref<TargetMain> mother =
        PutUp(kMiddle, "TrgType: MultiSpawn, Multi_SpawnTyp: [Raven_Baby], Multi_SpawnInterval: 999");
    // The list includes the mother, so a size of 1 means that no child is left.
    const auto living = [&] { return mother->Object().GetComponentsInChildren<TargetMain>(); };
    ASSERT_TRUE(mother->CreateChildTarget());
    const Ref<TargetMain> child = living().back();
    // The same death is reported twice before any time passes. Two replacements would make the
    // final count 3.
    child->KillFromNetworkSyncResponse(1);
    child->KillFromNetworkSyncResponse(2);
    EXPECT_EQ(living().size(), 1u);
    RunFor(2);
    EXPECT_EQ(living().size(), 2u) << "the mother and one new child";
}

TEST_F(Shooting, ATargetsIdAndRollsDoNotDependOnWhenItWasMade)
{
    constexpr int kSets = 12;
    // Builds the twelve sets in rising or falling order and records each target's id and shield
    // under its set's number. Because the map is keyed by number, the two runs compare equal only
    // if nothing depended on the order of making.
    const auto release = [this](bool backwards) {
        std::map<int, std::pair<int, bool>> idAndShieldBySet;
        for (int step = 0; step < kSets; ++step) {
            const int number = backwards ? kSets - 1 - step : step;
            const Ref<TargetSet> set = Spawn(R"(
TargetSet: {TrgTyp: Duck, WayPts: [Path], ChanceOfShield: 50}
WaypointMover: {}
children: {Path: {extends: levels/paths/spot}}
)")
                                           ->GetComponent<TargetSet>();
            set->Enrol(4711, number);
            set->CreateTarget();
            const Ref<TargetMain> target = set->ActTrg->GetComponent<TargetMain>();
            target->InitTarget(false);
            Step();
            idAndShieldBySet[number] = {target->Identity()->id, target->IsShielded()};
            // Each set is removed before the next is made, so they never stand side by side.
            Destroy(set->Object());
        }
        return idAndShieldBySet;
    };
    const auto first = release(false);
    // As in the next area, where the same sources hand out the same ids again.
    NetworkTargetSyncController::InitTargetAreaSyncers(nullptr);
    EXPECT_EQ(release(true), first);
    // With a chance of 50 percent, one roll shared by all sets would give 0 or 12 shields;
    // anything between shows that the sets roll separately.
    const auto shields = std::ranges::count_if(first, [](const auto& entry) { return entry.second.second; });
    EXPECT_TRUE(shields > 0 && shields < kSets) << "each set has dice of its own";
}

TEST_F(Shooting, AStreakGoesToTheSeatWhateverTheOrderOfThePlayers)
{
    // Seat 1 is third in this list and seat 3 first, so looking a player up by position instead of
    // by seat number would credit the wrong one.
    TargetManager::Instance->SetTargetManagerPlayers({&Seat(3), &Seat(4), &Seat(1), &Seat(2)});
    PutUp(kMiddle, "");
    ShootAt(kMiddle);
    EXPECT_EQ(Seat(1).mBullsEyeSeq, 1);
    EXPECT_EQ(Seat(3).mBullsEyeSeq, 0);
}

TEST_F(Shooting, ATargetKeepsItsSeededHatWhenItWakesLater)
{
    std::set<bool> picks;
    for (int copy = 0; copy < 20; ++copy) {
        // The object starts inactive so that the generator can be handed over before it wakes and
        // picks a hat.
        const Ref<SceneObject> hats = Spawn(R"(
active: false
RandomObjectPickerVariableChance: {objectChances: [{mGO: Top}, {mGO: Bowler}]}
children: {Top: {}, Bowler: {}}
)");
        // Each copy gets a fresh generator with the same seed, so all twenty must pick alike. It
        // is a local passed by address, and the copy has to wake within this round.
        Random shared(7);
        hats->GetComponent<RandomObjectPickerVariableChance>()->SetRandom(&shared);
        hats->SetActive(true);
        picks.insert(hats->FindChild("Top")->IsActive());
    }
    // The set holds whether Top was shown; one entry means that the answer never varied.
    EXPECT_EQ(picks.size(), 1u);
}

TEST_F(Shooting, AWeaponOfFiveUsesThenReverts)
{
    // For the Uzi, two calls leave it in hand and the third reverts it, so one call costs it more
    // than one use. The ice ray spends one use per call.
    for (const auto& [type, shots] : {std::pair{WeaponType::IceRay, 5}, {WeaponType::Uzi, 3}}) {
        Weapon(type).UsesBeforeExpire = 5;
        Seat(1).EquipGun(type);
        for (int shot = 0; shot < shots; ++shot) {
            EXPECT_EQ(Gun(), type);
            ShootAt(kSky);
        }
        EXPECT_EQ(Gun(), WeaponType::Default);
    }
}

TEST_F(Shooting, APiercingShotHurtsItsCountOfFurtherTargetsAndReportsOneHit)
{
    // The shot does 10 + 5 damage to the first target and to two more behind it, which leaves 85,
    // 85, 85 and an untouched 100.
    Weapon(WeaponType::PierceShot).PierceCount = 2;
    Weapon(WeaponType::PierceShot).DamageAdditive = 5;
    Seat(1).EquipGun(WeaponType::PierceShot);
    const std::vector<Ref<TargetMain>> queue = PutUpAQueue(4);
    ShootAt(queue.front()->Object().Position());
    std::vector<int> left;
    for (const Ref<TargetMain>& target : queue)
        left.push_back(target->HitPoints());
    EXPECT_EQ(left, (std::vector{85, 85, 85, 100}));

    // With the rear targets gone, the second shot strikes the front one and then has nothing left
    // to pierce.
    for (std::size_t i = 1; i < queue.size(); ++i)
        queue[i]->EndTarget();
    ShootAt(queue.front()->Object().Position());
    EXPECT_EQ(Seat(1).mShotsFired, 2) << "flying on into the backdrop is no miss";
    EXPECT_EQ(Seat(1).mShotsHit, 2);
    // The streak counts targets while the shot statistics count shots: three from the first shot
    // and one from the second make 4, against 2 shots hit.
    EXPECT_EQ(Seat(1).mBullsEyeSeq, 4);
}

TEST_F(Shooting, EveryGunHurtsATargetAndLeavesNoProjectileBehind)
{
    for (const WeaponType type : {WeaponType::Default, WeaponType::BigShot, WeaponType::IceRay, WeaponType::Uzi,
                                  WeaponType::PierceShot, WeaponType::FlameThrower}) {
        SCOPED_TRACE(Weapon(type).Name);
        // 500 points are far more than one ordinary hit takes, so the check can read what is left
        // of a living target.
        const Ref<TargetMain> target = PutUp(kMiddle, "TotalHitPoints: 500");
        Seat(1).EquipGun(type);
        ShootAt(kMiddle);
        EXPECT_LT(target->HitPoints(), 500);
        // Looks for shots still in the world once ShootAt has returned, whichever way the gun
        // delivers its damage.
        EXPECT_TRUE(world.FindComponents<ShotBehavior>().empty());
        target->EndTarget();
    }
}

TEST_F(Shooting, ALateBlasterDoesNotReplaceANewerWeaponAndAMissingWeaponIsTheDefault)
{
    // Two guns are equipped without any time between them, so the first one's model may still be
    // on its way when the second takes over. Half a second later the model must be the very same
    // object.
    Seat(1).EquipGun(WeaponType::Default);
    Seat(1).EquipGun(WeaponType::BigShot);
    const Ref<SceneObject> tube = Seat(1).mGun->GetOldGunModel();
    RunFor(0.5);
    ASSERT_TRUE(tube);
    EXPECT_EQ(Seat(1).mGun->GetOldGunModel(), tube);

    // Before the blaster's model has arrived there is no muzzle to fire from.
    const Ref<TargetMain> target = PutUp(kMiddle, "");
    // NUM_TYPES is no weapon, and equipping it falls back to the default gun.
    Seat(1).EquipGun(WeaponType::NUM_TYPES);
    EXPECT_EQ(Gun(), WeaponType::Default);
    // An empty reference stands for the muzzle that is not there yet. The shot must still reach
    // the target and take 10 from its 75.
    Seat(1).mGun->SetOverrideShootTransform({Ref<SceneObject>()});
    Seat(1).AI_WpnFire(kMiddle);
    RunFor(1);
    EXPECT_EQ(target->HitPoints(), 65);
}

TEST_F(Shooting, ATargetThatWasNeverSetUpStopsPayingWhenItDies)
{
    PutUp(kMiddle, "TotalHitPoints: 10");
    ShootAt(kMiddle);
    // The first hit has already taken all ten points, so this one must add nothing, not even the
    // 20 that a second hit in a streak would pay.
    ShootAt(kMiddle);
    EXPECT_EQ(Seat(1).mScore, 10);
}

TEST_F(Shooting, ARunnerThatArrivesChargesOnceAndIsGone)
{
    const struct {
        const char* attack;
        int cost;
    } cases[] = {{"None", 25}, {"Generic", 25}};
    // Both attack types cost the same 25, so a runner with no attack of its own still charges on
    // arrival. The score is reset each time to keep the cases apart.
    for (const auto& c : cases) {
        Seat(1).SetScore(1000);
        const Ref<TargetMain> runner =
            PutUp(kMiddle, fmt::format("TrgType: Indy, Indy_Spd: 8, Indy_AtkDmg: 25, TrgAtkTyp: {}", c.attack));
        // The reference may already be empty when the runner is gone, so it is tested before it is
        // used.
        EXPECT_TRUE(RunUntil([&] { return !runner || runner->WasDestroyed(); }));
        // A further second gives a second charge the chance to show.
        RunFor(1);
        EXPECT_EQ(Seat(1).mScore, 1000 - c.cost) << c.attack;
    }
}

TEST_F(Shooting, AYoYoHopsFromWhereItIs)
{
    const Ref<TargetMain> yoyo = Release("Zombie_Basic", {kMiddle});
    yoyo->TrgType = TrgSetTypes::YoYo;
    Hold(PixelOf(kMiddle + kUp), 2 * kFrameSeconds);
    float highest = 0;
    // The condition is not meant to come true: it samples the height on the way, and the run ends
    // after three seconds. The peak should be two units above the starting point.
    RunUntil([&] { return (highest = std::max(highest, yoyo->Object().Position().y)) > 100; }, 3);
    EXPECT_NEAR(highest, kMiddle.y + 2, 0.6);
}

TEST_F(Shooting, AYoYoHitWhileItWaitsAtANodeComesBackToIt)
{
    const Vec3 below = kMiddle - kUp * 3.0f;
    const Ref<TargetMain> yoyo = Release("Zombie_Bouncy", {below, kMiddle, below}, 8);
    // A wait of ten seconds at each node keeps the target at kMiddle while both shots are fired,
    // so a change of height can only come from the hits.
    yoyo->Object().Parent()->GetComponent<WaypointMover>()->DelayAtWaypoint = 10;
    ASSERT_TRUE(RunUntil([&] { return glm::distance(yoyo->Object().Position(), kMiddle) < 0.2f; }));
    for (int hit = 1; hit <= 2; ++hit) {
        const int before = yoyo->HitPoints();
        ShootAt(kMiddle + kUp);
        EXPECT_LT(yoyo->HitPoints(), before) << "hit " << hit;
        // Checked after each hit, so an offset left by the first hop would show before the second
        // could hide it.
        EXPECT_NEAR(yoyo->Object().Position().y, kMiddle.y, 0.01f) << "hit " << hit;
    }
}

TEST_F(Shooting, TheIonCannonPulsesSixTimesForItsSeat)
{
    // The target stands about 8.5 units from the point aimed at, so it is the area of the blast
    // that has to reach it.
    const Ref<TargetMain> target = PutUp(kMiddle + Vec3(8, 0, 3), "TotalHitPoints: 500");
    Match().AwardPowerup(BFM_Enums::Powerup::IonCannon, 3, kMiddle);
    // Nothing may land in the first 2.1 seconds. The six pulses of 10 that follow take 500 down to
    // 440, and at half pay they earn seat 3 six times 5.
    RunFor(2.1);
    EXPECT_EQ(target->HitPoints(), 500);
    RunFor(5);
    EXPECT_EQ(target->HitPoints(), 440);
    EXPECT_EQ(Seat(3).mScore, 30) << "area hits pay half";
    EXPECT_EQ(Count(Stat::IonCannonsUsed, 3), 1);
    EXPECT_EQ(Count(Stat::IonCannonsUsed, 1), 0);
    EXPECT_FALSE(world.Find("PR_Projectile_IonCannon"));
}

TEST_F(Shooting, HittingTheBartenderEjectsTheShooterForSixSeconds)
{
    Place(kMiddle - kUp, "extends: targets/outlaw");
    ShootAt(kMiddle);
    ASSERT_TRUE(RunUntil([] { return Seat(1).mIsEjected; }));
    const double start = Time::Now();
    // The trigger does nothing while the seat is ejected, so the count stays at the one shot that
    // hit.
    ShootAt(kSky);
    EXPECT_EQ(Count(Stat::ProjectilesFired), 1);
    ASSERT_TRUE(RunUntil([] { return !Seat(1).mIsEjected; }));
    EXPECT_GT(Time::Now() - start, 5);
    EXPECT_LT(Time::Now() - start, 6.1);
}

} // namespace
} // namespace game
