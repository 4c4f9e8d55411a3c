/*
 * Checks the order of component hooks and the behaviour of sequences, tasks, delayed calls, events
 * and scene loads. Witness writes a line for each hook and sequence step into the shared gCalls,
 * and the tests compare these lines with the expected list. Calls() empties the list as it reads
 * it, so a comparison covers only what happened since the last one. StartedWitness gives a
 * component whose create, enable and start lines are already cleared away.
 */
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;
// Shared by all witnesses and outlives a single test, so the fixture clears it at the start.
Lines gCalls;

/// Notes each hook that it gets.
class Witness final : public Component {
public:
    bool mDiesInCreate = false;

    void Note(std::string_view what) { gCalls.push_back(fmt::format("{} {}", Name(), what)); }

    // Notes first and waits afterwards, so the first number comes at once. With from above to it
    // ends without waiting a frame.
    Sequence Count(int from, int to)
    {
        for (int number = from; number <= to; ++number) {
            Note(std::to_string(number));
            co_await NextFrame();
        }
    }

    Sequence CountTwice()
    {
        // An empty count, which must cost neither a line nor a frame.
        co_await Count(1, 0);
        co_await Count(1, 2);
        co_await Count(8, 9);
    }

    Sequence StopsItself()
    {
        co_await NextFrame();
        // The sequence is running at this moment, so it carries on to its next co_await and ends
        // there.
        StopAllSequences();
        Note("after stop");
        co_await NextFrame();
        Note("after wait");
    }

    Sequence Awaits(Task<int> task)
    {
        const int answer = co_await task;
        Note(std::to_string(answer));
    }

    Sequence Sleeps(bool realTime)
    {
        // Both kinds of wait have the same type, so one co_await serves for real and for game
        // time.
        const Wait wait = realTime ? RealSeconds(1) : Seconds(1);
        co_await Wait(wait);
        Note(realTime ? "real" : "game");
    }

    void Ring() { Note("ring"); }

private:
    void OnCreate() override
    {
        Note("create");
        // The request comes in the midst of creation, before the object has been enabled.
        if (mDiesInCreate)
            Destroy(Object());
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
BOOST_DESCRIBE_STRUCT(Witness, (Component), (mDiesInCreate))
REGISTER_COMPONENT(Witness)

Task<int> Doubled(Task<int> source)
{
    // Belongs to no component, so the death of an object that awaits the result does not stop it.
    const int number = co_await source;
    co_return number * 2;
}

class Lifecycle : public WorldTest {
protected:
    Lifecycle() { gCalls.clear(); }

    // Returns the lines and leaves the list empty.
    static Lines Calls() { return std::exchange(gCalls, {}); }

    Ref<Witness> StartedWitness()
    {
        const Ref<Witness> witness = world.CreateObject("W")->AddComponent<Witness>();
        // OnStart comes only with a step, so one is needed before the lines are cleared.
        Step();
        gCalls.clear();
        return witness;
    }
};

TEST_F(Lifecycle, ASubtreeIsCreatedThenEnabledAndAnInactivePartWaits)
{
    const auto root = Spawn("children: {A: {Witness: {}}, B: {Witness: {}}, C: {active: false, Witness: {}}}");
    // Both are created before either is enabled, so in OnEnable a component can count on its
    // neighbours being created.
    EXPECT_EQ(Calls(), (Lines{"A create", "B create", "A enable", "B enable"}));
    Step(2);
    EXPECT_EQ(Calls(), (Lines{"A start", "B start"}));
    Destroy(root);
    // Destroy only marks the object; the reference holds until the step that removes it.
    EXPECT_TRUE(root);
    Step();
    EXPECT_FALSE(root);
    // C was never active and so never created, and has no destroy line either.
    EXPECT_EQ(Calls(), (Lines{"A disable", "A destroy", "B disable", "B destroy"}));
}

TEST_F(Lifecycle, AnObjectDestroyedInCreateNeverStarts)
{
    Spawn("children: {A: {Witness: {diesInCreate: true}}}");
    Step(2);
    // There is no disable line, because the object was never enabled.
    EXPECT_EQ(Calls(), (Lines{"A create", "A destroy"}));
}

TEST_F(Lifecycle, TheOldSceneIsGoneBeforeTheNewOneIsCreated)
{
    assets.Add("Next", "children: {New: {Witness: {}}}");
    StartedWitness();
    const Ref<SceneObject> kept = world.CreateObject("Kept");
    world.KeepAcrossScenes(*kept);
    const auto load = world.LoadScene("Next");
    // Holds the finished load at 0.9 for as long as it is false, while the old scene lives on
    // untouched.
    load->allowActivation = false;
    Step(5);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_EQ(Calls(), Lines{});
    load->allowActivation = true;
    Step();
    // The whole exchange takes one step, and the old witness is gone before the new one is
    // created.
    EXPECT_EQ(Calls(), (Lines{"W disable", "W destroy", "New create", "New enable", "New start"}));
    EXPECT_TRUE(kept);
    EXPECT_EQ(world.ActiveScene().Name(), "Next");
}

TEST_F(Lifecycle, AFailedSceneLoadLeavesTheOldScene)
{
    const Ref<Witness> witness = StartedWitness();
    const auto load = world.LoadScene("Nowhere");
    Step(2);
    // A failed load counts as done too, so code that waits for it must look at error.
    EXPECT_TRUE(load->done);
    EXPECT_EQ(load->error, "there is no asset 'Nowhere'");
    EXPECT_TRUE(witness);
}

TEST_F(Lifecycle, NestedSequencesRunAtOnceAndThenOnceAFrame)
{
    const Ref<Witness> witness = StartedWitness();
    const SequenceHandle handle = witness->StartSequence(witness->CountTwice());
    EXPECT_EQ(Calls(), Lines{"W 1"});
    Step(2);
    // The step that ends the count to 2 goes straight on to 8, so passing from one nested sequence
    // to the next costs no frame.
    EXPECT_EQ(Calls(), (Lines{"W 2", "W 8"}));
    Step(2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Lifecycle, ASequenceThatStopsItselfRunsOnToItsNextWait)
{
    const Ref<Witness> witness = StartedWitness();
    witness->StartSequence(witness->StopsItself());
    // Enough steps for the second line to appear if the sequence were wrongly resumed.
    Step(3);
    EXPECT_EQ(Calls(), Lines{"W after stop"});
}

TEST_F(Lifecycle, DisablingKeepsSequencesAndDeactivatingKeepsOnlyDelayedCalls)
{
    const Ref<Witness> witness = StartedWitness();
    witness->StartSequence(witness->Count(1, 9));
    witness->CallAfter(0.5, &Witness::Ring);
    witness->SetEnabled(false);
    Step();
    witness->Object().SetActive(false);
    RunFor(1);
    // The disabled component still counts to 2. Deactivating the object ends the count, while the
    // call due after 0.5 s still rings; there is no second disable line, as it was disabled
    // already.
    EXPECT_EQ(Calls(), (Lines{"W 1", "W disable", "W 2", "W ring"}));
}

TEST_F(Lifecycle, AnOwnerThatDiesMidWaitIsNotResumedButTheTaskGoesOn)
{
    const Ref<Witness> doomed = StartedWitness();
    const Ref<Witness> survivor = StartedWitness();
    const Completion<int> answer;
    const Task<int> task = Doubled(answer.GetTask());
    doomed->StartSequence(doomed->Awaits(task));
    // Would add a ring line if delayed calls survived the destruction of their object.
    doomed->CallAfter(0.5, &Witness::Ring);
    survivor->StartSequence(survivor->Awaits(task));
    Destroy(doomed->Object());
    RunFor(1);
    answer.Complete(21);
    // Both witnesses are called W, so the single 42 shows that just one was resumed. It appears
    // without a further step, as Complete passes the answer on at once.
    EXPECT_EQ(Calls(), (Lines{"W disable", "W destroy", "W 42"}));
}

TEST_F(Lifecycle, AtTimeScaleZeroOnlyRealWaitsEnd)
{
    const Ref<Witness> witness = StartedWitness();
    Time::SetScale(0);
    witness->StartSequence(witness->Sleeps(false));
    witness->StartSequence(witness->Sleeps(true));
    // Two seconds pass in real time and none in game time, so the game wait still has its full
    // second left afterwards.
    RunFor(2);
    EXPECT_EQ(Calls(), Lines{"W real"});
    Time::SetScale(1);
    RunFor(1);
    EXPECT_EQ(Calls(), Lines{"W game"});
}

TEST_F(Lifecycle, AnEventRaisesOverASnapshotAndNeverReachesTheDestroyed)
{
    const Ref<Witness> first = StartedWitness();
    const Ref<Witness> second = StartedWitness();
    Event<> bell;
    // Removes the other handler in the middle of the raise. Those already due are still called,
    // and the one added twice rings twice.
    bell.Add(first.Get(), [&] { bell.Remove(second.Get(), &Witness::Ring); });
    bell.Add(second.Get(), &Witness::Ring);
    bell.Add(second.Get(), &Witness::Ring);
    bell.Raise();
    EXPECT_EQ(Calls(), (Lines{"W ring", "W ring"}));
    world.DestroyNow(second->Object());
    // Throws away the disable and destroy lines, so that what follows can only come from the bell.
    Calls();
    bell.Raise();
    EXPECT_EQ(Calls(), Lines{});
}

TEST_F(Lifecycle, AMirroredParentKeepsWorldPositionAndRotationConsistent)
{
    const auto parent = Spawn("{position: [1, 0, 0], rotation: [0, 90, 0], scale: [-2, 1, 1], children: {A: {}}}");
    SceneObject& child = parent->Child(0);
    child.SetLocalPosition({1, 0, 0});
    // The scale turns (1, 0, 0) into (-2, 0, 0), the quarter turn makes that (0, 0, 2), and the
    // parent's position adds 1 to x.
    EXPECT_LT(glm::distance(child.Position(), Vec3(1, 0, 2)), 1e-5f);
    child.LookAt({5, 0, 6});
    // Goes through the full transform, mirror and scale included, as a drawn mesh would. The
    // uneven scale bends this direction, so only its signs are compared.
    const Vec3 drawnForward = Normalized(child.TransformPoint(kForward) - child.Position());
    EXPECT_LT(glm::distance(child.Forward(), Normalized({1, 0, 1})), 1e-5f);
    EXPECT_GT(drawnForward.x, 0);
    EXPECT_GT(drawnForward.z, 0);
}

} // namespace
} // namespace engine
