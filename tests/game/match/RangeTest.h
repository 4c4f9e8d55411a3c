#pragma once

#include "engine/device/Display.h"
#include "engine/device/Input.h"
#include "engine/render/Camera.h"
#include "game/content/BF_AssetServer.h"
#include "game/match/MatchTest.h"
#include "game/match/statistics/StatsController.h"
#include "game/playfield/targets/TargetMain.h"
#include "game/playfield/waves/TargetSet.h"
#include "game/playfield/weapons/RayGun.h"

namespace game {

/// A match in an empty arena with the clock held, in which a test puts up targets and shoots at them by pointer.
class RangeTest : public MatchTest {
protected:
    using WeaponType = BFM_Enums::WeaponType;
    using Stat = BFM_Enums::Stat;

    /// Above the second tier, in plain view of every seat.
    static constexpr Vec3 kMiddle{0, 4, 12};
    static constexpr Vec3 kSky{-6, 9.5f, 30};

    void SetUp() override
    {
        assets.Add("levels/Range", R"(
children:
  Backdrop: {layer: terrain, position: [0, 10, 34], BoxCollider: {size: [140, 70, 0.2]}}
  PlayerAreaTarget: {position: [0, 1, 1.5]}
  AI_AreaTarget: {position: [0, 3, 12]}
  Arena:
    GameAreaController: {SeqTrgs: [Waves], OverRideCamPos: true, newCamPos: [0, 5.5, -7], newCamRot: [17, 0, 0]}
    children:
      Waves: {children: {Never: {TargetSeq: {}, children: {Group: {TargetGrp: {StartDelay: 9999}}}}}}
)");
        assets.Add("catalogues/levels", R"(
type: GameLevelDatabaseSO
GameLevels: [{ID: 1, Active: true, Scene: levels/Range, Music: music_woodland}]
)");
        Play();
        Match().DebugEnableTimer(false);
    }

    /// A target two units square, with one section of 10 damage and 10 points. `fields` are its `TargetMain`'s.
    Ref<TargetMain> PutUp(const Vec3& position, std::string_view fields, std::string_view moreChildren = "")
    {
        return Place(position, fmt::format(R"(
layer: target
TargetMain: {{degreesPerSecond: 0, HitShakeStrength: 0, {}}}
children:
  Body: {{BoxCollider: {{size: [2, 2, 0.2]}}, TargetSection: {{}}, MeshRenderer: {{mesh: {{shape: Quad}}}}}}
  {}
)",
                                           fields, moreChildren))
            ->GetComponent<TargetMain>();
    }

    /// Releases one of the game's targets as a wave would, on a path through these nodes.
    Ref<TargetMain> Release(std::string_view type, const std::vector<Vec3>& nodes, float speed = 2)
    {
        std::string yaml = fmt::format("TargetSet: {{TrgTyp: {}, WayPts: [Path], ChanceOfTrg: 0}}\n"
                                       "WaypointMover: {{mveSpd: {}}}\nchildren:\n  Path:\n    WayPoints: {{}}\n",
                                       type, speed);
        for (int i = 0; const Vec3& node : nodes) {
            yaml += fmt::format("{}      Node{}: {{position: [{}, {}, {}], WaypointNode: {{}}}}\n",
                                i == 0 ? "    children:\n" : "", i, node.x, node.y, node.z);
            ++i;
        }
        const Ref<TargetSet> set = Spawn(yaml)->GetComponent<TargetSet>();
        EXPECT_TRUE(set->CreateTarget());
        const Ref<TargetMain> target = set->ActTrg->GetComponent<TargetMain>();
        target->InitTarget(false);
        target->IsActive = true;
        Step();
        return target;
    }

    Ref<SceneObject> Place(const Vec3& position, const std::string& yaml)
    {
        const Ref<SceneObject> object =
            Spawn(fmt::format("position: [{}, {}, {}]\n{}", position.x, position.y, position.z, yaml));
        Step();
        return object;
    }

    static Vec2 PixelOf(const Vec3& position)
    {
        return Vec2(Camera::Main()->WorldToViewport(position)) * Display::Get().Size();
    }

    void Hold(Vec2 pixel, double seconds)
    {
        Input::Get().Post({.kind = InputEvent::Kind::PointerDown, .position = pixel});
        RunFor(seconds);
        Input::Get().Post({.kind = InputEvent::Kind::PointerUp, .position = pixel});
        Step();
    }

    /// One tap, and the time for the shot to land and the gun to be ready again.
    void ShootAt(const Vec3& position)
    {
        Hold(PixelOf(position), 2 * kFrameSeconds);
        RunFor(1);
    }

    static WeaponSO& Weapon(WeaponType type)
    {
        return const_cast<WeaponSO&>(*BF_AssetServer::Instance()->WeaponDatabase->GetWeaponByType(type));
    }
    static WeaponType Gun() { return Seat(1).mGun->CurrentWeapon()->WeaponType; }
    static std::int64_t Count(Stat stat, int seat = 1) { return StatsController::GetStat(stat, std::uint8_t(seat)); }
};

} // namespace game
