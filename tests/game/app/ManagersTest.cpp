/*
 * Checks the small services that the game shares: single-instance managers, sets, event
 * subscriptions, server addresses, deadlines and the timer for missing input. Most tests create
 * the manager in a test world, step it so that deferred work such as destruction takes place, and
 * then look at the instance or at what was heard. The timer's tests gather the names of fired
 * events in one string, which shows their order as well as their number.
 */
#include "engine/device/Input.h"
#include "game/app/BFManagerNetwork.h"
#include "game/app/CentralDispatch.h"
#include "game/app/EnvironmentParameters.h"
#include "game/app/NoInputTimerManager.h"
#include "game/app/RuntimeSet.h"
#include "game/app/ServerTimeManager.h"
#include "protocol/Settings.h"
#include "support/WorldTest.h"

namespace game {
namespace {

struct Keeper final : BFManager<Keeper> {};

struct SceneBound final : BFManagerNetwork<SceneBound> {
    // Passes false whatever it is given, which leaves the manager bound to its scene; the test
    // below sees it vanish with the scene, while Keeper stays.
    void Init(bool) override { BFManagerNetwork::Init(false); }
};

class ManagersTest : public WorldTest {
protected:
    template <class T>
    Ref<T> Make()
    {
        return world.CreateObject("Manager")->AddComponent<T>();
    }
};

TEST_F(ManagersTest, TheFirstInstanceStaysRegisteredAcrossScenesAndDuplicates)
{
    const Ref<Keeper> first = Make<Keeper>();
    // Refers to the object and not to the component, to show that the whole duplicate is
    // destroyed. The reference turns false once that has happened.
    const Ref<SceneObject> duplicate = &Make<Keeper>()->Object();
    Make<SceneBound>();
    Step();
    EXPECT_FALSE(duplicate);
    EXPECT_TRUE(SceneBound::Instance());

    assets.Add("Next", "children: {}");
    world.LoadScene("Next");
    Step(3);
    // An assertion that stops the test, because `first` is dereferenced further down.
    ASSERT_TRUE(first);
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_FALSE(SceneBound::Instance());

    Destroy(first->Object());
    Step();
    EXPECT_FALSE(Keeper::Instance());
    // Once the registered instance is gone, the next one may take its place.
    Make<Keeper>();
    EXPECT_TRUE(Keeper::Instance());
}

TEST_F(ManagersTest, ARuntimeSetHoldsEachItemOnce)
{
    const RuntimeSet<SceneObject> set;
    const Ref<SceneObject> member = world.CreateObject("Member");
    set.Add(member);
    set.Add(member);
    // Removing an item that the set does not hold changes nothing.
    set.Remove(world.CreateObject("Stranger"));
    EXPECT_EQ(set.Items.size(), 1u);
    set.Remove(member);
    EXPECT_TRUE(set.Items.empty());
}

TEST_F(ManagersTest, ASessionResetKeepsOnlyTheLastingSubscribers)
{
    Tracked listener;
    std::string heard;
    CentralDispatch::OnBackButtonClicked.Add(&listener, [&] { heard += "back "; });
    CentralDispatch::OnQualityChange.Add(&listener, [&](BFM_Enums::QualityType) { heard += "quality "; });
    // Clears the back button's subscribers but leaves those for a change of quality.
    CentralDispatch::RemoveAllSubscriptions();
    CentralDispatch::OnBackButtonClicked.Raise();
    CentralDispatch::OnQualityChange.Raise(BFM_Enums::QualityType::Low);
    EXPECT_EQ(heard, "quality ");
}

TEST_F(ManagersTest, ADebugObjectHidesUntilDebuggingIsAllowed)
{
    const Ref<SceneObject> object = Spawn("AllowDebugEnabler: {}");
    Step();
    EXPECT_FALSE(object->IsActive());
    // The object is inactive by now and must still hear the event.
    CentralDispatch::OnDebugAllowedChanged.Raise(true);
    EXPECT_TRUE(object->IsActive());
}

TEST(EnvironmentParameters, EachPointerHasItsServers)
{
    const Settings::Servers& servers = Settings::Current().servers;
    const std::string development = servers.development + "CorvaneGameServerDev/";
    const std::string production = servers.root + "CorvaneGameServerProd/";
    const std::string developerB = servers.developerB + "CorvaneGameServerProd/";
    // Pointers 0, 5 and 7 lead to the same pair: the development server for the API and the
    // production server for the web.
    const struct {
        int pointer;
        std::string api;
        std::string web;
    } cases[] = {
        {0, development, production}, {1, servers.test, servers.root + "tw/tos/"}, {3, developerB, developerB},
        {5, development, production}, {6, servers.root, servers.root + "tw/tos/"}, {7, development, production},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EnvironmentParameters::GetAPIServerByPointer(EnvServerPointers(c.pointer)), c.api);
        EXPECT_EQ(EnvironmentParameters::GetWebServerByPointer(EnvServerPointers(c.pointer)), c.web);
    }
}

TEST_F(ManagersTest, DeadlinesFollowTheServersClock)
{
    ServerTimeManager::UpdateClientSideDrift(Time::Utc().AddSeconds(90));
    // An empty time must not undo the drift of 90 seconds that has just been measured.
    ServerTimeManager::UpdateClientSideDrift({});
    // By the server's clock this deadline passed 30 seconds ago; the time left stops at zero and
    // does not turn negative. The next one has 100 - 90 = 10 seconds to go.
    EXPECT_EQ(ServerTimeManager::GetTimeLeft(Time::Utc().AddSeconds(60)), TimeSpan{});
    EXPECT_EQ(ServerTimeManager::GetTimeLeft(Time::Utc().AddSeconds(100)), TimeSpan::FromSeconds(10));
}

class NoInputTimerTest : public ManagersTest {
protected:
    std::shared_ptr<NoInputTimerEvent> Add(int seconds, std::string name)
    {
        auto event = std::make_shared<NoInputTimerEvent>(seconds, Unowned([this, name] { fired += name; }));
        timer->AddEvent(event);
        // Returned so that a test can remove the event again.
        return event;
    }

    Ref<NoInputTimerManager> timer = Make<NoInputTimerManager>();
    std::string fired;
};

TEST_F(NoInputTimerTest, EventsFireInOrderAndATouchRestartsTheCount)
{
    // The longest wait is added first, so "abc" shows that events fire by their time; a and b have
    // the same time and keep the order in which they were added.
    Add(30, "c");
    Add(10, "a");
    Add(10, "b");
    timer->RemoveEvent(Add(12, "removed"));
    RunFor(9.5);
    EXPECT_EQ(fired, "");
    // 15.5 seconds in all, past the removed event's 12 but short of c's 30.
    RunFor(6);
    EXPECT_EQ(fired, "ab");

    Input::Get().Post({InputEvent::Kind::PointerDown});
    Input::Get().Post({InputEvent::Kind::PointerUp});
    // Without the restart the count would stand at 43.5 and c would have fired. a and b, which
    // fired before the touch, do not fire again.
    RunFor(28);
    timer->PauseTimer(true);
    RunFor(10);
    EXPECT_EQ(fired, "ab");
    timer->PauseTimer(false);
    // The ten paused seconds do not count: 28 + 3.5 = 31.5, just past c's 30.
    RunFor(3.5);
    EXPECT_EQ(fired, "abc");
}

TEST_F(NoInputTimerTest, AnActionMayRemoveItselfAndAddAnother)
{
    const auto warning = std::make_shared<NoInputTimerEvent>(2);
    // Set after construction because the action names its own event. It captures `warning` by
    // reference; a copy of the shared pointer would make the event keep itself alive.
    warning->mEvent = Unowned([&] {
        timer->RemoveEvent(warning);
        Add(3, "kick");
    });
    timer->AddEvent(warning);
    // "kick" is added at 2 seconds and counts its 3 from there, so it is due at 5: not yet at 4.5,
    // but by 5.5.
    RunFor(4.5);
    EXPECT_EQ(fired, "");
    RunFor(1);
    EXPECT_EQ(fired, "kick");
}

} // namespace
} // namespace game
