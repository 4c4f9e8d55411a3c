/*
 * Runs a particle effect on the processor and draws it as flat quads. `Begin` resets the clock,
 * and `OnLateUpdate` then calls `Advance` each frame to move particles, drop old ones and let
 * `RunEmitter` work out how many are due. `Spawn` makes these in the object's space or the
 * world's, as `mWorldSpace` says, and `Draw` must read them the same way. `mSecondsToLive` tracks
 * how long the last batch can last, even when nothing was made because nobody could see it. When
 * all is over, `FinishIfDone` carries out the stop action.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kPrewarmStep = 0.05f;

/// Effects have seeds of their own, so that drawing them changes nothing that the game draws by chance.
std::int64_t NextSeed()
{
    static std::int64_t seed = 0;
    return ++seed;
}

} // namespace

REGISTER_COMPONENT(ParticleSystem)

template <class F>
void ParticleSystem::ForAll(F action)
{
    // Play, stop and clear reach systems on child objects too, so an effect built from several
    // answers as one.
    for (const Ref<ParticleSystem>& system : Object().GetComponentsInChildren<ParticleSystem>())
        action(*system);
}

void ParticleSystem::Play()
{
    ForAll([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop()
{
    // Particles already in flight live out their time.
    ForAll([](ParticleSystem& system) { system.mEmitting = false; });
}

void ParticleSystem::Clear()
{
    ForAll([](ParticleSystem& system) {
        system.mParticles.clear();
        // Emission is left as it was, so a system that is still emitting fills up again.
        system.mSecondsToLive = 0;
    });
}

void ParticleSystem::Emit(int count)
{
    // No travel is passed, so the whole batch starts from where the object is now.
    Spawn(count, {});
}

void ParticleSystem::Validate() const
{
    // `Draw` divides by the lifetime, and the wrap in `RunEmitter` would never end with a duration
    // of zero.
    if (mDuration <= 0 || mLifetime.x <= 0 || mLifetime.y < mLifetime.x)
        throw DataError("a particle system's duration and lifetime must be above zero, the least lifetime first");
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    mRandom = Random(NextSeed());
    if (mPlayOnEnable)
        Begin();
}

void ParticleSystem::OnDisable()
{
    Renderer::OnDisable();
    mParticles.clear();
    mEmitting = false;
    mAwaitsEnd = false;
    mSecondsToLive = 0;
}

void ParticleSystem::Begin()
{
    mEmitting = true;
    mAwaitsEnd = true;
    // A negative clock is the delay; nothing is emitted until it passes zero.
    mTime = -mDelay;
    mOwed = 0;
    // With no last position, the first step counts no travel, and `OnLateUpdate` knows that a
    // prewarm is still to come.
    mLastPosition.reset();
}

void ParticleSystem::OnLateUpdate()
{
    if (IsPlaying()) {
        // Not in `Begin`, since whoever makes an effect places it afterwards.
        if (mPrewarm && mLooping && mEmitting && !mLastPosition) {
            // Covers the longest lifetime, so the effect looks long under way: 2 seconds take
            // about 40 steps. The first step sets `mLastPosition`, so this happens once for each
            // `Begin`.
            for (float warmed = 0; warmed < mLifetime.y; warmed += kPrewarmStep)
                Advance(kPrewarmStep);
        }
        Advance(mUnscaledTime ? std::min(Time::UnscaledDelta(), Time::kLongestFrame) : Time::Delta());
    }
    // Checked after the step, so an effect that ends in this frame is also finished in it.
    if (mAwaitsEnd && !IsPlaying())
        FinishIfDone();
}

void ParticleSystem::Advance(float seconds)
{
    mSecondsToLive -= seconds;
    if (!mParticles.empty()) {
        // World-space particles need the scale put into gravity here. Local ones get it from the
        // object's matrix in `Draw`, but need world down turned into the object's axes.
        const Vec3 down = mWorldSpace ? -kUp * Scale() : glm::inverse(Object().Rotation()) * -kUp;
        // An exponential makes drag independent of the frame rate: a drag of 1 keeps 0.37 of the
        // speed after a second, whether in one step or many.
        const float kept = std::exp(-mDrag * seconds);
        for (Particle& particle : mParticles) {
            particle.velocity = particle.velocity * kept + down * (mGravity * seconds);
            particle.position += particle.velocity * seconds;
            particle.rotation += particle.spin * seconds;
            particle.age += seconds;
        }
        std::erase_if(mParticles, [this](const Particle& particle) {
            // The second test cuts no particle short, since each spawn resets the timer to the
            // longest lifetime.
            return particle.age >= particle.lifetime || mSecondsToLive <= 0;
        });
    }
    if (mEmitting)
        RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds)
{
    const Vec3 position = Object().Position();
    // Stores the new position and takes the old one in one go. It comes before the return for the
    // delay, so movement during the delay is not counted later.
    const Vec3 travelled = position - std::exchange(mLastPosition, position).value_or(position);
    float from = mTime;
    mTime += seconds;
    if (mTime <= 0)
        return;

    // Counts only the part of the step after the delay and, unless looping, before the end: a rate
    // of 10 over a step from -0.1 to 0.2 owes 2.
    mOwed += mRate * ((mLooping ? mTime : std::min(mTime, mDuration)) - std::max(from, 0.0f));
    if (mRateOverDistance > 0 && Scale() > 0)
        mOwed += mRateOverDistance * glm::length(travelled) / Scale();
    // The fraction is carried over, so low rates still emit: of 2.7 owed, 2 appear now and 0.7
    // waits.
    const float due = std::floor(mOwed);
    mOwed -= due;
    Spawn(int(std::min(due, float(mMaxParticles))), travelled);

    Emit(BurstsBetween(from, mTime));
    // Gives each cycle begun in this step its bursts: with a duration of 1 and a clock at 2.3, it
    // covers 0 to 1.3, then 0 to 0.3.
    for (; mLooping && mTime > mDuration; mTime -= mDuration)
        Emit(BurstsBetween(0, mTime - mDuration));
    mEmitting = mLooping || mTime < mDuration;
}

int ParticleSystem::BurstsBetween(float from, float to) const
{
    // `mBurst` fires at the start of a cycle. The wrap leaves the clock above zero, so the next
    // step does not fire it again.
    int count = from <= 0 ? mBurst : 0;
    for (const ParticleBurst& burst : mBursts) {
        // The start counts and the end does not, so a burst that falls between two steps fires
        // once.
        if (from <= burst.time && burst.time < to)
            count += burst.count;
    }
    return count;
}

void ParticleSystem::Spawn(int count, const Vec3& travelled)
{
    if (count <= 0)
        return;
    // Set before the visibility test, so an unseen effect takes as long to end as a seen one.
    mSecondsToLive = mLifetime.y;
    for (int i = 0; CanBeSeen() && i < count && ParticleCount() < mMaxParticles; ++i) {
        Particle particle = NewParticle();
        if (mWorldSpace) {
            // Spread over the way that the object came in this frame, so that a fast shot leaves no gaps.
            particle.position = Object().TransformPoint(particle.position) - travelled * (float(i) / float(count));
            particle.velocity = Object().Rotation() * particle.velocity * Scale();
        }
        mParticles.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle()
{
    const auto within = [this](Vec2 range) { return mRandom.Range(range.x, range.y); };
    const float turn = within({0, 2 * kPi});
    const Vec2 around(std::cos(turn), std::sin(turn));
    Vec3 position{};
    Vec3 direction = kUp;
    switch (mShape) {
    case EmitterShape::Sphere: {
        const Vec3 inside = mRandom.InsideUnitSphere();
        position = inside * mRadius;
        direction = Normalized(inside);
        break;
    }
    case EmitterShape::Cone: {
        // The square root spreads particles evenly over the disc, where a plain random number
        // would crowd the middle: half of them land beyond 0.71 of the radius. The same value sets
        // the tilt, so those at the rim lean by the full `mAngle`.
        const float spread = std::sqrt(mRandom.NextFloat());
        const Vec3 outward(around.x, 0, around.y);
        const float tilt = glm::radians(mAngle) * spread;
        position = outward * (mRadius * spread);
        direction = kUp * std::cos(tilt) + outward * std::sin(tilt);
        break;
    }
    case EmitterShape::Ring:
        direction = {around, 0};
        position = direction * mRadius;
        break;
    // The direction stays up, as set above.
    case EmitterShape::Box:
        for (int axis = 0; axis < 3; ++axis)
            position[axis] = mBox[axis] * within({-0.5f, 0.5f});
        break;
    }
    // Braces evaluate in order, so moving these fields would change what a seed gives.
    return {.position = position,
            .velocity = direction * within(mSpeed),
            .color = mPalette.empty() ? mStartColor : mStartColor * mRandom.Pick(mPalette),
            .size = within(mSize),
            .rotation = within(mRotation),
            .spin = within(mSpin),
            .age = 0,
            .lifetime = within(mLifetime)};
}

float ParticleSystem::Scale() const
{
    const Vec3 scale = glm::abs(Object().WorldScale());
    // Depth is ignored; the larger of width and height stands for the whole scale.
    return std::max(scale.x, scale.y);
}

void ParticleSystem::FinishIfDone()
{
    if (mStopAction != StopAction::None) {
        bool isAnyPlaying = false;
        // With a stop action, the object waits for the systems on its children. `mAwaitsEnd` stays
        // set until then, so the question is asked again next frame.
        ForAll([&isAnyPlaying](ParticleSystem& system) { isAnyPlaying |= system.IsPlaying(); });
        if (isAnyPlaying)
            return;
    }
    mAwaitsEnd = false;
    if (mStopAction == StopAction::Destroy)
        Destroy(Object());
    else if (mStopAction == StopAction::Deactivate)
        Object().SetActive(false);
}

void ParticleSystem::Draw(DrawList& list) const
{
    if (mParticles.empty())
        return;
    const View& view = list.GetView();
    const Mat4 toWorld = mWorldSpace ? Mat4(1) : Object().WorldMatrix();
    const Quat facing = mBillboard ? view.rotation : Object().Rotation();
    const Vec3 planeRight = facing * kRight;
    const Vec3 planeUp = facing * kUp;
    const float halfScale = Scale() / 2;
    const float aspect = mSprite ? mSprite->size.x / mSprite->size.y : 1;

    list.BeginFlat(mSprite ? mSprite->texture.get() : nullptr, Object().Position(), mAdditive);
    for (const Particle& particle : mParticles) {
        // Runs from 0 at birth towards 1, the input of each ramp below.
        const float life = particle.age / particle.lifetime;
        const float half = particle.size * Sample(mSizeOverLife, life, 1.0f) * halfScale;
        Vec2 heading(std::cos(glm::radians(particle.rotation)), std::sin(glm::radians(particle.rotation)));
        Vec2 reach(half * aspect, half);
        if (mStretch > 0) {
            // A w of 0 leaves out the object's position, since a velocity only turns and scales.
            const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
            const Vec2 seen(glm::dot(velocity, planeRight), glm::dot(velocity, planeUp));
            if (const float speed = glm::length(seen); speed > 0) {
                // Stretched particles point along their motion as seen in the plane, and their own
                // rotation is dropped.
                heading = seen / speed;
                // Halved because `reach` goes from the centre to the edge: a speed of 10 with a
                // stretch of 0.1 makes the quad 1 longer in all.
                reach.x += speed * mStretch / 2;
            }
        }
        if (mFlutter > 0)
            reach.y *= std::cos(2 * kPi * mFlutter * particle.age + particle.rotation);

        Color color = particle.color * Sample(mColorOverLife, life, {});
        color.a *= Sample(mAlphaOverLife, life, 1.0f);
        list.AddQuad(toWorld * Vec4(particle.position, 1), (planeRight * heading.x + planeUp * heading.y) * reach.x,
                     (planeUp * heading.x - planeRight * heading.y) * reach.y, color);
    }
}

} // namespace engine
