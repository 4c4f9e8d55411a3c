#include "engine/device/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/match/MatchTest.h"
#include "game/playfield/avatar/PlayerController.h"
#include "game/playfield/weapons/RayGun.h"

namespace game {
namespace {

struct Triangle {
    Vec3 a, b, c;
};

/// Whether the segment from `from` to just short of `to` passes through the triangle (Moller and Trumbore).
bool Blocks(const Triangle& triangle, const Vec3& from, const Vec3& to)
{
    constexpr float kParallel = 1e-7f;
    constexpr float kShortOfTheEnd = 0.98f;
    const Vec3 direction = to - from;
    const Vec3 edge1 = triangle.b - triangle.a;
    const Vec3 edge2 = triangle.c - triangle.a;
    const Vec3 p = glm::cross(direction, edge2);
    const float determinant = glm::dot(edge1, p);
    if (std::abs(determinant) < kParallel)
        return false;
    const Vec3 s = from - triangle.a;
    const float u = glm::dot(s, p) / determinant;
    if (u < 0 || u > 1)
        return false;
    const Vec3 q = glm::cross(s, edge1);
    const float v = glm::dot(direction, q) / determinant;
    if (v < 0 || u + v > 1)
        return false;
    const float t = glm::dot(edge2, q) / determinant;
    return t > 0 && t < kShortOfTheEnd;
}

std::vector<Vec3> WorldPoints(const MeshRenderer& renderer)
{
    std::vector<Vec3> points;
    for (const Geometry& geometry : renderer.mMesh->Built()) {
        for (const MeshVertex& vertex : geometry.vertices)
            points.push_back(renderer.Object().TransformPoint(vertex.position));
    }
    return points;
}

std::vector<Triangle> WorldTriangles(const MeshRenderer& renderer)
{
    std::vector<Triangle> triangles;
    for (const Geometry& geometry : renderer.mMesh->Built()) {
        const auto at = [&](std::uint32_t index) {
            return renderer.Object().TransformPoint(geometry.vertices[index].position);
        };
        for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3)
            triangles.push_back({at(geometry.indices[i]), at(geometry.indices[i + 1]), at(geometry.indices[i + 2])});
    }
    return triangles;
}

class BoothView : public MatchTest {
protected:
    /// The share of the gun's corners, or both guns' for a pair, that the gallery's camera sees past the plush.
    static float SeenShareOfGun(Player& seat)
    {
        SceneObject& gun = seat.mGun->Object();
        const Ref<SceneObject> pair = seat.mGun->GetDualWieldModel();
        std::vector<Vec3> corners;
        std::vector<Triangle> plush;
        for (const Ref<MeshRenderer>& part : seat.mPlayerController->Object().GetComponentsInChildren<MeshRenderer>()) {
            if (!part->mMesh || !part->Object().IsActiveInHierarchy())
                continue;
            if (part->Object().IsWithin(gun) || (pair && part->Object().IsWithin(*pair))) {
                std::ranges::copy(WorldPoints(*part), std::back_inserter(corners));
            } else {
                std::ranges::copy(WorldTriangles(*part), std::back_inserter(plush));
            }
        }
        const Vec3 eye = Camera::Main()->Object().Position();
        const auto seen = std::ranges::count_if(corners, [&](const Vec3& corner) {
            return std::ranges::none_of(plush, [&](const Triangle& part) { return Blocks(part, eye, corner); });
        });
        return corners.empty() ? 0 : float(seen) / float(corners.size());
    }

    /// Puts the own plush in each booth, turned straight on and to the gallery's near ends, where aiming turns it the
    /// furthest, and measures how much of its gun shows at moments spread over `loopSeconds` of what it is doing. A
    /// single shot is fired again at the start of each loop.
    void ExpectTheGunToShowFromEveryBooth(double loopSeconds, const std::string& what, bool singleShots = false)
    {
        constexpr float kEnoughToRead = 0.3f;
        constexpr int kMoments = 4;
        constexpr float kNearestTargets = 5;
        Player& own = Seat(1);
        std::vector<std::optional<Vec3>> aims{std::nullopt};
        for (const float across : {0.02f, 0.98f}) {
            const Ray ray = Camera::Main()->ScreenPointToRay(Camera::Main()->PixelRect().size * Vec2(across, 0.5f));
            aims.push_back(ray.origin + ray.direction * ((kNearestTargets - ray.origin.z) / ray.direction.z));
        }
        const Vec3 home = own.Object().Position();
        for (int number = 1; number <= 4; ++number) {
            const Vec3 booth = Seat(number).Object().Position();
            own.Object().SetPosition(booth);
            for (const std::optional<Vec3>& aim : aims) {
                SceneObject& facing = *own.mPlayerController->mPlayerRotObj;
                const Vec3 ahead = aim ? *aim : facing.Position() + kForward;
                facing.LookAt({ahead.x, facing.Position().y, ahead.z});
                if (singleShots)
                    own.mPlayerController->SetAnimationTrigger("doShoot");
                for (int moment = 0; moment < kMoments; ++moment) {
                    RunFor(loopSeconds / kMoments);
                    EXPECT_GT(SeenShareOfGun(own), kEnoughToRead)
                        << what << ", in the booth at x " << booth.x << ", aiming at x " << (aim ? aim->x : booth.x)
                        << ", " << moment << "/" << kMoments << " of the way through";
                }
            }
        }
        own.Object().SetPosition(home);
    }
};

TEST_F(BoothView, TheOwnPlushShowsItsGunFromBehindInEveryBoothWhereverItLastAimed)
{
    // The pose that held the cork gun out level beside the chest showed less than a fifth of it from the right-hand
    // booth, and none of it from the middle once the plush had turned to aim across its body. Held up, more than two
    // fifths show from anywhere.
    constexpr double kIdleLoopSeconds = 1.8;
    Play();
    ExpectTheGunToShowFromEveryBooth(kIdleLoopSeconds, "idle");
}

TEST_F(BoothView, EveryGunShowsFromBehindWhileItFires)
{
    using enum BFM_Enums::WeaponType;
    // The cork gun's kick once stood it upright behind the head, from the right-hand booth of a 4:3 window.
    constexpr double kShotSeconds = 0.28;
    // The longest of the streaming recoils.
    constexpr double kRecoilLoopSeconds = 0.14;
    constexpr double kPowerUpPoseSeconds = 1.5;
    Play();
    Display::Get().Resize(1024, 768);
    Step();
    Player& own = Seat(1);
    ExpectTheGunToShowFromEveryBooth(kShotSeconds, "firing the cork gun", true);
    for (const auto& [gun, name] : {std::pair{Uzi, "Uzi"}, {IceRay, "Ice Ray"}, {FlameThrower, "Flame Thrower"}}) {
        own.EquipGun(gun);
        RunFor(kPowerUpPoseSeconds);
        own.mPlayerController->SetAnimationTrigger("doShoot");
        ExpectTheGunToShowFromEveryBooth(kRecoilLoopSeconds, fmt::format("firing the {}", name));
        own.mPlayerController->SetAnimationTrigger("doStopShoot");
    }
}

} // namespace
} // namespace game
