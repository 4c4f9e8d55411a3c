/*
 * Checks clips, controllers, cross-fades and constraints by running real scene objects for a few
 * frames and reading back where they ended up. The fixture supplies two clips that move a child
 * called Arm, one up by 4 and one down by 8, so a single height tells which states are active and
 * how far they have blended. Puppet and Announce record calls as text, which makes their order
 * testable too. The expected numbers rest on a Step of 0.025 seconds: four of them play the 0.1
 * second clip to its end.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/TransformConstraint.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class Puppet final : public Component {
public:
    Color mTint;

    // Appending to one string keeps the order and the number of calls, so a repeated or missing
    // event shows up in a single comparison.
    void Say(std::string word) { mSaid += word; }
    void OnFieldsChanged() override { ++mChanges; }

    std::string mSaid;
    int mChanges = 0;
};
// The description makes the tint and Say reachable by name from YAML, as in "Puppet.tint" and
// "Puppet.Say(a)". The two recording members are left out of it.
BOOST_DESCRIBE_STRUCT(Puppet, (Component), (mTint, Say))
REGISTER_COMPONENT(Puppet)

class Announce final : public StateBehaviour {
public:
    std::string mWord;

    void OnStateEnter(Animator& animator) override { animator.GetComponent<Puppet>()->Say("+" + mWord); }
    void OnStateExit(Animator& animator) override { animator.GetComponent<Puppet>()->Say("-" + mWord); }
};
BOOST_DESCRIBE_STRUCT(Announce, (StateBehaviour), (mWord))
REGISTER_STATE_BEHAVIOUR(Announce)

class Animators : public WorldTest {
protected:
    Animators()
    {
        // Raise states no length, so its last key at 0.1 seconds ends it. The plus sign makes the
        // keys offsets from the rest pose instead of absolute heights.
        assets.Add("raise", "{type: AnimationClip, tracks: {Arm: {+position.y: {0: 0, 0.1: 4}}}}");
        assets.Add("lower", "{type: AnimationClip, length: 1, tracks: {Arm: {+position.y: -8}}}");
    }

    // Registers the controller text as "brain" and spawns an object that uses it. It also fills
    // arm and puppet, so it has to run before Lift() or any look at what was said.
    Ref<Animator> Make(const std::string& controller)
    {
        assets.Add("brain", "type: AnimatorController\n" + controller);
        const auto object =
            Spawn("{Puppet: {}, Animator: {controller: brain}, children: {Arm: {position: [0, 1, 0]}}}");
        arm = object->FindChild("Arm");
        puppet = object->GetComponent<Puppet>();
        return object->GetComponent<Animator>();
    }
    // Arm rests at a height of 1, so subtracting it leaves just what the animation added.
    float Lift() const { return arm->LocalPosition().y - 1; }

    Ref<SceneObject> arm;
    Ref<Puppet> puppet;
};

TEST_F(Animators, AClipDrivesTransformsFlagsAndFieldsAndSendsItsEventsEveryLoop)
{
    const auto object = Spawn(R"(
        Puppet: {}
        ClipPlayer:
          clip:
            loop: true
            length: 0.2
            tracks:
              .: {+scale: {0: 1, 0.1 OutQuad: 3}, position.y: 7, Puppet.tint: {0: "#000000", 0.1: "#ff0000"}}
              Wheel: {+rotation.z: {0: 0, 0.2: 360}, active: {0: true, 0.11: false}}
              Missing: {scale: 2}
            events: {0: Puppet.Say(a), 0.1: [Puppet.Say(b), Puppet.Say(c)]}
        scale: 2
        children: {Cart: {children: {Wheel: {rotation: [0, 0, 10]}}}}
    )");
    const auto wheel = object->FindDescendant("Wheel");
    puppet = object->GetComponent<Puppet>();
    Step();
    // The move between the two steps shows that a track for position.y leaves x alone: x stays 5
    // while y is written as 7.
    object->SetLocalPosition({5, 0, 0});
    Step();
    EXPECT_EQ(object->LocalPosition(), Vec3(5, 7, 0));
    // At 0.05 of 0.1 seconds OutQuad has covered 0.75 of the way from 1 to 3, which gives 2.5. A
    // relative scale multiplies, so the object's own 2 becomes 5. The relative rotation below adds
    // instead: 10 plus a quarter of 360 is 100.
    EXPECT_NEAR(object->LocalScale().z, 5, 1e-4);
    EXPECT_NEAR(EulerAngles(wheel->LocalRotation()).z, 100, 1e-2);
    EXPECT_NEAR(puppet->mTint.r, 0.5f, 1e-4);
    EXPECT_EQ(puppet->mChanges, 2);
    // Six steps reach 0.15 seconds, past the key that switches the wheel off. Three more reach
    // 0.225, which is 0.025 into the second loop, so the wheel is back on and the event at 0 has
    // been sent a second time.
    Step(4);
    EXPECT_FALSE(wheel->IsActive());
    Step(3);
    EXPECT_TRUE(wheel->IsActive());
    EXPECT_EQ(puppet->mSaid, "abca");
}

TEST_F(Animators, TriggersConditionsAndExitTimesMoveBetweenStates)
{
    const auto animator = Make(R"(
parameters: {go: trigger, tired: bool, charge: 3}
states:
  Idle: {transitions: [{to: Raise, when: go and not tired and charge > 2}]}
  Raise: {clip: raise, next: Idle, behaviours: {Announce: {word: up}}}
  Down: {clip: lower, behaviours: {Announce: {word: down}}}
any: [{to: Down, when: charge == 0}])");
    animator->SetBool("tired", true);
    animator->SetTrigger("go");
    // Setting a parameter that the controller does not declare must be harmless.
    animator->SetTrigger("unheard of");
    Step(3);
    EXPECT_EQ(animator->StateName(), "Idle");

    // The trigger set earlier is still waiting, because a transition whose other conditions fail
    // does not use it up. Once tired is false, the same trigger starts Raise, and GetBool then
    // shows it as spent.
    animator->SetBool("tired", false);
    Step(4);
    EXPECT_EQ(Lift(), 4);
    EXPECT_FALSE(animator->GetBool("go"));
    Step();
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_EQ(Lift(), 0);

    // Behaviours are listed in the order of their states, so index 1 belongs to Down. Changing its
    // word here shows that GetBehaviours hands out the live instances.
    animator->GetBehaviours<Announce>().at(1)->mWord = "mine";
    animator->SetInt("charge", 0);
    Step(10);
    // A single "+mine" after ten steps shows that the "any" transition does not enter Down again
    // while its condition stays true.
    EXPECT_EQ(puppet->mSaid, "+up-up+mine");
}

TEST_F(Animators, ACrossFadeThatIsCutShortGoesOnFromWhatWasShown)
{
    const auto animator = Make("states: {Idle: {}, Down: lower}");
    Step();
    animator->Play("Down", 0, 0.1f);
    Step(2);
    // Halfway through the fade, half of Down's -8 is shown. The fade back starts from that -4 and
    // not from the full -8, so a quarter of the way along it leaves -3.
    EXPECT_NEAR(Lift(), -4, 1e-4);
    animator->Play("Idle", 0, 0.1f);
    Step();
    EXPECT_NEAR(Lift(), -3, 1e-4);
    Step(4);
    EXPECT_EQ(Lift(), 0);
}

TEST_F(Animators, LayersAddUpAndShareATrigger)
{
    const auto animator = Make(R"(
parameters: {go: trigger}
states: {Idle: {}, Down: lower}
any: [{to: Down, when: go}]
layers:
  - {states: {Idle: {}, Up: raise}, any: [{to: Up, when: go}]})");
    animator->SetTrigger("go");
    Step(4);
    // Both layers react to the one trigger in the same frame, so the first must not take it away
    // from the second. Their offsets add up: -8 + 4 = -4.
    EXPECT_EQ(Lift(), -4);
}

TEST_F(Animators, AFinishedStateSleepsUntilAParameterOrItsClipChanges)
{
    const auto animator = Make("parameters: {fill: float}\nstates: {Meter: {clip: raise, time: fill}}");
    const auto overrides = std::make_shared<ClipOverrides>();
    animator->SetOverrides(overrides);
    Step(3);
    // A height written from outside survives the next step, which proves that the finished state
    // has stopped writing the pose.
    arm->SetLocalPosition({0, 100, 0});
    Step();
    EXPECT_EQ(Lift(), 99);

    // The parameter stands for a share of the clip and is held within its ends: 7 shows the last
    // key, 4, and 0.25 shows a quarter of it, 1. Both are measured from the rest height of 1, not
    // from the 100 written above.
    for (const auto& [fill, lift] : {std::pair(7.0f, 4.0f), std::pair(0.25f, 1.0f)}) {
        animator->SetFloat("fill", fill);
        Step(3);
        EXPECT_NEAR(Lift(), lift, 1e-4);
    }
    overrides->Set("raise", world.Assets().Load<AnimationClip>("lower"));
    Step();
    EXPECT_EQ(Lift(), -8);
}

TEST_F(Animators, DisablingPausesAndDeactivatingStartsOverFromTheSameRestPose)
{
    const auto animator = Make("states: {Up: raise}");
    Step();
    animator->SetEnabled(false);
    Step(5);
    animator->SetEnabled(true);
    Step();
    // The five steps while disabled do not count, so the clip is at 0.05 seconds and half of its
    // lift.
    EXPECT_NEAR(Lift(), 2, 1e-4);
    animator->Object().SetActive(false);
    animator->Object().SetActive(true);
    Step();
    // The restart gives 1 again. Had the raised arm been taken as the new rest pose, the lift
    // would have been 3.
    EXPECT_NEAR(Lift(), 1, 1e-4);
}

TEST_F(Animators, ConstrainedBonesFollowInTheSameFrame)
{
    const auto stage = Spawn(R"(
        children:
          Rig:
            position: [3, 0, 0]
            scale: 2
            ClipPlayer: {clip: raise}
            children: {Arm: {rotation: [0, 0, 90], children: {Hand: {position: [1, 0, 0]}}}}
          Sleeve:
            TransformConstraint: {source: Arm}
            children: {Glove: {TransformConstraint: {source: Hand}}}
    )");
    Step();
    const auto glove = stage->FindDescendant("Glove");
    // One step raises Arm by 1, which the rig's scale turns into 2. Hand lies 1 along an axis that
    // is turned upwards, adding another 2, hence (3, 4, 0). Glove sits under Sleeve, which is
    // itself constrained, so the result is right only if Sleeve's move does not carry Glove off
    // its source.
    EXPECT_LT(glm::distance(glove->Position(), Vec3(3, 4, 0)), 1e-4);
    EXPECT_EQ(glove->WorldScale(), Vec3(2));
}

TEST_F(Animators, FaultsAreRefusedWithFileAndLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Clip\ntracks: {.: {postion: 1}}", "unknown property or component 'postion'"},
        {"Clip\ntracks: {.: {position.w: 1}}", "there is no axis 'w'"},
        {"Clip\ntracks: {.: {scale: {1: 1, 0: 2}}}", "the keys are not in order"},
        {"Clip\nevents: {1: Puppet.Say}", "Puppet.Say takes an argument"},
        {"Controller\nstates: {A: {next: B}}", "unknown state 'B'"},
        {"Controller\nstates: {A: {transitions: [{to: A, when: go}]}}", "unknown parameter 'go'"},
        {"Controller\nstates: {A: {behaviours: {Sing: {}}}}", "unknown state behaviour 'Sing'"},
    };
    for (const auto& [yaml, fault] : cases) {
        assets.Add("bad", (yaml.starts_with("Clip") ? "type: Animation" : "type: Animator") + yaml);
        EXPECT_THAT([&] { world.Assets().Check("bad"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("bad.yaml:2: " + fault)));
    }
}

} // namespace
} // namespace engine
