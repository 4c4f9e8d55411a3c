/*
 * Clicks and both setters end in Change, which switches off the rest of the group before it shows
 * and reports its own new state.
 */
#include "engine/ui/Toggle.h"

namespace engine {

REGISTER_COMPONENT(Toggle)
REGISTER_COMPONENT(ToggleGroup)

void Toggle::OnPointerClick(const PointerEvent&)
{
    const Ref<ToggleGroup> group = Object().GetComponentInParent<ToggleGroup>();
    // In a group without mAllowNone, a click cannot switch off the toggle that is on.
    if (IsInteractable() && (!mOn || !group || group->mAllowNone))
        SetOn(!mOn);
}

void Toggle::OnEnable()
{
    Control::OnEnable();
    Show();
}

void Toggle::Change(bool on, bool notify)
{
    if (std::exchange(mOn, on) == on)
        return;
    if (const Ref<ToggleGroup> group = Object().GetComponentInParent<ToggleGroup>(); group && on) {
        for (const Ref<Toggle>& other : group->Object().GetComponentsInChildren<Toggle>(Search::IncludeInactive)) {
            // Toggles of a group nested within this one are left alone.
            if (other && other != this && other->Object().GetComponentInParent<ToggleGroup>().Get() == group)
                other->Change(false, notify);
        }
    }
    Show();
    if (notify)
        mOnValueChanged.Raise(on);
}

void Toggle::Show()
{
    if (mWhenOn)
        mWhenOn->SetActive(mOn);
    if (mWhenOff)
        mWhenOff->SetActive(!mOn);
}

} // namespace engine
