#include "bench/Benchmark.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentType.h"
#include "support/WorldTest.h"

namespace tools {
namespace {

using namespace engine;

class ContactCounter final : public Component, public ContactListener {
public:
    int mCount = 0;

private:
    void OnTriggerEnter(const Contact&) override { ++mCount; }
};
BOOST_DESCRIBE_STRUCT(ContactCounter, (Component), ())
REGISTER_COMPONENT(ContactCounter)

/// An unseen frame of 2,000 objects. 200 of them animate, and 50 of those are colliders that run into each other.
double IdleFrame()
{
    constexpr double kFrameSeconds = 1.0 / 60;
    constexpr int kRowLength = 25;

    InlineAssets assets;
    assets.Add("sway", R"(
        type: AnimatorController
        parameters: {hit: trigger}
        any: [{to: Sway, when: hit}]
        states:
          Sway:
            clip:
              loop: true
              ease: InOutSine
              tracks: {.: {+position.y: {0: 0, 0.5: 0.2, 1: 0}, +rotation.z: {0: -9, 0.5: 9, 1: -9}}}
    )");
    assets.Add("still", "{}");
    assets.Add("swaying", "{Animator: {controller: sway}}");
    assets.Add("target", "{extends: swaying, BoxCollider: {size: [1, 1, 0.1]}}");
    assets.Add("shot", R"(
        SphereCollider: {radius: 0.2, isTrigger: true}
        ContactCounter: {}
        ClipPlayer: {randomOffset: true, clip: {loop: true, tracks: {.: {position.z: {0: -9, 0.5: 9, 1: -9}}}}}
    )");

    ManualClock clock;
    World world(&clock);
    world.Assets().SetSource(&assets);
    const std::pair<const char*, int> crowd[] = {{"still", 1800}, {"swaying", 150}, {"target", 25}, {"shot", 25}};
    for (const auto& [key, count] : crowd) {
        for (int i = 0; i < count; ++i)
            Instantiate(world.Assets().LoadTemplate(key), Vec3(i % kRowLength * 2, i / kRowLength, 0), kNoRotation);
    }

    const double milliseconds = MillisecondsEach(120, [&] {
        clock.Advance(kFrameSeconds);
        world.Step();
    });
    if (world.FindComponent<ContactCounter>()->mCount == 0)
        throw std::logic_error("nothing collided");
    return milliseconds;
}
REGISTER_BENCHMARK("idle_frame_ms", IdleFrame)

} // namespace
} // namespace tools
