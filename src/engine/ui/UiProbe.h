#pragma once

#include "engine/scene/World.h"

namespace engine {

enum class UiKind { Text, Button, Toggle, Slider, Dropdown, TextField, ScrollView };
BOOST_DESCRIBE_ENUM(UiKind, Text, Button, Toggle, Slider, Dropdown, TextField, ScrollView)

struct UiElement {
    Ref<SceneObject> object;
    UiKind kind = UiKind::Text;
    /// As the player reads it. For a control, its first visible text; a masked field shows dots.
    std::string text;
    /// Empty when the text was set by code.
    std::string key;
    /// The part that is on screen, in window pixels from the lower left.
    Rect rect;
    bool interactable = false;
    /// A text that ends in an ellipsis for lack of room.
    bool truncated = false;
};

/// What a person would see of the UI, for scripts and tests. It works unseen too.
class UiProbe {
public:
    explicit UiProbe(World& world) : mWorld(world) {}

    /// The visible texts and controls, from back to front. One that something else covers is still listed.
    std::vector<UiElement> Elements() const;

    /// The on-screen part of an object in window pixels. Nothing when it is inactive, on no enabled canvas, off screen,
    /// clipped away, scaled to nothing or faded out.
    std::optional<Rect> ScreenRect(SceneObject& object) const;
    bool IsVisible(SceneObject& object) const { return ScreenRect(object).has_value(); }

    /// The object that would handle a tap at that pixel, else the one that would swallow it, else null.
    Ref<SceneObject> TapReceiver(Vec2 pixel) const;
    /// Whether a tap there would land on the object, on something inside it, or on the control that it is part of; and
    /// that control, if there is one, is interactable.
    bool TapReaches(Vec2 pixel, const SceneObject& object) const;

private:
    World& mWorld;
};

} // namespace engine
