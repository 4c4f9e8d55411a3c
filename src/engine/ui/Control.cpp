/*
 * Works out whether a control can be operated, and turns its pointer state into tint, saturation
 * and sinking.
 */
#include "engine/ui/Control.h"

#include "engine/ui/Image.h"

namespace engine {
namespace {

constexpr float kPressDepth = 4;
constexpr Color kPressedTint{0.9f, 0.9f, 0.9f, 1};
constexpr Color kHoveredTint{1.06f, 1.06f, 1.06f, 1};
constexpr Color kLockedTint{0.88f, 0.86f, 0.92f, 1};
constexpr float kLockedSaturation = 0.08f;

} // namespace

bool Control::IsInteractable() const
{
    // Starts at the control's own object; one blocking group at any height is enough, and disabled
    // groups are skipped.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        if (const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
            group && group->IsEnabled() && !group->mInteractable)
            return false;
    }
    return mInteractable;
}

void Control::Affect(WidgetState& state)
{
    if (!mFeedback)
        return;
    // Reads the control's own flag, so a group that blocks it does not turn it grey here.
    const bool pressed = mInteractable && IsPressed();
    const float depth = pressed && SinksWhenPressed() ? kPressDepth : 0;
    state.sink += depth;
    // Set even when it is zero, so that the face rises again after a release.
    if (const Ref<Image> face = GetComponent<Image>())
        face->SetPressDepth(depth);
    if (!mInteractable) {
        state.saturation = kLockedSaturation;
        state.tint = state.tint * kLockedTint;
    } else if (mHovered && SinksWhenPressed()) {
        state.tint = state.tint * (pressed ? kPressedTint : kHoveredTint);
    }
}

bool Control::CatchesPointer() const
{
    const Ref<Image> face = GetComponent<Image>();
    return !face || face->mCatchesPointer.value_or(true);
}

void Control::OnDisable()
{
    Widget::OnDisable();
    // A disabled control ignores the pointer and would miss the release or exit, then come back
    // looking pressed.
    mHeld = mHovered = false;
    if (const Ref<Image> face = GetComponent<Image>())
        face->SetPressDepth(0);
}

} // namespace engine
