#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace engine {

/// A value along a horizontal track. One with no handle only shows its value, as a progress bar.
class Slider final : public Control, public DragHandler {
public:
    /// Its fill amount follows the value.
    OptionalRef<Image> mFill;
    /// It travels the width of its parent.
    OptionalRef<RectTransform> mHandle;
    SceneEvent<float> mOnValueChanged;

    float GetValue() const { return mValue; }
    void SetValue(float value);
    void SetValueSilently(float value);
    float Min() const { return mMin; }
    float Max() const { return mMax; }
    void SetRange(float min, float max);
    float NormalizedValue() const { return InverseLerp(mMin, mMax, mValue); }

    void OnFieldsChanged() override { SetValueSilently(mValue); }
    bool CatchesPointer() const override { return mHandle; }
    void OnPointerDown(const PointerEvent& event) override;
    bool ClaimsDrag(const PointerEvent&) const override { return mHandle && IsInteractable(); }
    void OnDrag(const PointerEvent& event) override { Follow(event.position); }

private:
    void OnEnable() override;
    bool SinksWhenPressed() const override { return false; }
    void Follow(Vec2 pixel);

    float mValue = 0;
    float mMin = 0;
    float mMax = 1;
    bool mWholeNumbers = false;

    BOOST_DESCRIBE_CLASS(Slider, (Control), (mFill, mHandle, mOnValueChanged, SetValue), (),
                         (mValue, mMin, mMax, mWholeNumbers))
};

} // namespace engine
