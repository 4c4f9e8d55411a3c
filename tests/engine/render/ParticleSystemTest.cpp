/*
 * Checks when particle effects end, by letting time run without looking at a picture. Both tests
 * stop just before and just after the moment at which the stop action is due.
 */
#include "engine/render/ParticleSystem.h"

#include "support/WorldTest.h"

namespace engine {
namespace {

using UnseenParticles = WorldTest;

TEST_F(UnseenParticles, AnEffectDestroysItselfOnceEverySystemInItIsDone)
{
    // The root is done after 0.1 + 0.2 = 0.3 s. Smoke can last 0.5 + 0.3 + 1 = 1.8 s, by its
    // longest lifetime, so the effect must exist at 1.7 and be gone at 1.9.
    const auto effect = Spawn(R"(
        ParticleSystem: {burst: 5, duration: 0.1, lifetime: 0.2, stopAction: Destroy}
        children: {Smoke: {ParticleSystem: {delay: 0.5, bursts: [{time: 0.25, count: 1}], duration: 0.3, lifetime: [0.1, 1]}}}
    )");
    RunFor(1.7);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->GetComponent<ParticleSystem>()->ParticleCount(), 0);
    RunFor(0.2);
    EXPECT_FALSE(effect);
}

TEST_F(UnseenParticles, ALoopRunsUntilStoppedAndThenLivesOut)
{
    const auto effect = Spawn("ParticleSystem: {looping: true, rate: 40, lifetime: 1, stopAction: Deactivate}");
    const Ref<ParticleSystem> system = effect->GetComponent<ParticleSystem>();
    RunFor(5);
    // Ends only the emission. Particles born just before live for one more second, so the system
    // still plays at 0.8 s and is deactivated by 1.1 s.
    system->Stop();
    RunFor(0.8);
    EXPECT_TRUE(system->IsPlaying());
    RunFor(0.3);
    EXPECT_FALSE(effect->IsActive());

    // Activating the object again restarts the loop, although it was stopped by hand.
    effect->SetActive(true);
    EXPECT_TRUE(system->IsEmitting());
}

} // namespace
} // namespace engine
