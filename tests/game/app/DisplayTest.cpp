/*
 * Checks how the graphics quality is chosen, from a stored choice or a timed measurement, and when
 * a turned screen is announced. The tests set preferences or the display first, let the managers
 * run for a while and then compare the outcome.
 */
#include "game/app/CentralDispatch.h"
#include "game/app/PrefManager.h"
#include "game/app/display/OrientationManager.h"
#include "game/app/display/QualityManager.h"
#include "game/ui/navigation/NavigationManager.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using Quality = BFM_Enums::QualityType;
using DisplayTest = WorldTest;

TEST_F(DisplayTest, ThePlayersChoiceBeatsTheDevicesMeasurement)
{
    PrefManager::SetDeviceLong(PrefManager::pref_deviceQuality, 1);
    QualityManager::Initialize();
    EXPECT_EQ(QualityManager::GetQuality(), Quality::High);

    // The device's level of 1 is still stored, so Low can only come from the player's own setting.
    PrefManager::SetInt(PrefManager::pref_graphicsQuality, 0);
    QualityManager::Initialize();
    EXPECT_EQ(QualityManager::GetQuality(), Quality::Low);
}

TEST_F(DisplayTest, MeasuringLocksInputAndRemembersTheLevel)
{
    EXPECT_EQ(QualityManager::QualityFor(28), Quality::Low);
    QualityManager::Initialize();
    world.CreateObject("Home")->AddComponent<Component>()->StartSequence(
        QualityManager::WaitToGetDefaultDeviceQuality());
    // The two runs bracket the end of the measurement: input is still locked after 3.4 seconds and
    // free again by 3.7.
    RunFor(3.4);
    EXPECT_TRUE(NavigationManager::IsInTransition(false));
    EXPECT_FALSE(QualityManager::HasDefaultDeviceQuality());

    RunFor(0.3);
    EXPECT_FALSE(NavigationManager::IsInTransition(false));
    EXPECT_TRUE(QualityManager::HasDefaultDeviceQuality());
    EXPECT_EQ(QualityManager::GetQuality(), Quality::High);
}

TEST_F(DisplayTest, OnlyAScreenWithANotchAnnouncesBeingTurned)
{
    for (const int notch : {0, 40}) {
        // The round before ended in portrait, so each round goes back to landscape.
        Display::Get().Resize(1280, 720);
        Display::Get().SetSafeMargins(float(notch), 0);
        const Ref<SceneObject> manager = Spawn("OrientationManager: {}");
        int turns = 0;
        CentralDispatch::OnScreenRotation.Add(manager.Get(), [&turns] { ++turns; });
        Step();

        Display::Get().Resize(720, 1280);
        RunFor(2);
        EXPECT_EQ(turns, notch > 0 ? 1 : 0);
        // The subscriber refers to `turns`, which ends with this round, so its owner must not live
        // on into the next.
        world.DestroyNow(*manager);
    }
}

} // namespace
} // namespace game
