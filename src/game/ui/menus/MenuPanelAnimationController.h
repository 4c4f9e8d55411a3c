#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/navigation/NavigationNode.h"

namespace game {

/// Slides a menu panel on and off the screen.
class MenuPanelAnimationController final : public Component {
public:
    static constexpr float verticalAnimationOffset = 950;

    /// Clips the panel from its first slide off.
    OptionalRef<Mask> slideOffMask;
    /// Scrolls back while the panel slides off.
    OptionalRef<ScrollView> extraSlideRect;
    /// How far off screen the panel sits: more on a wide screen, and at least the width of its canvas.
    float animationOffset = 1200;
    /// Runs when a slide-in or an immediate placement completes.
    Callback<> OnMenuSlideComplete;

    void SlideOnRight();
    void SlideOnLeft();
    /// The callback gets the panel.
    void SlideOffLeft(Callback<SceneObject*> OnOffComplete = {});
    void SlideOffRight(Callback<SceneObject*> OnOffComplete = {});
    /// Then goes to that node, with this place on the back stack.
    void SlideOffLeft(const NavigationNode& OnOffComplete);
    /// The pair that makes way for a modal menu. They too move sideways.
    void SlideOffTop();
    void SlideOnBottom();
    void SlideOffBottom();
    void SetNoOffset();
    void SetHorizontalOffset();

    void SetSlideCallback(Callback<> slideCallback) { OnMenuSlideComplete = std::move(slideCallback); }
    void SlideAnimationComplete() { OnMenuSlideComplete(); }

private:
    void OnCreate() override;

    float OffScreen() const;
    RectTransform& PlaceAt(float x);
    void SlideOn(float fromX, float seconds);
    Tween SlideOff(float toX, float seconds);
};
BOOST_DESCRIBE_STRUCT(MenuPanelAnimationController, (Component), (slideOffMask, extraSlideRect, animationOffset))

} // namespace game
