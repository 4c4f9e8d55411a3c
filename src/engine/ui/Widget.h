#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
struct UiMesh;

/// What a widget inherits from those above it when it is drawn or hit.
struct WidgetState {
    Canvas* root = nullptr;
    int sortingOrder = 0;
    Color tint;
    /// 0 turns colours to grey.
    float saturation = 1;
    /// How far a pressed button has pushed it down, in canvas units.
    float sink = 0;
    /// In the root canvas's space.
    std::optional<Rect> clip;
    bool catchesPointer = true;
    bool takesInputAlways = false;
};

/// The base of the UI's components. A subclass that overrides a hook of this class calls it too.
class Widget : public Component {
public:
    /// An object that content gave no rectangle fills its parent.
    RectTransform& GetRect() const;

    /// Changes what this object's widgets and its descendants inherit.
    virtual void Affect(WidgetState&) {}
    virtual bool CatchesPointer() const { return false; }
    /// Adds what it looks like, in the object's space, to an empty mesh. Only in frames that are drawn.
    virtual void Paint(UiMesh&, float /*pixelsPerUnit*/) {}

    /// The room that the content wants, for layouts.
    virtual std::optional<float> NaturalWidth() { return std::nullopt; }
    virtual std::optional<float> NaturalHeight(float /*width*/) { return std::nullopt; }

    void OnFieldsChanged() override { InvalidateLayout(); }

protected:
    void OnCreate() override { GetRect(); }
    void OnEnable() override { InvalidateLayout(); }
    void OnDisable() override { InvalidateLayout(); }

    /// The natural size may have changed.
    void InvalidateLayout();

private:
    mutable Ref<RectTransform> mRect;
};
BOOST_DESCRIBE_STRUCT(Widget, (Component), ())

/// A widget that is drawn in a colour.
class Graphic : public Widget {
public:
    Color mColor;

    const Color& GetColor() const { return mColor; }
    virtual void SetColor(const Color& color) { mColor = color; }
    float Alpha() const { return mColor.a; }
    void SetAlpha(float alpha) { mColor.a = alpha; }
};
BOOST_DESCRIBE_STRUCT(Graphic, (Widget), (mColor))

/// Clips the object and its descendants to its rectangle, for drawing and for the pointer.
class Mask final : public Widget {
public:
    /// Negative insets leave room for shadows.
    Insets mInset;

    void Affect(WidgetState& state) override;
};
BOOST_DESCRIBE_STRUCT(Mask, (Widget), (mInset))

/// Fades, locks or lets the pointer through a whole subtree.
class CanvasGroup final : public Widget {
public:
    float mAlpha = 1;
    bool mInteractable = true;
    bool mCatchesPointer = true;

    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha) { mAlpha = alpha; }

    void Affect(WidgetState& state) override;
};
BOOST_DESCRIBE_STRUCT(CanvasGroup, (Widget), (mAlpha, mInteractable, mCatchesPointer))

} // namespace engine
