#pragma once

#include "engine/device/Display.h"
#include "game/app/BFManager.h"

namespace game {

/// On a screen with a notch, raises `CentralDispatch::OnScreenRotation` when it is turned. It outlives session resets.
class OrientationManager final : public BFManager<OrientationManager> {
public:
    /// The part of the screen that nothing covers, in pixels, as last seen.
    Rect safeScreenRect;

    bool hasSafeArea() const;
    Rect GetSafeArea() const { return Display::Get().SafeArea(); }
    ScreenOrientation CurrentOrientation() const { return saveOrientation; }
    static void OrientationChangeCallback(ScreenOrientation aOrientation);

private:
    static constexpr double mCheckDelay = 0.5;

    void OnStart() override;
    Sequence WatchOrientation();

    ScreenOrientation saveOrientation = ScreenOrientation::Landscape;
};
BOOST_DESCRIBE_STRUCT(OrientationManager, (Component), ())

} // namespace game
