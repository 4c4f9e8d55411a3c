/*
 * Keeps a number within a range, shows it as a fill and a handle position, and lets the pointer
 * set it. Pointer and code changes meet in SetValue, which raises the event only if the stored
 * value differs afterwards.
 */
#include "engine/ui/Slider.h"

namespace engine {

REGISTER_COMPONENT(Slider)

void Slider::SetValue(float value)
{
    const float before = mValue;
    SetValueSilently(value);
    if (mValue != before)
        mOnValueChanged.Raise(mValue);
}

void Slider::SetValueSilently(float value)
{
    // Rounds before clamping, so a limit that is not whole can still be reached: 2.7 in a range up
    // to 2.5 becomes 3, then 2.5.
    mValue = std::max(mMin, std::min(mWholeNumbers ? std::round(value) : value, mMax));
    if (mFill)
        mFill->SetFillAmount(NormalizedValue());
    if (mHandle)
        mHandle->SetAnchors({NormalizedValue(), mHandle->AnchorMin().y}, {NormalizedValue(), mHandle->AnchorMax().y});
}

void Slider::SetRange(float min, float max)
{
    mMin = min;
    mMax = max;
    SetValue(mValue);
}

void Slider::OnEnable()
{
    Control::OnEnable();
    SetValueSilently(mValue);
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    Follow(event.position);
}

void Slider::Follow(Vec2 pixel)
{
    if (!mHandle || !IsInteractable())
        return;
    RectTransform& track = RectTransform::Of(*mHandle->Object().Parent());
    const Rect rect = track.LocalRect();
    SetValue(Lerp(mMin, mMax, InverseLerp(rect.min.x, rect.Max().x, track.ScreenToLocal(pixel).x)));
}

} // namespace engine
