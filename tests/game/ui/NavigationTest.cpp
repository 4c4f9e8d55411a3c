/*
 * Tests scene loading through the static navigation manager: the input lock, the spacing of loads,
 * node data, the back stack, and what remains when a load fails or its host is destroyed. Loads
 * depend on the host whose component is given to Initialize, so the host is kept across scenes.
 * Tests wait with Arrives between loads, because LoadScene and GoBack do nothing during a
 * transition.
 */
#include "game/app/CentralDispatch.h"
#include "game/app/PrefManager.h"
#include "game/server/errors/ErrorDisplay.h"
#include "game/ui/navigation/NavigationManager.h"
#include "support/WorldTest.h"

#include "engine/ui/UiDispatcher.h"

namespace game {
namespace {

using Navigation = NavigationManager;

class NavigationTest : public WorldTest {
protected:
    NavigationTest()
    {
        for (const char* scene : {"First", "Second", "MenuScene", "ErrorScene"})
            assets.Add(scene, "children: {Root: {}}");
        world.KeepAcrossScenes(*host);
        Navigation::Initialize(host->AddComponent<Component>());
    }

    bool Arrives(const char* scene)
    {
        // The scene can be active while input is still locked, so both conditions are needed
        // before the next load.
        return RunUntil([&] { return world.ActiveScene().Name() == scene && !Navigation::IsInTransition(false); });
    }

    Ref<SceneObject> host = world.CreateObject("Host");
};

TEST_F(NavigationTest, ATransitionLocksInputAndDropsOtherLoads)
{
    Navigation::LoadScene("First", false, NodeData{{"Kept", 1}});
    // Dropped together with its data and its request to go back: later "Kept" is there and
    // canGoBack is false.
    Navigation::LoadScene("Second", true, NodeData{{"Dropped", 2}});
    EXPECT_FALSE(UiDispatcher::Current().IsEnabled());
    EXPECT_EQ(PrefManager::GetLastKnownState(), "First");

    ASSERT_TRUE(Arrives("First"));
    EXPECT_TRUE(UiDispatcher::Current().IsEnabled());
    EXPECT_EQ(Navigation::GetNodeValue<int>("Kept"), 1);
    EXPECT_FALSE(Navigation::canGoBack());
    EXPECT_EQ(PrefManager::GetLastKnownState(), "First Async Load Finished");
}

TEST_F(NavigationTest, LoadsStartSixSecondsApart)
{
    const double start = Time::Real();
    Navigation::LoadScene("First");
    ASSERT_TRUE(Arrives("First"));
    EXPECT_LT(Time::Real() - start, 0.5);

    RunFor(2);
    Navigation::LoadMenuPanel("Store");
    // The state is recorded when the load is asked for, before the wait for its turn is over.
    EXPECT_EQ(PrefManager::GetLastKnownState(), "Store Menu");
    ASSERT_TRUE(Arrives("MenuScene"));
    // The spacing runs from the start of the first load, so the two seconds already spent count
    // towards the six.
    EXPECT_NEAR(Time::Real() - start, 6.2, 0.2);
}

TEST_F(NavigationTest, BackRetracesTheStackAndHomeEmptiesIt)
{
    Navigation::LoadScene("First");
    ASSERT_TRUE(Arrives("First"));
    Navigation::LoadScene("Second", true, NodeData{{"ForSecond", true}});
    // Comes during the transition and is dropped, so Second still arrives.
    Navigation::GoBack();
    ASSERT_TRUE(Arrives("Second"));

    Navigation::GoBack();
    ASSERT_TRUE(Arrives("First"));
    EXPECT_FALSE(Navigation::HasNodeData());
    // With nothing left on the stack, the way back leads to the main menu.
    EXPECT_EQ(Navigation::getBackLocation(), Navigation::mainMenuNode);

    Navigation::MenuPanelLoaded({NavigationNodeType::MenuPanel, "Store"}, true);
    Navigation::GoHome();
    ASSERT_TRUE(Arrives("MenuScene"));
    EXPECT_EQ(Navigation::getCurrentLocation(), Navigation::mainMenuNode);
    EXPECT_EQ(Navigation::getBackLocation(), Navigation::mainMenuNode);
}

TEST_F(NavigationTest, ALoadThatCannotHappenGivesInputBack)
{
    Navigation::LoadScene("Nowhere");
    EXPECT_TRUE(RunUntil([] { return !Navigation::IsInTransition(false); }));

    Navigation::SetNodeDataSpecificKey(NodeKey::GameStartData, 7);
    Navigation::LoadGameMode("First", false, {}, false, true);
    EXPECT_EQ(Navigation::GetNodeValue<int>(NodeKey::GameStartData), 7);
    EXPECT_TRUE(RunUntil([] { return !Navigation::IsInTransition(false); }));
    // The scene was never built, yet the data set beforehand is still there and the lock is
    // lifted.
    EXPECT_EQ(world.FindScene("First"), nullptr);
}

TEST_F(NavigationTest, ASecondErrorStillLeadsBackToWhereThePlayerWas)
{
    Navigation::LoadScene("First", false, NodeData{{"Page", 3}});
    // The first error comes while First is still loading, the second when the error scene is
    // already showing. The second must carry on the stored node and data and not record the error
    // scene as the place to return to.
    for (int errors = 0; errors < 2; ++errors) {
        Navigation::LoadErrorScene(ErrorDisplay(BFM_Enums::ErrorDisplayType::UnknownError));
        ASSERT_TRUE(Arrives("ErrorScene"));
    }

    const ErrorDisplay shown = Navigation::GetNodeValue<ErrorDisplay>(NodeKey::ErrorDisplayData).value();
    EXPECT_EQ(shown.previousNavigationNode.name, "First");
    Navigation::GoBackWithData(shown.previousNavigationData);
    ASSERT_TRUE(Arrives("First"));
    EXPECT_EQ(Navigation::GetNodeValue<int>("Page"), 3);
}

TEST_F(NavigationTest, ALoadDiesWithItsHostAndHoldsUpNoOther)
{
    Navigation::LoadScene("First");
    // Two frames put the load under way before its host is destroyed.
    Step(2);
    world.DestroyNow(*host);
    world.LoadScene("Second");
    RunFor(1);
    EXPECT_EQ(world.ActiveScene().Name(), "Second");
}

TEST_F(NavigationTest, AHostThatGoesNeverLetsItsSceneWake)
{
    // Before the load is built, and after it was let through, as a restart that comes a moment later.
    for (int frames = 0; frames < 4; ++frames) {
        const Ref<SceneObject> other = world.CreateObject("Other");
        world.KeepAcrossScenes(*other);
        // The previous host is gone by the second pass, so navigation is restarted and given a new
        // one each time.
        Navigation::RestartGame();
        Navigation::Initialize(other->AddComponent<Component>());
        Navigation::LoadScene("First");
        Step(frames);
        world.DestroyNow(*other);
        RunFor(1);
        EXPECT_NE(world.ActiveScene().Name(), "First") << "after " << frames << " frames";
        // The destroyed host can no longer finish its load, so the lock is released by hand.
        Navigation::EndTransition();
        // Longer than the six seconds between loads, so the next pass starts its load at once and
        // its frame count means the same.
        RunFor(7);
    }
}

} // namespace
} // namespace game
