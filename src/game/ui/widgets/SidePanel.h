#pragma once

#include "engine/ui/Widget.h"
#include "game/Prelude.h"

namespace game {

/// A panel that slides in from the left or right edge that it is anchored to. It is inactive while it is away.
class SidePanel final : public Component {
public:
    /// What dims the screen behind it.
    OptionalRef<CanvasGroup> mBackdrop;

    void SlideIn();
    void SlideOut();
    bool IsShowing() const { return Object().IsActive(); }

private:
    float AwayX() const;
    void FadeBackdrop(float alpha);
};
BOOST_DESCRIBE_STRUCT(SidePanel, (Component), (mBackdrop))

} // namespace game
