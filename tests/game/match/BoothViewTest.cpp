#include "engine/device/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/match/MatchTest.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/playfield/avatar/PlayerController.h"
#include "game/playfield/targets/TargetManager.h"
#include "game/playfield/weapons/RayGun.h"

namespace game {
namespace {

struct Triangle {
    Vec3 a, b, c;
};

/// How far along the ray it meets the triangle, if it does (Moller and Trumbore).
std::optional<float> Hit(const Triangle& triangle, const Ray& ray)
{
    constexpr float kParallel = 1e-7f;
    const Vec3 edge1 = triangle.b - triangle.a;
    const Vec3 edge2 = triangle.c - triangle.a;
    const Vec3 p = glm::cross(ray.direction, edge2);
    const float determinant = glm::dot(edge1, p);
    if (std::abs(determinant) < kParallel)
        return std::nullopt;
    const Vec3 s = ray.origin - triangle.a;
    const float u = glm::dot(s, p) / determinant;
    if (u < 0 || u > 1)
        return std::nullopt;
    const Vec3 q = glm::cross(s, edge1);
    const float v = glm::dot(ray.direction, q) / determinant;
    if (v < 0 || u + v > 1)
        return std::nullopt;
    const float t = glm::dot(edge2, q) / determinant;
    return t > 0 ? std::optional(t) : std::nullopt;
}

/// The triangles of a mesh where it stands, with the rectangle that they cover on the screen.
struct Shape {
    std::vector<Triangle> triangles;
    std::vector<Rect> onScreen;

    void Add(const MeshRenderer& renderer, const Camera& camera)
    {
        for (const Geometry& geometry : renderer.mMesh->Built()) {
            const auto at = [&](std::uint32_t index) {
                return renderer.Object().TransformPoint(geometry.vertices[index].position);
            };
            for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
                const Triangle triangle{at(geometry.indices[i]), at(geometry.indices[i + 1]),
                                        at(geometry.indices[i + 2])};
                const Vec2 a{camera.WorldToScreen(triangle.a)}, b{camera.WorldToScreen(triangle.b)},
                    c{camera.WorldToScreen(triangle.c)};
                const Vec2 low = glm::min(a, glm::min(b, c));
                triangles.push_back(triangle);
                onScreen.push_back({low, glm::max(a, glm::max(b, c)) - low});
            }
        }
    }

    Rect Bounds() const
    {
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const Rect& rect : onScreen) {
            low = glm::min(low, rect.min);
            high = glm::max(high, rect.Max());
        }
        return {low, high - low};
    }

    /// How far along the ray through that pixel the shape is first met, if it is.
    std::optional<float> Nearest(const Ray& ray, Vec2 pixel) const
    {
        std::optional<float> nearest;
        for (std::size_t i = 0; i < triangles.size(); ++i) {
            const Rect& rect = onScreen[i];
            if (pixel.x < rect.min.x || pixel.y < rect.min.y || pixel.x > rect.Max().x || pixel.y > rect.Max().y)
                continue;
            if (const std::optional<float> t = Hit(triangles[i], ray); t && (!nearest || *t < *nearest))
                nearest = t;
        }
        return nearest;
    }
};

class BoothView : public MatchTest {
protected:
    /// The seats whose booths the own plush is put in.
    std::vector<int> mBooths{1, 2, 3, 4};

    /// The share of the gun's picture, or both guns', that the plush leaves in sight and that lies on the screen:
    /// rays through a grid of pixels over the gun, each of which meets the gun before any part of the plush. The
    /// share is of the gun's area, so that a detailed cork weighs no more than a plain barrel.
    static float SeenShareOfGun(Player& seat)
    {
        constexpr float kSamplesAcross = 40;
        const Camera& camera = *Camera::Main();
        SceneObject& gun = seat.mGun->Object();
        const Ref<SceneObject> pair = seat.mGun->GetDualWieldModel();
        const Ref<SceneObject> skinsGun = SkinsOwnGun(seat);
        Shape guns, plush;
        for (const Ref<MeshRenderer>& part : seat.mPlayerController->Object().GetComponentsInChildren<MeshRenderer>()) {
            if (!part->mMesh || !part->Object().IsActiveInHierarchy())
                continue;
            const bool isGun = part->Object().IsWithin(gun) || (pair && part->Object().IsWithin(*pair)) ||
                               (skinsGun && part->Object().IsWithin(*skinsGun));
            (isGun ? guns : plush).Add(*part, camera);
        }
        const Rect bounds = guns.Bounds();
        const float step = std::max(bounds.size.x, bounds.size.y) / kSamplesAcross;
        const Rect screen = camera.PixelRect();
        int covered = 0, seen = 0;
        for (float y = bounds.min.y + step / 2; y < bounds.Max().y; y += step) {
            for (float x = bounds.min.x + step / 2; x < bounds.Max().x; x += step) {
                const Vec2 pixel{x, y};
                const Ray ray = camera.ScreenPointToRay(pixel);
                const std::optional<float> toGun = guns.Nearest(ray, pixel);
                if (!toGun)
                    continue;
                ++covered;
                const std::optional<float> toPlush = plush.Nearest(ray, pixel);
                seen += screen.Contains(pixel) && (!toPlush || *toPlush > *toGun);
            }
        }
        return covered == 0 ? 0 : float(seen) / float(covered);
    }

    /// The cannon of a skin that shoots from one of its own in place of the blaster, if it does.
    static Ref<SceneObject> SkinsOwnGun(Player& seat)
    {
        const PlayerController& plush = *seat.mPlayerController;
        const Ref<SceneObject> skin = plush.GetInstantiatedType(BFM_Enums::CosmeticType::Skin);
        if (!skin || !plush.SkinBlocks(BFM_Enums::CosmeticType::Blaster))
            return nullptr;
        return skin->FindDescendant("skel_gun");
    }

    /// How nearly the gun's barrel, seen from above, points where the plush faces: 1 straight ahead, -1 straight
    /// back at the player.
    static float AlongTheAim(Player& seat, const SceneObject& facing)
    {
        const Ref<SceneObject> skinsGun = SkinsOwnGun(seat);
        const SceneObject& barrel =
            skinsGun ? *skinsGun : seat.mGun->Object().GetComponentInChildren<MeshRenderer>()->Object();
        const auto level = [](const SceneObject& object) {
            const Vec3 ahead = object.WorldMatrix() * Vec4(kForward, 0);
            return Normalized(Vec3(ahead.x, 0, ahead.z));
        };
        return glm::dot(level(barrel), level(facing));
    }

    /// The seats are drawn by lot and the breathing starts at a random moment; with one seed every run measures the
    /// same poses. An empty gallery throws nothing that would knock the plush out of them.
    void PlayAsDrawnBefore(int skin = 0, int outfit = 0, int blaster = 0)
    {
        constexpr std::int64_t kSeed = 19;
        Random::Shared() = Random(kSeed);
        Open("[1, 1]", [&](PlayerResponse& look) {
            look.skin = skin;
            look.outfit = outfit;
            look.blaster = blaster;
        });
        AwaitPlay();
        Match().DynamicTargets.TrgVer = 0;
        TargetManager::Instance->ClearAllTargets();
    }

    /// Runs the check in each shape of window that a player may have, from 4:3 to wider than 16:9, with time enough
    /// on the round's clock.
    void InEveryWindow(const std::function<void(const std::string&)>& check)
    {
        constexpr std::uint8_t kSecondsLeft = 200;
        for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1680, 720}}) {
            Match().timeLeftCounter.Set(kSecondsLeft);
            Display::Get().Resize(width, height);
            Step();
            check(fmt::format("{}x{}", width, height));
        }
    }

    /// Puts the own plush in each booth, turned straight on and to the gallery's near ends, where aiming turns it the
    /// furthest, and measures how much of its gun shows at moments spread over `loopSeconds` of what it is doing. A
    /// single shot is fired again at the start of each loop.
    void ExpectTheGunToShowFromEveryBooth(double loopSeconds, const std::string& what, bool singleShots = false)
    {
        constexpr float kEnoughToRead = 0.35f;
        constexpr float kAlongTheAim = 0.3f;
        constexpr int kMoments = 4;
        constexpr float kNearestTargets = 5;
        Player& own = Seat(1);
        std::vector<std::optional<Vec3>> aims{std::nullopt};
        for (const float across : {0.02f, 0.98f}) {
            const Ray ray = Camera::Main()->ScreenPointToRay(Camera::Main()->PixelRect().size * Vec2(across, 0.5f));
            aims.push_back(ray.origin + ray.direction * ((kNearestTargets - ray.origin.z) / ray.direction.z));
        }
        const Vec3 home = own.Object().Position();
        for (const int number : mBooths) {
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
                    const float share = SeenShareOfGun(own);
                    const float along = AlongTheAim(own, facing);
                    if (std::getenv("BOOTH_VIEW_SHARES"))
                        fmt::print("{} booth {:.1f} aim {:.1f} moment {} share {:.2f} along {:.2f}\n", what, booth.x,
                                   aim ? aim->x : booth.x, moment, share, along);
                    EXPECT_GT(along, kAlongTheAim)
                        << what << ", in the booth at x " << booth.x << ", aiming at x " << (aim ? aim->x : booth.x)
                        << ": the gun points away from where it aims";
                    EXPECT_GT(share, kEnoughToRead)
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
    // The cork gun held out level beside the chest hid behind the head from the right-hand booths, and behind the
    // shoulder once the plush had turned to aim across its body: a fifth of it showed, the cork's tip.
    constexpr double kIdleLoopSeconds = 1.8;
    PlayAsDrawnBefore();
    InEveryWindow(
        [&](const std::string& window) { ExpectTheGunToShowFromEveryBooth(kIdleLoopSeconds, "idle in " + window); });
}

/// A gun that the own plush may hold, by its type; the cork gun is the one it starts with.
struct Gun {
    std::string name;
    std::optional<BFM_Enums::WeaponType> type;
};

class FiringBoothView : public BoothView, public testing::WithParamInterface<Gun> {};

// One gun to a test, so that the parts of a run share them out.
INSTANTIATE_TEST_SUITE_P(EveryGun, FiringBoothView,
                         testing::Values(Gun{"CorkGun"}, Gun{"Uzi", BFM_Enums::WeaponType::Uzi},
                                         Gun{"IceRay", BFM_Enums::WeaponType::IceRay},
                                         Gun{"FlameThrower", BFM_Enums::WeaponType::FlameThrower},
                                         Gun{"BigShot", BFM_Enums::WeaponType::BigShot},
                                         Gun{"PierceShot", BFM_Enums::WeaponType::PierceShot}),
                         [](const testing::TestParamInfo<Gun>& gun) { return gun.param.name; });

TEST_P(FiringBoothView, TheGunShowsFromBehindWhileItFires)
{
    // The cork gun's kick once stood it upright behind the head, from the right-hand booth of a 4:3 window.
    constexpr double kShotSeconds = 0.28;
    // The longest of the streaming recoils.
    constexpr double kRecoilLoopSeconds = 0.14;
    constexpr double kPowerUpPoseSeconds = 1.5;
    constexpr double kHoldingSeconds = 0.8;
    constexpr double kHeavyShotSeconds = 0.55;
    PlayAsDrawnBefore();
    Player& own = Seat(1);
    const Gun& gun = GetParam();
    if (!gun.type) {
        InEveryWindow([&](const std::string& window) {
            ExpectTheGunToShowFromEveryBooth(kShotSeconds, "firing the cork gun in " + window, true);
        });
        return;
    }
    InEveryWindow([&](const std::string& window) {
        own.EquipGun(*gun.type);
        RunFor(kPowerUpPoseSeconds);
        const auto size = [&] {
            return own.mGun->Object().GetComponentInChildren<MeshRenderer>()->Object().WorldScale().x;
        };
        const float held = size();
        ExpectTheGunToShowFromEveryBooth(kHoldingSeconds, fmt::format("holding the {} in {}", gun.name, window));
        own.mPlayerController->SetAnimationTrigger("doShoot");
        const bool singleShots = own.mGun->CurrentWeapon()->AttackRate > kShotSeconds;
        ExpectTheGunToShowFromEveryBooth(singleShots ? kHeavyShotSeconds : kRecoilLoopSeconds,
                                         fmt::format("firing the {} in {}", gun.name, window), singleShots);
        // The Ice Ray once grew by a third between its idle and its stream.
        EXPECT_NEAR(size(), held, 0.05f) << gun.name << " changes size as it fires";
        own.mPlayerController->SetAnimationTrigger("doStopShoot");
    });
}

/// A look for the own plush: a skin, an outfit and a blaster, by their places in the catalogues.
struct Look {
    std::string name;
    int skin = 0, outfit = 0, blaster = 0;
};

class DressedBoothView : public BoothView, public testing::WithParamInterface<Look> {};

// Each skin with nothing on, each outfit on the bunny, whose ears are the tallest, and each blaster, held by a bare
// bear. The outfits cover the tallest and widest heads: the party hat, the sailor's cap, the ruff, the fortune
// teller's turban, the cannonball's helmet and the ringmaster's top hat. From the right-hand booth, aiming at the far
// left, the robot's cannon once showed 1 part in 100 behind its square head, the cannonball's helmet and the fortune
// teller's turban left a fifth and a quarter of the gun, and the dragon's popcorn crest a quarter.
INSTANTIATE_TEST_SUITE_P(
    EveryCosmetic, DressedBoothView,
    testing::Values(Look{"HoneyBear", 0}, Look{"CandyflossBunny", 1}, Look{"MarmaladeCat", 2}, Look{"PatchworkPup", 3},
                    Look{"ToffeeFox", 4}, Look{"MidnightPanda", 5}, Look{"PopcornDragon", 6}, Look{"TinRobot", 7},
                    Look{"BunnyInBowTie", 1, 1}, Look{"BunnyInPartyHat", 1, 2}, Look{"BunnyInSailorSuit", 1, 3},
                    Look{"BunnyInClownRuff", 1, 4}, Look{"BunnyAsFortuneTeller", 1, 5}, Look{"BunnyAsCannonball", 1, 6},
                    Look{"BunnyAsRingmaster", 1, 7}, Look{"WaterPistol", 0, 0, 1}, Look{"PeaShooter", 0, 0, 2},
                    Look{"CandyCane", 0, 0, 3}, Look{"Trumpet", 0, 0, 4}, Look{"PopcornPopper", 0, 0, 5},
                    Look{"BubbleRay", 0, 0, 6}, Look{"GoldenCannon", 0, 0, 7}),
    [](const testing::TestParamInfo<Look>& look) { return look.param.name; });

TEST_P(DressedBoothView, TheGunShowsFromBehindWhateverThePlushWears)
{
    constexpr double kIdleLoopSeconds = 1.8;
    constexpr double kShotSeconds = 0.28;
    const Look& look = GetParam();
    PlayAsDrawnBefore(look.skin, look.outfit, look.blaster);
    // The right-hand booth, where turning to aim at the far left puts the head between the gun and the player.
    mBooths = {1};
    for (int number = 2; number <= 4; ++number) {
        if (Seat(number).Object().Position().x > Seat(mBooths.front()).Object().Position().x)
            mBooths = {number};
    }
    const NetworkPlayerInfo worn = ZRNetworkSceneManager::Instance()->GetPlayerInfoForPlayerNumber(1);
    ASSERT_EQ(std::tuple(int(worn.mSkin), int(worn.mOutfit), Seat(1).mGun->BlasterBitPos()),
              std::tuple(look.skin, look.outfit, look.blaster));
    InEveryWindow([&](const std::string& window) {
        ExpectTheGunToShowFromEveryBooth(kIdleLoopSeconds, look.name + " idle in " + window);
        ExpectTheGunToShowFromEveryBooth(kShotSeconds, look.name + " firing in " + window, true);
    });
}

} // namespace
} // namespace game
