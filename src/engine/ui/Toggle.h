#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// At most one of the toggles beneath this object is on.
class ToggleGroup final : public Component {
public:
    /// Whether a tap may switch off the one that is on.
    bool mAllowNone = false;
};
BOOST_DESCRIBE_STRUCT(ToggleGroup, (Component), (mAllowNone))

/// A switch, a tick box or a tab: it shows one object while on and another while off.
class Toggle : public Control {
public:
    OptionalRef<SceneObject> mWhenOn;
    OptionalRef<SceneObject> mWhenOff;
    SceneEvent<bool> mOnValueChanged;

    bool IsOn() const { return mOn; }
    void SetOn(bool on) { Change(on, true); }
    void SetOnSilently(bool on) { Change(on, false); }

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnEnable() override;

private:
    void Change(bool on, bool notify);
    void Show();

    bool mOn = false;

    BOOST_DESCRIBE_CLASS(Toggle, (Control), (mWhenOn, mWhenOff, mOnValueChanged, SetOn), (), (mOn))
};

} // namespace engine
