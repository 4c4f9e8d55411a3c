/*
 * Sends copies of a template object from one point to another in a timed stream. `Play` fills a
 * pool, stops what is still flying and builds a chain of callbacks, each of which launches the
 * next copy in turn. The pool is kept between plays and grows when more copies are needed.
 */
#include "game/ui/widgets/ObjectStreamEffect.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr float kShortestDelay = 0.02f;
/// Keeps a sum of delays that should equal the duration from falling just short of it.
constexpr float kTimeSlack = 0.0001f;

} // namespace

REGISTER_COMPONENT(ObjectStreamEffect)

void ObjectStreamEffect::Play()
{
    Play(mStartPosition->Position(), mEndPosition->Position());
}

void ObjectStreamEffect::Play(Vec3 start, Vec3 end)
{
    // The floor also keeps the division below from dividing by zero.
    const float delay = std::max(mSingleItemsDelay, kShortestDelay);
    // Enough copies for one to land before its turn comes again: a flight of 1 second with starts
    // 0.3 apart gives 3.83, so 4 copies, each reused after 1.2 seconds.
    const int needed = std::max(RoundToInt(mSingleEffectDuration / delay + 0.5f), 1);
    while (std::ssize(mStreamedObjects) < needed)
        mStreamedObjects.push_back(Instantiate(mStreamedObject.Get(), &Object()));
    for (const Ref<SceneObject>& copy : mStreamedObjects) {
        KillTweens(copy);
        copy->SetActive(false);
    }

    mStream.Kill();
    mStream = TweenChain(*this);
    // The defaults give ten starts, from 0 to 1.8 seconds.
    for (std::size_t i = 0; float(i) * delay < mEntireDuration - kTimeSlack; ++i) {
        const Ref<SceneObject> copy = mStreamedObjects[i % mStreamedObjects.size()];
        mStream.InsertCallback(float(i) * delay, this, [=, this] { Launch(*copy, start, end + mEndPositionOffset); });
    }
}

void ObjectStreamEffect::Launch(SceneObject& copy, Vec3 start, Vec3 end)
{
    // A leftover scale tween would hide the copy in the middle of its new flight.
    KillTweens(copy);
    copy.SetActive(true);
    copy.SetPosition(start);
    // The last flight left the copy at `mEndScale`.
    copy.SetLocalScale(mStreamedObject->LocalScale());
    copy.SetAsLastSibling();
    mStreamObjectStartMoveCallback(copy);

    // One tween for each axis, so that different easings bend the path.
    TweenMoveX(copy, end.x, mSingleEffectDuration).Ease(mXPositionEase);
    TweenMoveY(copy, end.y, mSingleEffectDuration).Ease(mYPositionEase);
    TweenMoveZ(copy, end.z, mSingleEffectDuration).Ease(mZPositionEase);
    TweenScale(copy, mEndScale, mSingleEffectDuration).Ease(mScaleEase).OnComplete(&copy, [&copy] {
        copy.SetActive(false);
    });
}

void ObjectStreamEffect::UpdateStreamedObjectsImage(const Asset<Sprite>& sprite)
{
    // The template changes too, so copies made later match.
    mStreamedObject->GetComponent<Image>()->SetSprite(sprite);
    for (const Ref<SceneObject>& copy : mStreamedObjects)
        copy->GetComponent<Image>()->SetSprite(sprite);
}

} // namespace game
