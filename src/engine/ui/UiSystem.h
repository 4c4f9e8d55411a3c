#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Arranger;
class TextField;
class UiDispatcher;
class UiPainter;

/// A widget as it stands on screen.
struct PlacedWidget {
    Widget* widget;
    WidgetState state;

    /// The part that no mask hides, in window pixels.
    Rect VisibleScreenRect() const;
};

/// Runs the UI's share of the frame: input, layout and drawing. The first canvas starts it.
class UiSystem final : public Tracked {
public:
    explicit UiSystem(World& world);
    ~UiSystem() override;
    static UiSystem& Of(const Component& component);

    /// The widgets of all enabled canvases, from back to front.
    std::vector<PlacedWidget> Collect();

    void Add(Canvas& canvas);
    void Add(UiDispatcher& dispatcher);
    UiDispatcher& Dispatcher();

    /// The room that the object wants may have changed: its own arrangers and the layouts above it run again.
    void Invalidate(const SceneObject& object);
    /// Only the object's own arrangers run again.
    void QueueArrangers(const SceneObject& object);
    void RunLayout();

    Ref<TextField> mFocused;

private:
    void TakeInput();
    void FitCanvases();
    void Draw();
    void ReshapeTexts();

    World& mWorld;
    std::vector<Ref<Canvas>> mCanvases;
    std::vector<Ref<UiDispatcher>> mDispatchers;
    std::vector<Ref<Arranger>> mQueue;
    bool mLayingOut = false;
    std::unique_ptr<UiPainter> mPainter;
};

} // namespace engine
