#pragma once

#include "engine/core/Random.h"
#include "engine/render/Ramp.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Where particles start and head: `Cone` along the object's y, `Ring` outward in its xy plane, `Box` along its y.
enum class EmitterShape { Sphere, Cone, Ring, Box };
BOOST_DESCRIBE_ENUM(EmitterShape, Sphere, Cone, Ring, Box)

/// What becomes of the object once the system has stopped and its last particle is gone.
enum class StopAction { None, Deactivate, Destroy };
BOOST_DESCRIBE_ENUM(StopAction, None, Deactivate, Destroy)

struct ParticleBurst {
    float time = 0;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(ParticleBurst, (), (time, count))

/// Emits and draws sprites. Each `Vec2` below is a range to draw from: `[least, most]`, or one number. Lengths follow
/// the object's scale, so on a canvas they are the canvas's units. In a run that draws nothing there are no particles,
/// but the system plays and ends at the same moments.
class ParticleSystem final : public Renderer {
public:
    Asset<Sprite> mSprite;
    bool mAdditive = false;

    bool mPlayOnEnable = true;
    bool mLooping = false;
    /// Starts as if it had been running for a while.
    bool mPrewarm = false;
    bool mUnscaledTime = false;
    float mDelay = 0;
    float mDuration = 1;
    StopAction mStopAction = StopAction::None;

    /// Particles a second, for each unit that the object travels, and at once as each cycle begins.
    float mRate = 0;
    float mRateOverDistance = 0;
    int mBurst = 0;
    std::vector<ParticleBurst> mBursts;
    int mMaxParticles = 200;

    EmitterShape mShape = EmitterShape::Sphere;
    float mRadius = 0;
    /// A cone's half opening in degrees.
    float mAngle = 25;
    Vec3 mBox{1};

    Vec2 mLifetime{1};
    Vec2 mSpeed{1};
    Vec2 mSize{0.3f};
    Vec2 mRotation{0};
    /// Degrees a second.
    Vec2 mSpin{0};
    Color mStartColor;
    /// Each particle takes one of these, times the start colour.
    std::vector<Color> mPalette;

    /// Units a second squared, downward.
    float mGravity = 0;
    /// How fast speed is lost, a second.
    float mDrag = 0;
    Ramp<float> mSizeOverLife;
    Ramp<float> mAlphaOverLife{1, 1, 0};
    Ramp<Color> mColorOverLife;
    /// Particles stay behind when the object moves.
    bool mWorldSpace = false;
    /// Lengthens a particle along its motion by the way it covers in this many seconds.
    float mStretch = 0;
    /// Turns a second about its own middle, as paper does.
    float mFlutter = 0;
    /// Off, particles lie in the object's xy plane.
    bool mBillboard = true;

    /// These three also act on the systems below this object. `Play` starts the cycle anew and keeps living particles.
    void Play();
    /// Ends the emission and lets the particles live out.
    void Stop();
    void Clear();
    void Emit(int count);

    bool IsEmitting() const { return mEmitting; }
    /// Emitting, or with particles that may still be alive.
    bool IsPlaying() const { return mEmitting || mSecondsToLive > 0; }
    int ParticleCount() const { return int(mParticles.size()); }

    void Validate() const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float rotation;
        float spin;
        float age;
        float lifetime;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Draw(DrawList& list) const override;

    template <class F>
    void ForAll(F action);
    void Begin();
    void Advance(float seconds);
    void RunEmitter(float seconds);
    int BurstsBetween(float from, float to) const;
    void Spawn(int count, const Vec3& travelled);
    Particle NewParticle();
    float Scale() const;
    void FinishIfDone();

    std::vector<Particle> mParticles;
    Random mRandom;
    bool mEmitting = false;
    bool mAwaitsEnd = false;
    /// Into the cycle; negative during the delay.
    float mTime = 0;
    float mSecondsToLive = 0;
    float mOwed = 0;
    std::optional<Vec3> mLastPosition;
};
BOOST_DESCRIBE_STRUCT(ParticleSystem, (Renderer),
                      (mSprite, mAdditive, mPlayOnEnable, mLooping, mPrewarm, mUnscaledTime, mDelay, mDuration,
                       mStopAction, mRate, mRateOverDistance, mBurst, mBursts, mMaxParticles, mShape, mRadius, mAngle,
                       mBox, mLifetime, mSpeed, mSize, mRotation, mSpin, mStartColor, mPalette, mGravity, mDrag,
                       mSizeOverLife, mAlphaOverLife, mColorOverLife, mWorldSpace, mStretch, mFlutter, mBillboard, Play,
                       Stop, Clear, Emit))

} // namespace engine
