/*
 * Polls the display for a change of orientation and passes it on as an event. The watch starts
 * only if the safe area is smaller than the screen when the component starts.
 */
#include "game/app/display/OrientationManager.h"

#include "game/app/CentralDispatch.h"

namespace game {

REGISTER_COMPONENT(OrientationManager)

void OrientationManager::OnStart()
{
    saveOrientation = Display::Get().Orientation();
    safeScreenRect = GetSafeArea();
    if (hasSafeArea())
        StartSequence(WatchOrientation());
}

bool OrientationManager::hasSafeArea() const
{
    const Display& display = Display::Get();
    return int(safeScreenRect.size.y) != display.Height() || int(safeScreenRect.size.x) != display.Width();
}

Sequence OrientationManager::WatchOrientation()
{
    for (;;) {
        if (const ScreenOrientation now = Display::Get().Orientation(); now != saveOrientation) {
            // Refreshed before the callback raises the event, so that listeners read the new area.
            safeScreenRect = GetSafeArea();
            OrientationChangeCallback(now);
        }
        co_await Seconds(mCheckDelay);
    }
}

void OrientationManager::OrientationChangeCallback(ScreenOrientation aOrientation)
{
    // A repeated orientation raises nothing. The new one is saved before the event, so listeners
    // that ask for CurrentOrientation get it.
    if (!instance || instance->saveOrientation == aOrientation)
        return;
    instance->saveOrientation = aOrientation;
    Log::Info("***** Orientation change occurred: {}", NameOf(aOrientation));
    CentralDispatch::OnScreenRotation.Raise();
}

} // namespace game
