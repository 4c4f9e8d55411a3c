#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/Sprite.h"
#include "game/Prelude.h"

namespace game {

/// The coins or gems that fly to a counter. Positions are in world space: on an overlay canvas, pixels.
class ObjectStreamEffect final : public Component {
public:
    /// A child, of which copies fly.
    Ref<SceneObject> mStreamedObject;
    OptionalRef<SceneObject> mStartPosition;
    OptionalRef<SceneObject> mEndPosition;
    Vec3 mEndPositionOffset{};
    /// For how long copies set off, how long each flies, and how far apart they start.
    float mEntireDuration = 2;
    float mSingleEffectDuration = 1;
    float mSingleItemsDelay = 0.2f;
    Ease mXPositionEase = Ease::OutQuad;
    Ease mYPositionEase = Ease::OutQuad;
    Ease mZPositionEase = Ease::OutQuad;
    Ease mScaleEase = Ease::OutQuad;
    Vec3 mEndScale{0.9f};

    /// Gets each copy as it sets off.
    Callback<SceneObject&> mStreamObjectStartMoveCallback;
    std::vector<Ref<SceneObject>> mStreamedObjects;

    void Play();
    void Play(Vec3 start, Vec3 end);
    void UpdateStreamedObjectsImage(const Asset<Sprite>& sprite);

private:
    void OnStart() override { mStreamedObject->SetActive(false); }

    void Launch(SceneObject& copy, Vec3 start, Vec3 end);

    TweenChain mStream;
};
BOOST_DESCRIBE_STRUCT(ObjectStreamEffect, (Component),
                      (mStreamedObject, mStartPosition, mEndPosition, mEndPositionOffset, mEntireDuration,
                       mSingleEffectDuration, mSingleItemsDelay, mXPositionEase, mYPositionEase, mZPositionEase,
                       mScaleEase, mEndScale))

} // namespace game
