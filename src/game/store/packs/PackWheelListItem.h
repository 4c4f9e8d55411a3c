/*
 * Declares a wheel cell that keeps a copy of its prize, passes it on when pressed, and can be lit
 * and animated from outside.
 */
#pragma once

#include "engine/animation/Tween.h"
#include "game/ui/widgets/ButtonHighlight.h"
#include "game/ui/widgets/RarityDisplay.h"
#include "protocol/records/Packs.h"

namespace game {

/// One prize on the wheel.
class PackWheelListItem final : public Component {
public:
    Ref<Image> mImage;
    Ref<Text> mTitleText;
    Ref<Text> mItemTypeText;
    Ref<SceneObject> mOwned;
    Ref<RarityDisplay> mRarityDisplay;
    Ref<ButtonHighlight> mHighlight;

    void SetData(const PackItem& item, Callback<const PackItem&> callback);
    const PackItem& Data() const { return mData; }
    void UpdateButtonState(bool selected) { mHighlight->SetHighlight(selected); }
    Tween AnimateWinner();
    // SetData must have supplied the callback.
    void OnButtonPress() { mPressCallback(mData); }

private:
    // The wheel reads slot and owned from here through Data() to pick its candidates and find the
    // winner.
    PackItem mData;
    Callback<const PackItem&> mPressCallback;
};
BOOST_DESCRIBE_STRUCT(PackWheelListItem, (Component),
                      (mImage, mTitleText, mItemTypeText, mOwned, mRarityDisplay, mHighlight, OnButtonPress))

} // namespace game
